#pragma once
// What the duel-side lessons' tests add to every lesson's: the tutorial
// counts of the balance store, the duel's flow and chest flights, the main
// screen's chest slots, and the five boosters with their panel.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/stand_ins/chests_scene_services.h"
#include "game/stand_ins/chests_service.h"
#include "game/stand_ins/duels_services.h"
#include "game/stand_ins/hub_scene_services.h"
#include "game/tutorial/lessons/tutorial_hints.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "platform/reactive/reactive_property.h"

namespace game::tutorial::testing {

using Booster = player_state::BoosterTypeEnum;

// Flights are only a flag the test raises and lowers.
class FakeFlyMechanics final : public ui::IUiItemsFlyMechanicsService {
 public:
  std::shared_ptr<ui::IFlyingItemHandler> FlyChestToChestSlot(const ui::ChestToChestSlotFlyMechanicsParams&) override {
    return nullptr;
  }
  std::shared_ptr<ui::IFlyingItemHandler> FlyLureCardSimpleIconToResourceGroup(
      const ui::LureCardToLureButtonFlyMechanicsParams&) override {
    return nullptr;
  }
  std::shared_ptr<ui::IFlyingItemHandler> Fly(ui::TailedItemToUiElementFlyMechanicsParams) override { return nullptr; }
  std::shared_ptr<ui::IFlyingItemHandler> Fly(const ui::TailedItemToPointFlyMechanicsParams&) override { return nullptr; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& HasActiveAnimations() const override { return active; }
  platform::reactive::ReactiveProperty<bool> active{false};
};

// Five records the test switches on and off by hand.
class FakeBoosters final : public player_state::IBoostersService {
 public:
  FakeBoosters() {
    int32_t id = 1;
    for (auto type : {Booster::Weight, Booster::Chance, Booster::Speed, Booster::Sonar, Booster::Luck})
      records[type] = std::make_shared<player_state::BoosterData>("", type, id++, 3);
  }
  const std::map<Booster, player_state::BoosterDataPtr>& Boosters() const override { return records; }
  bool CheckBoosterActivated(Booster type) const override { return records.at(type)->Activated(); }
  int32_t GetBoosterIdByType(Booster type) const override { return records.at(type)->BoosterStorageId(); }
  void SwitchOn(Booster type, bool on = true) { player_state::BoosterDataWriter::SetAvailableAt(*records.at(type), on ? 1 : 0); }
  void SetAmount(Booster type, int32_t amount) { player_state::BoosterDataWriter::SetAmount(*records.at(type), amount); }
  std::map<Booster, player_state::BoosterDataPtr> records;
};

class DuelLessonTest : public LessonTest {
 protected:
  void SetUp() override {
    LessonTest::SetUp();
    chestSlots->_holder = toolkit->MakeRect("ChestSlots", {800, 200}, {960, 1500});
    for (int slot = 0; slot < 5; ++slot)
      chestSlots->SlotViews.push_back(
          toolkit->MakeRect("ChestSlot" + std::to_string(slot), {150, 150}, {640.0f + 160 * slot, 1500}));

    auto panel = toolkit->MakeRect("BoostersSlots", {800, 160}, {960, 400});
    boostersSlots = panel->gameObject().AddComponent<features::cards::BoostersSlotsViewController>();
    std::shared_ptr<features::cards::BoosterSlotViewController>* slots[] = {&boostersSlots->_weight, &boostersSlots->_chance,
                                                                            &boostersSlots->_speed, &boostersSlots->_sonar,
                                                                            &boostersSlots->_luck};
    float x = 660;
    for (auto* slot : slots) {
      *slot = toolkit->MakeRect("BoosterSlot", {140, 140}, {x, 400}, &panel->gameObject().transform())
                  ->gameObject()
                  .AddComponent<features::cards::BoosterSlotViewController>();
      x += 150;
    }
    boostersSlots->Construct(boosters);
    // The tutorial state follows the chests from their first update on.
    Model();
  }

  // The tutorial table with `changes`, the texts as every lesson has them.
  void LoadCounts(std::initializer_list<std::pair<std::string, services::balancing::testing::json>> changes) {
    Load({{"TutorialFishingGSI", TutorialTexts()},
          {"TutorialConfigGSI", services::balancing::testing::ShippedRows("TutorialConfigGSI", changes)}});
    balancing = Facade();
  }
  static services::balancing::testing::json Value(int32_t value) { return {{"Value", value}}; }

  HintOverlays Overlays() const { return {toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->hints, toolkit->intents}; }
  void SetDuelsWon(int32_t won) { scene.RespondCounter(player_state::CounterItemType::SimpleDuelWins, won); }
  // A chest in entry `index`, announced as the chests service does.
  void PutChest(size_t index, stand_ins::ChestState state, int16_t storageId = 0) {
    auto chest = std::make_shared<stand_ins::ChestData>();
    chest->Id = static_cast<int32_t>(index) + 100;
    chest->State = state;
    chest->StorageId = storageId;
    scene.chests->chests[index] = chest;
    scene.chests->Update(*chest);
  }
  std::shared_ptr<platform::engine::RectTransform> DuelButton() const {
    return hub->_duelsButton->gameObject().GetComponent<platform::engine::RectTransform>();
  }
  void PressDuelButton() { hub->_duelsButton->Click(); }
  // Nothing of a lesson left on screen, once the shadow has faded out.
  void ExpectClear() {
    Seconds(1);
    EXPECT_FALSE(toolkit->lock->IsActive());
    EXPECT_EQ(toolkit->lock->HoleCount(), 0);
    EXPECT_FALSE(toolkit->ShadowShown());
    EXPECT_EQ(toolkit->arrows->ArrowCount(), 0);
  }

  // As the scene's end does: the override goes, then the subscriptions.
  template <class TStrategy>
  static void Drop(std::shared_ptr<TStrategy>& strategy) {
    if (!strategy) return;
    strategy->RemoveOverride();
    strategy->Dispose();
    strategy.reset();
  }

  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  std::shared_ptr<FakeFlyMechanics> fly = std::make_shared<FakeFlyMechanics>();
  std::shared_ptr<stand_ins::DuelFlowManager> duelFlow = std::make_shared<stand_ins::DuelFlowManager>();
  std::shared_ptr<stand_ins::ChestsSlotsViewController> chestSlots = std::make_shared<stand_ins::ChestsSlotsViewController>();
  std::shared_ptr<FakeBoosters> boosters = std::make_shared<FakeBoosters>();
  std::shared_ptr<features::cards::BoostersSlotsViewController> boostersSlots;
};

}  // namespace game::tutorial::testing

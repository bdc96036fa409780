#pragma once
// What the duel-side lessons' tests add to every lesson's: the tutorial
// counts of the balance store, the duel's flow and chest flights, the main
// screen's chest slots, and the five boosters with their panel.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "game/player_state/cards/boosters_faces.h"
#include "game/features/chests/views/chests_slots_view_controller.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/tutorial/lessons/tutorial_hints.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/ui/chest_slots_faces.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::cards {
class BoostersSlotsViewController;
}  // namespace game::features::cards

namespace game::tutorial::testing {

// The chest scene's popup close lock, as the lessons set it.
class FakeChestPopupCloseLock final : public ui::IChestPopupCloseLock {
 public:
  bool PopupCloseLock() const override { return locked; }
  void SetPopupCloseLock(bool value) override { locked = value; }
  bool locked = false;
};

using Booster = player_state::BoosterTypeEnum;

// Flights are only a flag the test raises and lowers.
class FakeFlyMechanics final : public ui::IUiItemsFlyMechanicsService {
 public:
  std::shared_ptr<ui::IFlyingItemHandler> FlyChestToChestSlot(const ui::ChestToChestSlotFlyMechanicsParams&) override;
  std::shared_ptr<ui::IFlyingItemHandler> FlyLureCardSimpleIconToResourceGroup(
      const ui::LureCardToLureButtonFlyMechanicsParams&) override;
  std::shared_ptr<ui::IFlyingItemHandler> Fly(ui::TailedItemToUiElementFlyMechanicsParams) override;
  std::shared_ptr<ui::IFlyingItemHandler> Fly(const ui::TailedItemToPointFlyMechanicsParams&) override;
  const platform::reactive::IReadOnlyReactiveProperty<bool>& HasActiveAnimations() const override;
  platform::reactive::ReactiveProperty<bool> active{false};
};

// Five records the test switches on and off by hand.
class FakeBoosters final : public player_state::IBoostersService {
 public:
  FakeBoosters();
  const std::map<Booster, player_state::BoosterDataPtr>& Boosters() const override;
  bool CheckBoosterActivated(Booster type) const override;
  int32_t GetBoosterIdByType(Booster type) const override;
  void SwitchOn(Booster type, bool on = true);
  void SetAmount(Booster type, int32_t amount);
  std::map<Booster, player_state::BoosterDataPtr> records;
};

class DuelLessonTest : public LessonTest {
 protected:
  DuelLessonTest();
  ~DuelLessonTest() override;
  void SetUp() override;

  // The tutorial table with `changes`, the texts as every lesson has them.
  void LoadCounts(std::initializer_list<std::pair<std::string, services::balancing::testing::json>> changes);
  static services::balancing::testing::json Value(int32_t value) { return {{"Value", value}}; }

  HintOverlays Overlays() const;
  void SetDuelsWon(int32_t won);
  // A chest in entry `index`, announced as the chests service does.
  void PutChest(size_t index, player_state::ChestState state, int16_t storageId = 0);
  std::shared_ptr<platform::engine::RectTransform> DuelButton() const;
  void PressDuelButton();
  // Nothing of a lesson left on screen, once the shadow has faded out.
  void ExpectClear();

  // As the scene's end does: the override goes, then the subscriptions.
  template <class TStrategy>
  static void Drop(std::shared_ptr<TStrategy>& strategy) {
    if (!strategy) return;
    strategy->RemoveOverride();
    strategy->Dispose();
    strategy.reset();
  }

  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  std::shared_ptr<FakeFlyMechanics> fly;
  std::shared_ptr<ui::testing::StillDuelFlowManager> duelFlow;
  // The main screen's strip of the layout.
  std::shared_ptr<features::chests::ChestsSlotsViewController> chestSlots;
  std::shared_ptr<FakeBoosters> boosters;
  std::shared_ptr<features::cards::BoostersSlotsViewController> boostersSlots;
};

}  // namespace game::tutorial::testing

#include "game/tutorial/tests/duel_lesson_test_support.h"

#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/features/chests/views/chest_layouts.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/player_state/user_inventory.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace game::tutorial::testing {

std::shared_ptr<ui::IFlyingItemHandler> FakeFlyMechanics::FlyChestToChestSlot(const ui::ChestToChestSlotFlyMechanicsParams&) {
  return nullptr;
}
std::shared_ptr<ui::IFlyingItemHandler> FakeFlyMechanics::FlyLureCardSimpleIconToResourceGroup(
    const ui::LureCardToLureButtonFlyMechanicsParams&) {
  return nullptr;
}
std::shared_ptr<ui::IFlyingItemHandler> FakeFlyMechanics::Fly(ui::TailedItemToUiElementFlyMechanicsParams) { return nullptr; }
std::shared_ptr<ui::IFlyingItemHandler> FakeFlyMechanics::Fly(const ui::TailedItemToPointFlyMechanicsParams&) { return nullptr; }
const platform::reactive::IReadOnlyReactiveProperty<bool>& FakeFlyMechanics::HasActiveAnimations() const { return active; }

FakeBoosters::FakeBoosters() {
  int32_t id = 1;
  // The records are numbered in this order: Weight 1, Chance 2, Speed 3, Sonar 4 and Luck 5. The
  // map itself iterates by enum value, which need not be the same order.
  for (auto type : {Booster::Weight, Booster::Chance, Booster::Speed, Booster::Sonar, Booster::Luck})
    records[type] = std::make_shared<player_state::BoosterData>("", type, id++, 3);
}
const std::map<Booster, player_state::BoosterDataPtr>& FakeBoosters::Boosters() const { return records; }
// The `at` lookups here and below throw std::out_of_range for a type without a record, where
// operator[] would quietly add a null one.
bool FakeBoosters::CheckBoosterActivated(Booster type) const { return records.at(type)->Activated(); }
int32_t FakeBoosters::GetBoosterIdByType(Booster type) const { return records.at(type)->BoosterStorageId(); }
void FakeBoosters::SwitchOn(Booster type, bool on) { player_state::BoosterDataWriter::SetAvailableAt(*records.at(type), on ? 1 : 0); }
void FakeBoosters::SetAmount(Booster type, int32_t amount) { player_state::BoosterDataWriter::SetAmount(*records.at(type), amount); }

DuelLessonTest::DuelLessonTest()
    : fly(std::make_shared<FakeFlyMechanics>()),
      duelFlow(std::make_shared<ui::testing::StillDuelFlowManager>()),
      boosters(std::make_shared<FakeBoosters>()) {}

DuelLessonTest::~DuelLessonTest() = default;

void DuelLessonTest::SetUp() {
  LessonTest::SetUp();
  chestSlots = features::chests::BuildChestsSlotsStrip(toolkit->content.get());
  chestSlots->RectTransform()->SetPosition({960, 1500});

  auto panel = toolkit->MakeRect("BoostersSlots", {800, 160}, {960, 400});
  boostersSlots = panel->gameObject().AddComponent<features::cards::BoostersSlotsViewController>();
  // Holds the addresses of the panel's own slot fields, so that the loop can create each slot and
  // assign it in place.
  std::shared_ptr<features::cards::BoosterSlotViewController>* slots[] = {&boostersSlots->_weight, &boostersSlots->_chance,
                                                                          &boostersSlots->_speed, &boostersSlots->_sonar,
                                                                          &boostersSlots->_luck};
  // The slots land at x 660, 810, 960, 1110 and 1260: the middle one shares the panel's x, and
  // neighbours 140 wide stay 10 apart.
  float x = 660;
  for (auto* slot : slots) {
    *slot = toolkit->MakeRect("BoosterSlot", {140, 140}, {x, 400}, &panel->gameObject().transform())
                ->gameObject()
                .AddComponent<features::cards::BoosterSlotViewController>();
    x += 150;
  }
  // Comes after the loop, so the panel already has all its slots when it receives the boosters.
  boostersSlots->Construct(boosters);
  // The tutorial state follows the chests from their first update on.
  Model();
}

void DuelLessonTest::LoadCounts(std::initializer_list<std::pair<std::string, services::balancing::testing::json>> changes) {
  Load({{"TutorialFishingGSI", TutorialTexts()},
        {"TutorialConfigGSI", services::balancing::testing::ShippedRows("TutorialConfigGSI", changes)}});
  balancing = Facade();
}

HintOverlays DuelLessonTest::Overlays() const {
  return {toolkit->arrows, toolkit->shadow, toolkit->lock, toolkit->hints, toolkit->intents};
}

void DuelLessonTest::SetDuelsWon(int32_t won) { scene.RespondCounter(player_state::CounterItemType::SimpleDuelWins, won); }

// A fresh record replaces whatever the entry held, with an id derived from the index, so entry 2
// gets id 102. It is stored before Update announces it, so a listener that reads the entry back
// finds the new chest.
void DuelLessonTest::PutChest(size_t index, player_state::ChestState state, int16_t storageId) {
  auto chest = std::make_shared<player_state::ChestData>();
  chest->Id = static_cast<int32_t>(index) + 100;
  chest->State = state;
  chest->StorageId = storageId;
  scene.chests->chests[index] = chest;
  scene.chests->Update(*chest);
}

std::shared_ptr<platform::engine::RectTransform> DuelLessonTest::DuelButton() const {
  return hub->_duelsButton->gameObject().GetComponent<platform::engine::RectTransform>();
}

void DuelLessonTest::PressDuelButton() { hub->_duelsButton->Click(); }

// Lets a second pass before looking, so a call also moves on anything else the test has waiting on
// time.
void DuelLessonTest::ExpectClear() {
  Seconds(1);
  EXPECT_FALSE(toolkit->lock->IsActive());
  EXPECT_EQ(toolkit->lock->HoleCount(), 0);
  EXPECT_FALSE(toolkit->ShadowShown());
  EXPECT_EQ(toolkit->arrows->ArrowCount(), 0);
}

}  // namespace game::tutorial::testing

/*
 * Checks when each hub button's red dot appears, by driving the ready-to-fishing strategies
 * through construction, Entry and Exit against fakes. Construction obtains the dots and registers
 * them with the priorities, and Entry brings them in line with the current state. The strategies
 * differ in how long they keep following their source afterwards: some read it at Entry, the lure
 * dot follows it until Exit, and the free chest dot follows it until Dispose. The tests therefore
 * change the source at different points of that cycle.
 */
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/tests/hub_test_support.h"
#include "game/fishing/hub/hub_button_red_dot_strategies.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/fishing/hub/collections_button_face.h"
#include "game/fishing/tests/chest_faces_doubles.h"
#include "game/fishing/tests/quest_event_doubles.h"
#include "game/fishing/tests/red_dot_test_support.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "game/ui/red_dots/red_dot_deltas_settings.h"
#include "platform/engine/transform.h"

namespace game::fishing::testing {
namespace {

namespace si = game::stand_ins;
namespace ps = game::player_state;
using State = player_state::ChestState;
using Slots = std::vector<std::optional<State>>;  // by chest id; nullopt = an empty slot

// Holds the collaborators the strategies share. Tests hand them to the constructor and then change
// the same objects, so a strategy sees the changes through its shared pointers.
struct HubDots {
  std::shared_ptr<KeepingRedDots> dots = std::make_shared<KeepingRedDots>();
  std::shared_ptr<LoggingPriorities> priorities = std::make_shared<LoggingPriorities>();
  std::shared_ptr<ui::RedDotDeltasSettings> deltas = std::make_shared<ui::RedDotDeltasSettings>();
  std::shared_ptr<ps::testing::FakeChestsService> chests = std::make_shared<ps::testing::FakeChestsService>();
  std::shared_ptr<fishing::FishingGameInterfaceController> gameInterface =
      game::fishing::testing::MakeHub();

  // Replaces the whole list, so nothing is left from an earlier call. A chest's Id equals its
  // index, and nullopt leaves a null pointer at that index rather than shortening the list.
  void SetSlots(const Slots& slots) {
    chests->chests.assign(slots.size(), nullptr);
    for (size_t id = 0; id < slots.size(); ++id)
      if (slots[id]) {
        chests->chests[id] = std::make_shared<player_state::ChestData>();
        chests->chests[id]->Id = static_cast<int32_t>(id);
        chests->chests[id]->State = *slots[id];
      }
  }
};

// The expected indexes must be in ascending order, because the test collects them by rising id and
// compares the vectors whole.
struct ChestPanelCase {
  const char* name;
  Slots slots;
  std::vector<int> visible;
};

class ChestPanelDots : public ::testing::TestWithParam<ChestPanelCase> {};

TEST_P(ChestPanelDots, EntryShowsTheDotsOfTheChestsThatWait) {
  HubDots hub;
  // The panel keeps raw pointers into this vector, so it must not be resized once they are taken.
  std::vector<platform::engine::RectTransform> rects(5);
  auto slots = std::make_shared<FakeChestSlotsPanel>();
  for (auto& rect : rects) slots->Rects.push_back(&rect);
  ChestPanelRedDotReadyToFishingStateStrategy strategy(hub.dots, hub.priorities, hub.chests, slots, hub.deltas);
  ASSERT_EQ(strategy.Dots().size(), 5u);
  // Five dots are made, one for each rectangle, but only the first is registered with the
  // priorities.
  EXPECT_EQ(hub.priorities->registered, (std::vector{strategy.Dots()[0]}));

  // The slots are filled after the strategy is built, so a pass shows that Entry reads the chests
  // itself.
  hub.SetSlots(GetParam().slots);
  strategy.Entry();
  std::vector<int> visible;
  for (size_t id = 0; id < strategy.Dots().size(); ++id)
    if (Visible(*strategy.Dots()[id])) visible.push_back(static_cast<int>(id));
  EXPECT_EQ(visible, GetParam().visible);

  strategy.Exit();
  for (const auto& dot : strategy.Dots()) EXPECT_FALSE(Fake(dot).Active);
}

// A Waiting chest silences the ordinary slots, and only a ready accumulative chest still shows, as
// in the first two cases. With none waiting, the first ReadyToOpen chest takes the only ordinary
// dot: ids 2 and 3 are ready, 2 shows. With none ready either, each Available slot gets a dot,
// while empty and Opened ones do not. A ready accumulative chest does not count as ready for the
// others, hence 0, 1 and 2 together. In the last case the ready chest has id 5, but the dots end
// at index 4, so nothing shows.
INSTANTIATE_TEST_SUITE_P(
    Hub, ChestPanelDots,
    ::testing::Values(
        ChestPanelCase{"OneUnlockingOneReadyOnlyTheAccumulativeChest",
                       {State::AccumulativeReadyToOpen, State::Waiting, State::ReadyToOpen, State::Available},
                       {0}},
        ChestPanelCase{"OneUnlockingNothingElse",
                       {State::AccumulativeAvailable, State::Available, State::Waiting, State::Available},
                       {}},
        ChestPanelCase{"TheFirstReadyChestOnly",
                       {State::AccumulativeAvailable, State::Available, State::ReadyToOpen, State::ReadyToOpen},
                       {2}},
        ChestPanelCase{"NothingUnlockingOrReadyEveryAvailableSlot",
                       {State::AccumulativeAvailable, State::Available, std::nullopt, State::Available, State::Opened},
                       {1, 3}},
        ChestPanelCase{"AccumulativeReadyWithAvailableSlots",
                       {State::AccumulativeReadyToOpen, State::Available, State::Available},
                       {0, 1, 2}},
        ChestPanelCase{"AChestIdWithoutASlotShowsNothing",
                       {State::AccumulativeAvailable, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                        State::ReadyToOpen},
                       {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DuelCase {
  const char* name;
  Slots slots;
  bool visible;
};

class DuelButtonDot : public ::testing::TestWithParam<DuelCase> {};

TEST_P(DuelButtonDot, ShowsWhileAChestSlotStandsEmpty) {
  HubDots hub;
  DuelButtonRedDotReadyToFishingStateStrategy strategy(hub.dots, hub.priorities, hub.chests, hub.gameInterface,
                                                       hub.deltas);
  hub.SetSlots(GetParam().slots);
  strategy.Entry();
  EXPECT_EQ(Visible(*strategy.Dot()), GetParam().visible);
  strategy.Exit();
  EXPECT_FALSE(Fake(strategy.Dot()).Active);
}

// A slot counts as empty both when it holds no chest and when its chest is in state Empty. The
// accumulative chest at index 0 is filled in each case, so index 1 alone decides the result.
INSTANTIATE_TEST_SUITE_P(Hub, DuelButtonDot,
                         ::testing::Values(DuelCase{"EverySlotFilled", {State::AccumulativeAvailable, State::Waiting}, false},
                                           DuelCase{"AnEmptySlot", {State::AccumulativeAvailable, std::nullopt}, true},
                                           DuelCase{"AChestInStateEmpty", {State::AccumulativeAvailable, State::Empty}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HubUpgradableLureDot, FollowsTheCountOnlyWhileInTheHub) {
  HubDots hub;
  auto lures = std::make_shared<ps::testing::FakeUpgradeableLocationLureCardsData>();
  const auto put = [&lures](int16_t id) { lures->Lures.Add(id, ps::testing::MakeLureCard(id)); };
  put(1);
  put(2);
  AnyUpgradableLureRedDotReadyToFishingStateStrategy strategy(hub.dots, hub.priorities, lures, hub.gameInterface,
                                                              hub.deltas);
  // Two lures are already upgradable, but the dot stays inactive until Entry; construction only
  // registers it.
  EXPECT_FALSE(Fake(strategy.Dot()).Active);
  EXPECT_EQ(hub.priorities->log, (std::vector<std::string>{"Register 0"}));

  strategy.Entry();
  EXPECT_TRUE(Visible(*strategy.Dot()));
  EXPECT_EQ(strategy.Model()->Amount, 2);
  // Removing both cards takes the count from 2 to 0 and hides the dot, and the next card brings it
  // back, all without a new Entry.
  lures->Lures.Remove(1);
  lures->Lures.Remove(2);
  EXPECT_FALSE(Fake(strategy.Dot()).Active);
  EXPECT_EQ(strategy.Model()->Amount, 0);
  put(3);
  EXPECT_TRUE(Visible(*strategy.Dot()));
  // A card replaced by its rebuilt record changes no count.
  lures->Lures.Set(3, ps::testing::MakeLureCard(3, 2));
  EXPECT_EQ(strategy.Model()->Amount, 1);

  // Exit ends the following: two more cards would make the count 3, but the model keeps the 1 it
  // had.
  strategy.Exit();
  put(4);
  put(5);
  EXPECT_FALSE(Fake(strategy.Dot()).Active);
  EXPECT_EQ(strategy.Model()->Amount, 1);
}

TEST(HubFreeChestDot, FollowsTheFreeChestAlsoOutsideTheHub) {
  HubDots hub;
  auto presenter = std::make_shared<FakeFreeChestPresenter>();
  presenter->Ready = true;
  auto button = ui::BuildFreeChestTimerButtonView(nullptr);
  FreeChestRedDotReadyToFishingStateStrategy strategy(hub.dots, hub.priorities, presenter, button, hub.deltas);
  EXPECT_EQ(hub.dots->targets, (std::vector<platform::engine::RectTransform*>{button->RectTransform().get()}))
      << "the dot sits on the button's own rectangle";
  strategy.Entry();
  EXPECT_TRUE(Visible(*strategy.Dot()));
  presenter->SetReady(false);
  EXPECT_FALSE(Visible(*strategy.Dot()));
  // Unlike the lure dot, this one still follows its presenter after Exit, so becoming ready
  // outside the hub shows it.
  strategy.Exit();
  presenter->SetReady(true);
  EXPECT_TRUE(Visible(*strategy.Dot()));
  // Only Dispose ends the following. The presenter turns not ready, yet the dot keeps its last
  // visible state, which proves that the handler is gone.
  strategy.Dispose();
  presenter->SetReady(false);
  EXPECT_TRUE(Visible(*strategy.Dot()));
}

// The collections button as the strategy reads it: its flag and anchor.
class CollectionsButtonDouble final : public ICollectionsButtonView {
 public:
  platform::Event<>& Clicked() override { return clicked; }
  bool RedDotActive() const override { return redDot; }
  // Returns the same object on each call; the test compares its address with the target the dot
  // was given.
  std::shared_ptr<platform::engine::RectTransform> Rect() const override { return rect; }
  void SetProgress(std::string) override {}
  void ToggleBlinking(bool) override {}
  void ToggleRedDot(bool value) override { redDot = value; }

  platform::Event<> clicked;
  bool redDot = false;
  std::shared_ptr<platform::engine::RectTransform> rect = std::make_shared<platform::engine::RectTransform>();
};

// The collections and quest-events buttons decide their own dots; the
// strategy reads the flag at each entry, not once.
TEST(HubButtonDots, TheButtonsFlagIsReadAtEachEntry) {
  HubDots hub;
  auto collections = std::make_shared<CollectionsButtonDouble>();
  auto quests = std::make_shared<QuestEventsButtonDouble>();
  CollectionsButtonRedDotReadyToFishingStateStrategy collectionsDot(hub.dots, hub.priorities, collections, hub.deltas);
  QuestEventsButtonRedDotReadyToFishingStateStrategy questsDot(hub.dots, hub.priorities, quests, hub.deltas);
  // The log keeps the order of construction, so swapping the two strategies above would break this
  // check.
  EXPECT_EQ(hub.priorities->log, (std::vector<std::string>{"Register 2", "Register 8"}));
  EXPECT_EQ(hub.dots->targets, (std::vector<platform::engine::RectTransform*>{collections->Rect().get(), quests->Rect().get()}));
  collectionsDot.Entry();
  questsDot.Entry();
  EXPECT_FALSE(Visible(*collectionsDot.Dot()));
  EXPECT_FALSE(Visible(*questsDot.Dot()));
  collectionsDot.Exit();
  questsDot.Exit();
  // The flags change between Exit and Entry, so a strategy that had kept the value of its first
  // entry would fail the checks that follow.
  collections->ToggleRedDot(true);
  quests->ToggleRedDot(true);
  collectionsDot.Entry();
  questsDot.Entry();
  EXPECT_TRUE(Visible(*collectionsDot.Dot()));
  EXPECT_TRUE(Visible(*questsDot.Dot()));
  // A change while the hub lasts waits for the next entry.
  collections->ToggleRedDot(false);
  EXPECT_TRUE(Visible(*collectionsDot.Dot()));
  collectionsDot.Exit();
  questsDot.Exit();
  EXPECT_FALSE(Fake(collectionsDot.Dot()).Active);
  EXPECT_FALSE(Fake(questsDot.Dot()).Active);
}

}  // namespace
}  // namespace game::fishing::testing

// The cards menu's data holders as their readers see them: the rods tab's
// derived hidden-mode flag, the selection the model may announce again, and
// the opening counters with their JSON form.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/features/cards_menu/data/card_menu_analytics_data.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/player_state/testing/rod_cards.h"

namespace game::features::cards_menu {
namespace {

namespace ps = game::player_state;

// Drives the holders directly, with no model, presenter or view around them: a test writes through
// a settable property and reads back through the derived or read-only one. Two tests subscribe and
// collect each delivered value in a vector, so the value delivered on subscribing counts as well
// as the later changes. Rod supplies cards that differ only in lock state and statistics. The
// analytics counters stand apart and are checked through their JSON text, written by one object
// and read by another.
ps::RodCardPtr Rod(bool locked, bool statistics) {
  return ps::testing::MakeRodCard(4)->With([&](ps::RodCardData& rod) {
    rod.ItemLocked = locked;
    if (statistics) rod.RodStatistics = ps::RodStatisticsData{12, 3, 150, 900, 7};
  });
}

// Each later row changes one input of the first, so a failing row points at the condition that
// broke: lock, statistics, selection or mode. The row without a rod also needs the flag to be
// worked out without reading through a null card.
TEST(RodsMenuVDataTest, TheHiddenModeShowsStatisticsOnlyOfASelectedUnlockedRodThatHasThem) {
  struct Row {
    const char* selection;
    bool hidden;
    ps::RodCardPtr rod;
    bool available;
  };
  const Row rows[] = {
      {"unlocked rod with statistics, hidden mode on", true, Rod(false, true), true},
      {"locked rod with statistics, hidden mode on", true, Rod(true, true), false},
      {"unlocked rod without statistics, hidden mode on", true, Rod(false, false), false},
      {"no rod, hidden mode on", true, nullptr, false},
      {"unlocked rod with statistics, hidden mode off", false, Rod(false, true), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.selection);
    // A new holder for each row keeps the previous row's rod and mode out of the result.
    RodsMenuVData data;
    data.SelectedItemData().SetValue(row.rod);
    data.HiddenModeActive().SetValue(row.hidden);
    EXPECT_EQ(data.HiddenModeEnabledAndRodStatsAvailable().Value(), row.available);
  }
}

TEST(RodsMenuVDataTest, TheFlagTurnsOnWhenTheSelectedRodIsRebuiltWithStatistics) {
  RodsMenuVData data;
  std::vector<bool> heard;
  // Subscribing delivers the current value at once, which is the first false in the expected
  // lists.
  const auto subscription = data.HiddenModeEnabledAndRodStatsAvailable().Subscribe([&](bool value) { heard.push_back(value); });
  data.SelectedItemData().SetValue(Rod(false, false));
  data.HiddenModeActive().SetValue(true);
  // The earlier two writes leave the flag false and add no entry. This card has statistics, so the
  // flag changes and true is heard once.
  data.SelectedItemData().SetValue(Rod(false, true));
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  // Another rod with statistics keeps it on; leaving hidden mode turns it off.
  data.SelectedItemData().SetValue(Rod(false, true));
  // The swap to another card with statistics was true to true and added nothing, so this write
  // gives the third entry.
  data.HiddenModeActive().SetValue(false);
  EXPECT_EQ(heard, (std::vector<bool>{false, true, false}));
  subscription->Dispose();
}

// A plain SetValue drops an equal value, while the forced form passes it on. So -1 comes from
// subscribing, 2 comes twice from the forced writes, and the last write of 2 adds nothing.
TEST(RodsMenuDataTest, ReadersHearTheSelectionAgainWhenTheModelAnnouncesTheSamePosition) {
  RodsMenuData data;
  const IRodsMenuData& face = data;
  std::vector<int32_t> heard;
  const auto subscription = face.SelectedRodLocalId().Subscribe([&](int32_t id) { heard.push_back(id); });
  data.MutableSelectedRodLocalId().SetValueAndForceNotify(2);
  data.MutableSelectedRodLocalId().SetValueAndForceNotify(2);
  data.MutableSelectedRodLocalId().SetValue(2);
  EXPECT_EQ(heard, (std::vector<int32_t>{-1, 2, 2}));
  subscription->Dispose();
}

TEST(CardsMenuDataTest, HoldersStartEmptyOnTheirAreas) {
  LureMenuData lures;
  EXPECT_EQ(lures.RequestedActiveLureId(), std::nullopt);
  EXPECT_EQ(lures.LureCards().Count(), 0u);
  EXPECT_EQ(lures.SelectedLureCard().Value(), nullptr);
  EXPECT_EQ(lures.SelectedLureId().Value(), -1);
  // The lures start at location 0, whereas the rods holder below starts at 1.
  EXPECT_EQ(lures.Location(), 0);
  EXPECT_FALSE(lures.IsLocationUnlocked());
  // The model writes through the mutable face; the readers see it.
  ILureMenuMutableData& writer = lures;
  writer.SetRequestedActiveLureId(int16_t{7});
  writer.SetLocation(2);
  // Comparing the optional with 7 checks presence and value together, since an empty optional
  // equals no number.
  EXPECT_EQ(static_cast<const ILureMenuData&>(lures).RequestedActiveLureId(), 7);
  EXPECT_EQ(static_cast<const ILureMenuData&>(lures).Location(), 2);

  RodsMenuData rods;
  EXPECT_TRUE(rods.Cards().Value().empty());
  EXPECT_EQ(rods.SelectedRodLocalId().Value(), -1);
  EXPECT_EQ(rods.RequestedActiveRodId(), std::nullopt);
  EXPECT_EQ(rods.Location(), 1);
  EXPECT_FALSE(rods.IsLocationUnlocked());

  RodsMenuVData view;
  EXPECT_EQ(view.SelectedItemIndex().Value(), 0);
  EXPECT_EQ(view.SelectedItemData().Value(), nullptr);
  EXPECT_FALSE(view.EquipButtonLocked().Value());
  EXPECT_FALSE(view.FavoriteButtonLocked().Value());
  EXPECT_FALSE(view.LockingTasks().Value());
  EXPECT_FALSE(view.HiddenModeActive().Value());
  EXPECT_EQ(view.ViewToken(), nullptr);
}

TEST(CardMenuAnalyticsDataTest, CountersTravelAsAnObjectOfDecimalAreaIds) {
  CardMenuAnalyticsData data;
  EXPECT_EQ(data.GetGeneralCounter(), 0);
  data.IncrementCounter(3);
  data.IncrementCounter(3);
  // The text is compared while there is only one key, so the order of keys plays no part.
  EXPECT_EQ(data.GetJson(), R"({"3":2})");
  data.IncrementCounter(12);
  EXPECT_EQ(data.GetLocationCounter(3), 2);
  EXPECT_EQ(data.GetLocationCounter(5), 0);
  // The general counter is the sum over areas: two openings in area 3 and one in area 12 make 3.
  // Area 5, never counted, reads as 0.
  EXPECT_EQ(data.GetGeneralCounter(), 3);

  CardMenuAnalyticsData restored;
  restored.Init(data.GetJson());
  EXPECT_EQ(restored.GetLocationCounter(12), 1);
  EXPECT_EQ(restored.GetGeneralCounter(), 3);
}

TEST(CardMenuAnalyticsDataTest, TextThatReadsAsNoMapLeavesEmptyCounters) {
  for (const char* text : {"null", "", "[1, 2]", R"({"a": 1})", R"({"3": "x"})", R"({"3": 1.5})", "{\"3\": 2", "7"}) {
    SCOPED_TRACE(text);
    CardMenuAnalyticsData data;
    // Counting before Init shows that unreadable text also clears what was there: area 4 must go
    // back from 1 to 0.
    data.IncrementCounter(4);
    data.Init(text);
    EXPECT_EQ(data.GetGeneralCounter(), 0);
    EXPECT_EQ(data.GetLocationCounter(4), 0);
    EXPECT_EQ(data.GetJson(), "{}");
  }
}

}  // namespace
}  // namespace game::features::cards_menu

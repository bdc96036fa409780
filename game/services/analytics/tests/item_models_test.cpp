/*
 * Checks the events for upgrades, chests and rod toggles by their exact parameter lists. The
 * upgrade and chest factories join call arguments, counters and the player's state, and the
 * counters are asked while Create runs. Their lists start with the event's own parameters and end
 * with seven shared ones, so the tests compare the kinds of the whole list and then cut the tail
 * off to compare the own values. The rod toggles are built from the location data and the rod
 * alone and send three parameters without that tail.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/player_state/cards/card_menu_analytics_data.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/locations_data.h"
#include "game/services/analytics/item_event_models.h"
#include "game/services/analytics/tests/player_state_rig.h"
#include "game/services/analytics/tests/sdk_parameter_kinds.h"
#include "libs/foundation/custom_date.h"
#include "platform/system/device_clock.h"

namespace game::services::analytics {
namespace {

using ::Common::Base::Types::Enums::ItemType;
using player_state::ChestSource;
using testing::NamesAndKinds;
using Strings = std::vector<std::string>;

// The seven parameters of the full player-state set, after the own ones.
const Strings kFullSetKinds{"current_location:int", "equiped_items:text", "player_coins:int", "player_bucks:int",
                            "player_stars:int",     "active_boosters:text", "player_rating:int"};

// Appends the shared names to a copy of the event's own, in the order in which the parameters are
// sent. The order matters, as the lists are compared entry by entry.
Strings WithFullSet(Strings own) {
  own.insert(own.end(), kFullSetKinds.begin(), kFullSetKinds.end());
  return own;
}

// Drops the last seven entries and returns the rest as a copy. A list shorter than seven would put
// the end before the beginning, so this is meant for events that carry the shared set.
SdkParameters Own(const SdkParameters& parameters) {
  return SdkParameters(parameters.begin(), parameters.end() - static_cast<std::ptrdiff_t>(kFullSetKinds.size()));
}

// Keeps one count per area and derives the general counter from them, so the two numbers cannot
// contradict each other in a test.
class CountedCardMenu final : public player_state::ICardMenuAnalyticsData {
 public:
  int32_t GetLocationCounter(int32_t area) const override {
    // An area without an entry counts as 0. The lookup uses find because the method is const and
    // the index operator would insert.
    auto found = byArea.find(area);
    return found == byArea.end() ? 0 : found->second;
  }
  int32_t GetGeneralCounter() const override {
    int32_t sum = 0;
    // With 6 for area 1 and 2 for area 3 this gives 8.
    for (const auto& [area, count] : byArea) sum += count;
    return sum;
  }
  std::map<int32_t, int32_t> byArea;
};

// Counts openings by source and chest name together; the other two counters are sums over that one
// map, wide or narrow.
class CountedChestOpenings final : public player_state::IChestRewardAnalyticsData {
 public:
  int32_t GetSourceAndNameCounter(ChestSource source, const std::optional<std::string>& name) const override {
    // A missing name is replaced by a fallback key, so the optional is not read while empty. A
    // pair that was not counted gives 0.
    auto found = counts.find({source, name.value_or("")});
    return found == counts.end() ? 0 : found->second;
  }
  int32_t GetSourceCounter(ChestSource source) const override {
    int32_t sum = 0;
    // Adds up the names under one source: for the collections chests of the fixture, 2 for Reef
    // and 1 for Pearl make 3.
    for (const auto& [key, count] : counts)
      if (key.first == source) sum += count;
    return sum;
  }
  int32_t GetGeneralCounter() const override {
    int32_t sum = 0;
    // Sources and names are both ignored here, so the fixture's entries give 2 + 1 + 4 = 7.
    for (const auto& [key, count] : counts) sum += count;
    return sum;
  }
  std::map<std::pair<ChestSource, std::string>, int32_t> counts;
};

class ItemModelsTest : public testing::PlayerStateRig {
 protected:
  ItemModelsTest() {
    FeedTypicalPlayer();
    // The current location is 3, so the upgrade event should send 2 for the location and 8 in
    // general.
    cardMenu->byArea = {{1, 6}, {3, 2}};
    // Reef stands under two sources with different counts. The general, source and name counters
    // then come out as 7, 3 and 2 for a collections chest, and a mix-up of the three would show.
    chestOpenings->counts = {{{ChestSource::CollectionsChests, "Reef"}, 2},
                             {{ChestSource::CollectionsChests, "Pearl"}, 1},
                             {{ChestSource::DuelChest, "Reef"}, 4}};
  }

  // The counters are declared ahead of the factories below, whose initialisers already take these
  // pointers.
  std::shared_ptr<CountedCardMenu> cardMenu = std::make_shared<CountedCardMenu>();
  std::shared_ptr<CountedChestOpenings> chestOpenings = std::make_shared<CountedChestOpenings>();
  ItemUpgradeAnalyticModel::Factory upgrades{inventory, equippedLure, equippedRod, cardMenu, boosters, duel, cards};
  ChestOpenEndAnalyticModel::Factory openEnds{inventory, equippedLure, equippedRod, chestOpenings, boosters, duel, cards};
  ChestRewardReceivedAnalyticModel::Factory rewards{inventory,     equippedLure, equippedRod, chestOpenings,
                                                    boosters,      duel,         cards};
};

// Follows a lure upgrade from the card to the sent list. The values put into the upgrade differ
// from one another, so a parameter filled from the wrong field fails.
TEST_F(ItemModelsTest, LureUpgradeGoldenParametersAndValues) {
  player_state::LureUpgradeInfo upgrade;
  // Progress is sent as cards_player_amount, NextLevelProgress as cards_price and the soft price
  // as coins_price. The hard price of 3 has no own parameter in the list below.
  upgrade.Progress = 4;
  upgrade.PreUpgradeSoftPrice = 250;
  upgrade.PreUpgradeHardPrice = 3;
  upgrade.NextLevelProgress = 10;
  auto card = player_state::testing::MakeLureCard(21, 5, upgrade);
  auto model = upgrades.Create(*card, "cards_menu", ItemType::Lure);
  // Counted later: not in the snapshot.
  cardMenu->byArea[3] = 50;

  EXPECT_EQ(model->GetName(), "gp_itemUpgrade");
  EXPECT_EQ(model->GetEventName(), "lure_upgrade");
  auto parameters = model->GetParameters();
  EXPECT_EQ(NamesAndKinds(parameters),
            WithFullSet({"item_id:int", "item_type:text", "coins_price:int", "cards_price:int", "cards_player_amount:int",
                         "item_level:int", "source:text", "open_num:int", "open_location_num:int"}));
  // open_num 8 is 6 + 2 over both areas, and open_location_num 2 is area 3 alone. Had the model
  // counted later, the 50 set above would give 56 and 50.
  EXPECT_EQ(Own(parameters),
            (SdkParameters{IntParam("item_id", 21), TextParam("item_type", "Lure"), IntParam("coins_price", 250),
                           IntParam("cards_price", 10), IntParam("cards_player_amount", 4), IntParam("item_level", 5),
                           TextParam("source", "cards_menu"), IntParam("open_num", 8),
                           IntParam("open_location_num", 2)}));
  // The player's state follows, the equipped lure rather than the upgraded one.
  EXPECT_EQ(parameters[9], IntParam("current_location", 3));
  // The nine own parameters take indexes 0 to 8, so the shared set starts at 9. The equipped lure
  // is L12 at level 3, while the upgraded card has id 21.
  EXPECT_EQ(parameters[10], TextParam("equiped_items", R"({"L12":3})"));
}

// The source is optional. Without one the parameter keeps its place at index 6 and carries a
// missing text, so the list does not get shorter.
TEST_F(ItemModelsTest, AnUpgradeOnNoKnownScreenSendsAMissingSource) {
  auto model = upgrades.Create(*player_state::testing::MakeLureCard(21, 5), std::nullopt, ItemType::Lure);
  EXPECT_EQ(model->GetParameters()[6], TextParam("source", std::nullopt));
}

TEST_F(ItemModelsTest, ChestOpeningCompletedGoldenParametersAndValues) {
  // Has to be in place before Now is read. The test and the factory then see the same time, and
  // the 100 seconds added below come back as exactly 100; a running clock could make it 99.
  platform::ScopedDeviceClock clockScope{std::make_shared<platform::FakeDeviceClock>()};
  player_state::ChestData chest(2, 31);
  chest.Name = "Reef";
  chest.AcceleratePrice = 12;
  chest.CurrentTotalUnlockTime = 3600;
  // The chest becomes available 100 seconds from now, which is the time that accelerated_time
  // reports as skipped.
  chest.AvailableAt = Orvendal::Common::CustomDate::Now() + 100;
  auto model = openEnds.Create(chest, ChestSource::DuelChest);

  EXPECT_EQ(model->GetName(), "gp_chestOpeningCompleted");
  EXPECT_EQ(model->GetEventName(), "pack_completed");
  auto parameters = model->GetParameters();
  EXPECT_EQ(NamesAndKinds(parameters),
            WithFullSet({"chest_name:text", "chest_open_num:int", "chest_open_num_name:int", "accelerated_time:int",
                         "time_to_finish:int", "bucks_used:int"}));
  // chest_open_num 7 counts the openings of all sources, while chest_open_num_name 4 is Reef under
  // the duel chest only and leaves out the 2 from the collections. The full unlock time of 3600
  // and the price of 12 are taken from the chest.
  EXPECT_EQ(Own(parameters),
            (SdkParameters{TextParam("chest_name", "Reef"), IntParam("chest_open_num", 7),
                           IntParam("chest_open_num_name", 4), IntParam("accelerated_time", 100),
                           IntParam("time_to_finish", 3600), IntParam("bucks_used", 12)}));
}

// The reward event shares its event name with the completed opening above but has a different
// GetName, so both are compared.
TEST_F(ItemModelsTest, ChestRewardGoldenParametersAndCounters) {
  auto model = rewards.Create(31, std::string("Reef"), ChestSource::CollectionsChests, 15);
  EXPECT_EQ(model->GetName(), "rs_chestOpened");
  EXPECT_EQ(model->GetEventName(), "pack_completed");
  auto parameters = model->GetParameters();
  EXPECT_EQ(NamesAndKinds(parameters),
            WithFullSet({"chest_type:text", "chest_name:text", "chest_open_num:int", "chest_open_num_type:int",
                         "chest_open_num_name:int", "bucks_used:int"}));
  // chest_open_num_type 3 is the sum of Reef and Pearl for this source, a counter the completed
  // opening does not send. The 15 bucks are the last argument of Create, not a price read from a
  // chest.
  EXPECT_EQ(Own(parameters),
            (SdkParameters{TextParam("chest_type", "collections chests"), TextParam("chest_name", "Reef"),
                           IntParam("chest_open_num", 7), IntParam("chest_open_num_type", 3),
                           IntParam("chest_open_num_name", 2), IntParam("bucks_used", 15)}));
  EXPECT_TRUE(Warnings().empty());
}

// Known sources have a fixed text each and log nothing. A value outside the enumeration falls back
// to its number as text and leaves one warning.
TEST_F(ItemModelsTest, ChestTypesFromTheTableAndAnUnknownSourceByName) {
  struct Row {
    ChestSource source;
    const char* type;
  };
  // The texts are compared exactly: the first has a space where the others have an underscore.
  // None has a text of its own and does not count as unknown.
  for (const Row& row : {Row{ChestSource::CollectionsChests, "collections chests"}, Row{ChestSource::DuelChest, "duel_chest"},
                         Row{ChestSource::AcumalativeChest, "acumalative_chest"}, Row{ChestSource::FreeChest, "free_chest"},
                         Row{ChestSource::None, "none"}}) {
    SCOPED_TRACE(row.type);
    EXPECT_EQ(rewards.Create(0, std::nullopt, row.source, 0)->ChestType, row.type);
  }
  // Checked before the unknown source is tried, so that the single warning at the end can belong
  // to 42 alone.
  EXPECT_TRUE(Warnings().empty());

  // 42 is cast in because no enumerator has this value; it takes the path of a source that the
  // table does not list.
  auto unknown = rewards.Create(0, std::nullopt, static_cast<ChestSource>(42), 0);
  EXPECT_EQ(unknown->ChestType, "42");
  // A chest without a name sends a missing text, not an empty one.
  EXPECT_EQ(unknown->GetParameters()[1], TextParam("chest_name", std::nullopt));
  EXPECT_EQ(Warnings().size(), 1u);
}

// Both toggles share a parameter list and differ in name and in the words for the action: true and
// false become on and off for the favourite, hide and show for the interface.
TEST_F(ItemModelsTest, RodTogglesGoldenParametersAndActions) {
  auto locations = std::make_shared<player_state::LocationsData>();
  locations->MutableCurrentLocation().SetValue(3);
  // The enumerator says Common and the text says Rare on purpose for this check: rod_rarity is
  // expected as Rare, which shows that the text is what gets sent.
  auto rod = std::make_shared<const player_state::RodCardData>(
      int16_t{9}, player_state::ItemRarity::Common, "", "Reed", "", "Rare", true, false,
      std::make_shared<const player_state::LocationIdSet>(player_state::LocationIdSet{3}), player_state::LocationIdSet{},
      false, 1, 1, 1, 1, std::make_shared<const std::vector<player_state::RodPoleUpgrade>>(),
      std::make_shared<const std::vector<player_state::RodHandleUpgrade>>(),
      std::make_shared<const std::vector<player_state::RodReelUpgrade>>(),
      std::make_shared<const std::vector<player_state::RodLineUpgrade>>(), std::nullopt);
  RodFavoriteAnalyticsModel::Factory favorites(locations);
  RodHideUiAnalyticsModel::Factory hides(locations);

  // The pointer is to the common base, so that models of two types fit in one table.
  struct Row {
    const char* name;
    std::shared_ptr<const IAnalyticsSdkModel> model;
    const char* action;
  };
  const Row rows[] = {
      {"gp_rodFavourite", favorites.Create(true, *rod), "on"},
      {"gp_rodFavourite", favorites.Create(false, *rod), "off"},
      {"ui_rodHideUI", hides.Create(true, *rod), "hide"},
      {"ui_rodHideUI", hides.Create(false, *rod), "show"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.action);
    EXPECT_EQ(row.model->GetName(), row.name);
    // The full list is compared without WithFullSet, as these events end after three parameters.
    EXPECT_EQ(NamesAndKinds(row.model->GetParameters()), (Strings{"action:text", "rod_id:int", "rod_rarity:text"}));
    EXPECT_EQ(row.model->GetParameters(),
              (SdkParameters{TextParam("action", row.action), IntParam("rod_id", 9), TextParam("rod_rarity", "Rare")}));
  }
  EXPECT_EQ(favorites.Create(true, *rod)->GetEventName(), "rod_favourite");
  EXPECT_EQ(hides.Create(true, *rod)->GetEventName(), "rod_hide_ui");
  // The location set above is held by the model as a field, though it is not among the three
  // parameters.
  EXPECT_EQ(hides.Create(true, *rod)->CurrentLocation, 3);
}

}  // namespace
}  // namespace game::services::analytics

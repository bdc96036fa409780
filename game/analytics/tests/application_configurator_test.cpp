/*
 * Drives the analytics configurator through a test application and compares the short text lines
 * that come out. A test builds the application, raises events on shared sources such as the
 * inventory, chests, shop and duels, and calls Take, which returns the lines gathered since the
 * previous Take, so an expectation covers just the events between two calls. Level-ups and quality
 * changes are heard only while a location scene is loaded, so SceneLoaded has to come before them.
 * The Play tests also rely on the preferences outliving a restart, since the last reported day is
 * kept there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/analytics/application/analytics_service_configurator.h"
#include "game/analytics/screen_flow/player_screen_flow_manager.h"
#include "game/analytics/tests/configurator_rig.h"
#include "game/features/chests/chests_service.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/fishing/shop_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/shop_items.h"
#include "game/player_state/testing/fake_chest_reward_model.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/user_inventory.h"
#include "game/services/performance/quality_manager.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/storage/memory_preferences.h"
#include "platform/system/device_clock.h"

namespace game::analytics {
namespace {

using configurator_testing::Lines;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemValue;
using player_state::ChestSource;

// Currency id 1 appears in the reported lines as Soft and id 2 as Hard.
ItemValue Soft(int32_t amount) { return ItemValue(ItemType::Currency, 1, amount); }
ItemValue Hard(int32_t amount) { return ItemValue(ItemType::Currency, 2, amount); }

class ApplicationConfiguratorTest : public configurator_testing::ConfiguratorRig {
 protected:
  // Signed in, Play pressed, the first location loaded; the start-up lines dropped.
  void EnterGame() {
    BuildApplication();
    appEvents->OnAuthorized.Trigger();
    appEvents->OnFinishStartupFlow.Trigger();
    // Comes before any feature event, because level-ups, for one, are ignored until a location
    // scene is loaded.
    SceneLoaded();
    Take();
  }
  // The fallback of -1 means no Play was ever stored. It cannot be mistaken for a real day, since
  // days of the year count from 1.
  int LastPlayDay() const { return preferences->GetInt(AnalyticsServiceConfigurator::TapPlayLastDayKey, -1); }
  // Signs in and presses Play in a new application on `day`.
  Lines StartOn(const platform::DateTime& day) {
    // The clock is set before the application is built, so that sign-in and Play both happen on
    // `day`. The preferences survive Restart, which lets this run see the day an earlier run
    // stored.
    clock->Set(day);
    Restart();
    BuildApplication();
    appEvents->OnAuthorized.Trigger();
    appEvents->OnFinishStartupFlow.Trigger();
    return Take();
  }
  static std::shared_ptr<player_state::ChestData> Chest(int32_t id, const std::string& name, bool accumulative) {
    // The second argument is 10 above the id, so chest 3 gets 13. As the two differ, a report
    // built from the wrong one would not match.
    auto chest = std::make_shared<player_state::ChestData>(id, static_cast<int16_t>(10 + id));
    chest->Name = name;
    chest->isAccumulative = accumulative;
    return chest;
  }
  static std::shared_ptr<player_state::ShopItemModel> Item(int16_t id, player_state::ShopItemType category,
                                                           player_state::PriceType priceType, double price) {
    auto item = std::make_shared<player_state::ShopItemModel>();
    item->Id = id;
    item->Category = category;
    item->Price.Type = priceType;
    item->Price.Value = player_state::FixedDecimal::FromDouble(price);
    return item;
  }
  // A zero price means nothing was charged in that currency: Upgraded(12, 250, 0) leads to a spend
  // of Soft=250, and zero in both leads to no spend line at all.
  static player_state::LureCardPtr Upgraded(int16_t lureId, int32_t softPrice, int32_t hardPrice) {
    player_state::LureUpgradeInfo upgrade;
    upgrade.PreUpgradeSoftPrice = softPrice;
    upgrade.PreUpgradeHardPrice = hardPrice;
    return player_state::testing::MakeLureCard(lureId, 4, upgrade);
  }
};

TEST_F(ApplicationConfiguratorTest, SignInIsReportedAndPlayOncePerUtcDayAcrossRestarts) {
  EXPECT_EQ(StartOn(platform::DateTime(2024, 3, 10, 9, 0, 0)), (Lines{"login", "tap_play"}));
  // 10 March 2024 is day 31 + 29 + 10 = 70, counting the leap day.
  EXPECT_EQ(LastPlayDay(), 70);
  // Storing the day is not enough; it must also be saved, or a restart could lose it and report
  // Play twice. The test fixes only a lower bound, not the number of saves.
  EXPECT_GE(preferences->SaveCount(), 1);
  // Later the same UTC day.
  EXPECT_EQ(StartOn(platform::DateTime(2024, 3, 10, 23, 59, 0)), Lines{"login"});
  EXPECT_EQ(StartOn(platform::DateTime(2024, 3, 11, 0, 1, 0)), (Lines{"login", "tap_play"}));
  // 11 March 2024 is 31 + 29 + 11 = 71. 12 March 2025 is 31 + 28 + 12 = 71 as well, so the stored
  // day matches and the last start below sends no tap_play.
  EXPECT_EQ(LastPlayDay(), 71);
  // Only the day of the year is kept: the same day a year on counts as reported.
  EXPECT_EQ(StartOn(platform::DateTime(2025, 3, 12, 8, 0, 0)), Lines{"login"});
}

TEST_F(ApplicationConfiguratorTest, PlayPressedBeforeTheSignInIsReportedWithIt) {
  BuildApplication();
  appEvents->OnFinishStartupFlow.Trigger();
  // Play alone sends nothing: the report waits for the sign-in.
  EXPECT_TRUE(Take().empty());
  appEvents->OnAuthorized.Trigger();
  // The held Play goes out ahead of the login line, the reverse of the order StartOn gets when the
  // sign-in comes first.
  EXPECT_EQ(Take(), (Lines{"tap_play", "login"}));
  // Both handlers are gone after their one call.
  appEvents->OnAuthorized.Trigger();
  appEvents->OnFinishStartupFlow.Trigger();
  EXPECT_TRUE(Take().empty());
}

TEST(ApplicationDayOfYear, CountsFromTheFirstOfJanuaryOfTheUtcYear) {
  struct Row {
    platform::DateTime utc;
    int32_t day;
  };
  // The time of day does not count: noon on 1 March 2024 is still 31 + 29 + 1 = 61, and the last
  // second of that leap year is still 366. The same March date in 2023 is 60.
  for (const Row& row : {Row{platform::DateTime(2024, 1, 1), 1}, Row{platform::DateTime(2024, 3, 1, 12, 0, 0), 61},
                         Row{platform::DateTime(2023, 3, 1), 60}, Row{platform::DateTime(2024, 12, 31, 23, 59, 59), 366},
                         Row{platform::DateTime(2023, 12, 31), 365}})
    EXPECT_EQ(AnalyticsServiceConfigurator::DayOfYear(row.utc), row.day) << row.utc.ToString();
}

TEST_F(ApplicationConfiguratorTest, LevelUpsAreReportedOnlyWhileALocationSceneIsLoaded) {
  BuildApplication();
  inventory->OnLevelRewardAvailable(7);
  EXPECT_TRUE(Take().empty());

  // The level 7 announced before this load is dropped, not kept for later: Take is still empty
  // after the two calls below, which also shows that zero and negative levels are ignored.
  SceneLoaded();
  inventory->OnLevelRewardAvailable(0);
  inventory->OnLevelRewardAvailable(-3);
  EXPECT_TRUE(Take().empty());
  // One level-up gives four lines: the level itself, its boosters, and one earning for each
  // currency granted.
  inventory->OnLevelRewardAvailable(7);
  EXPECT_EQ(Take(), (Lines{"level_up 7", "level_up boosters", "earn Soft 150 LevelUp", "earn Hard 5 LevelUp"}));

  SceneUnloading();
  inventory->OnLevelRewardAvailable(7);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ApplicationConfiguratorTest, AnAccumulativeChestEarnsWithoutAnOpeningEvent) {
  EnterGame();
  // Amounts of the same currency are added into one line, 30 + 5 = 35, and the lure cards between
  // them are left out.
  chests->OnChestOpened(Chest(0, "Duel Chest", true), {Soft(30), ItemValue(ItemType::Lure, 4, 2), Soft(5)},
                        ChestSource::AcumalativeChest);
  EXPECT_EQ(Take(), Lines{"earn Soft 35 chest"});
  // An ordinary chest sends its opening line first and then one earning per currency, here in the
  // order of the reward list.
  chests->OnChestOpened(Chest(2, "Wooden", false), {Hard(4), Soft(10)}, ChestSource::ShopChest);
  EXPECT_EQ(Take(), (Lines{"gp_chestOpeningCompleted Wooden", "earn Hard 4 chest", "earn Soft 10 chest"}));
  // Cards alone earn nothing.
  chests->OnChestOpened(Chest(3, "Iron", false), {ItemValue(ItemType::Lure, 4, 2)}, ChestSource::FreeChest);
  EXPECT_EQ(Take(), Lines{"gp_chestOpeningCompleted Iron"});
}

TEST_F(ApplicationConfiguratorTest, ChestSpeedUpsAndReceivedChestsAreReported) {
  EnterGame();
  auto chest = Chest(3, "Iron", false);
  // The speed-up is reported as hard currency spent on the chest's id, 3, and not on its other
  // number, 13.
  chest->AcceleratePrice = 12;
  chests->OnChestAccelerated(*chest);
  // The source becomes the chest kind in the line. A chest without a name is still reported, with
  // the name shown as missing.
  chestRewards->OnChestOpened(13, std::optional<std::string>("Iron"), ChestSource::ShopChest, 25);
  chestRewards->OnChestOpened(14, std::nullopt, ChestSource::DuelChest, 0);
  EXPECT_EQ(Take(), (Lines{"spend 3 chests x1 Hard=12", "rs_chestOpened shop_chest Iron 25",
                           "rs_chestOpened duel_chest <missing> 0"}));
}

TEST_F(ApplicationConfiguratorTest, ALureUpgradeNamesItsScreenAndItsPriceWhenItHadOne) {
  EnterGame();
  // The upgrade names the latest screen, so "main" must not appear in the lines below.
  screenFlow->NextScreen("main");
  screenFlow->NextScreen("lure_screen_3");
  upgrades->OnCardLureUpgraded(Upgraded(12, 250, 0));
  EXPECT_EQ(Take(), (Lines{"gp_itemUpgrade 12 Lure from lure_screen_3", "spend 12 lure_upgrade x1 Soft=250"}));
  // A free upgrade is still reported as an upgrade, but without a spend line of zero.
  upgrades->OnCardLureUpgraded(Upgraded(13, 0, 0));
  EXPECT_EQ(Take(), Lines{"gp_itemUpgrade 13 Lure from lure_screen_3"});
  upgrades->OnCardLureUpgraded(Upgraded(14, 0, 20));
  EXPECT_EQ(Take(), (Lines{"gp_itemUpgrade 14 Lure from lure_screen_3", "spend 14 lure_upgrade x1 Hard=20"}));
}

TEST_F(ApplicationConfiguratorTest, ALureUpgradeWithNoScreenHistoryHasNoScreen) {
  EnterGame();
  // No NextScreen call came before this, so there is no screen to name. The upgrade and its price
  // are reported all the same.
  upgrades->OnCardLureUpgraded(Upgraded(12, 250, 0));
  EXPECT_EQ(Take(), (Lines{"gp_itemUpgrade 12 Lure from <missing>", "spend 12 lure_upgrade x1 Soft=250"}));
}

TEST_F(ApplicationConfiguratorTest, AShopPurchaseReportsTheWholePartOfItsGameCurrencyPrice) {
  using player_state::PriceType;
  using player_state::ShopItemType;
  EnterGame();
  shop->ShopItemBought(Item(40, ShopItemType::Lures, PriceType::Soft, 150));
  // The fraction is cut, not rounded: 99.9 is reported as 99, where rounding would give 100.
  shop->ShopItemBought(Item(41, ShopItemType::Currencies, PriceType::Hard, 99.9));
  // A price outside the two game currencies still sends a spend line, but with no amount. The
  // category picks the label: Lures give lure_offers, while the other categories tried here give
  // shop.
  shop->ShopItemBought(Item(42, ShopItemType::Packs, PriceType::NoCurrency, 5));
  shop->ShopItemBought(Item(43, ShopItemType::Boosters, PriceType::Ad, 1));
  EXPECT_EQ(Take(), (Lines{"spend 40 lure_offers x1 Soft=150", "spend 41 shop x1 Hard=99", "spend 42 shop x1",
                           "spend 43 shop x1"}));
}

TEST_F(ApplicationConfiguratorTest, DuelsAreReportedAtTheirStartAndTheirEnd) {
  EnterGame();
  // The start and the end each send a pair of lines, an event and a progression step.
  duels->OnDuelStarted();
  EXPECT_EQ(Take(), (Lines{"gp_duelStart", "progression start"}));
  // A duel the player did not win earns nothing.
  duels->OnDuelResult();
  EXPECT_EQ(Take(), (Lines{"gp_duelEnd", "progression end"}));
}

TEST_F(ApplicationConfiguratorTest, EverySourceKeepsOneHandlerAcrossLocationChanges) {
  BuildApplication();
  // If an unload left its handlers attached, they would pile up over these loads and the single
  // fps_now below would come out several times.
  for (int load = 0; load < 3; ++load) {
    SceneLoaded();
    SceneUnloading();
  }
  SceneLoaded();
  // A second announcement of the same load does not attach the handlers twice.
  SceneLoaded();
  quality->QualityChanged(services::performance::QualityChange::Decreased);
  EXPECT_EQ(Take(), Lines{"fps_now"});
  quality->QualityLimitReached();
  EXPECT_EQ(Take(), Lines{"fps_now"});
  inventory->OnLevelRewardAvailable(7);
  // Four lines is one full level-up report; a doubled handler would give eight.
  EXPECT_EQ(Take().size(), 4u);

  SceneUnloading();
  quality->QualityChanged(services::performance::QualityChange::Increased);
  quality->QualityLimitReached();
  EXPECT_TRUE(Take().empty());
}

TEST_F(ApplicationConfiguratorTest, OnlyTheFirstLocationLoadsPhasesAreReported) {
  BuildApplication();
  for (int load = 0; load < 2; ++load) {
    appEvents->LocationLoading.Start();
    appEvents->LoadSceneBundle.Start();
    appEvents->LoadSceneBundle.End();
    appEvents->UiBuild.Start();
    appEvents->UiBuild.End();
    appEvents->LocationLoadingFinalPass.Start();
    // This phase runs inside the final pass, so its two lines fall between the start and the end
    // of that pass.
    appEvents->WaitForSceneReady.Start();
    appEvents->WaitForSceneReady.End();
    appEvents->LocationLoadingFinalPass.End();
    appEvents->LocationLoading.End();
    // The second round raises the very same phases and must stay silent, since only the first
    // location load is measured.
    if (load == 0)
      EXPECT_EQ(Take(), (Lines{"location_loading_start", "load_scene_bundle_start", "load_scene_bundle_end",
                               "ui_build_start", "ui_build_end", "final_pass_start", "wait_for_scene_ready_start",
                               "wait_for_scene_ready_end", "final_pass_end", "location_loading_end"}));
    else
      EXPECT_TRUE(Take().empty());
  }
}

TEST_F(ApplicationConfiguratorTest, APhaseUnderWayAtConstructionIsReportedAtOnce) {
  // These phases pass before the configurator exists, so it has to read them from the event data
  // when it is built, as no handler was there to hear them.
  appEvents->LocationLoading.Start();
  appEvents->LoadSceneBundle.Start();
  appEvents->LoadSceneBundle.End();
  BuildApplication();
  EXPECT_EQ(Take(), (Lines{"location_loading_start", "load_scene_bundle_start", "load_scene_bundle_end"}));
  // The phase still open at construction goes on live: its end is sent once and its start is not
  // repeated.
  appEvents->LocationLoading.End();
  EXPECT_EQ(Take(), Lines{"location_loading_end"});
}

TEST_F(ApplicationConfiguratorTest, NothingIsReportedOnceTheConfiguratorIsGone) {
  BuildApplication();
  SceneLoaded();
  // The sources below outlive the configurator, so a handler left on one of them would be called
  // after its owner is gone.
  DestroyConfigurators();
  appEvents->OnAuthorized.Trigger();
  appEvents->OnFinishStartupFlow.Trigger();
  appEvents->UiBuild.Start();
  // Loading a scene attaches handlers while the configurator lives; here it must attach none.
  SceneLoaded();
  inventory->OnLevelRewardAvailable(7);
  duels->OnDuelStarted();
  shop->ShopItemBought(Item(40, player_state::ShopItemType::Lures, player_state::PriceType::Soft, 150));
  quality->QualityLimitReached();
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace game::analytics

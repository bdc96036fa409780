/*
 * Checks what the game scene's analytics configurator makes of the notifications around it: the
 * screen it records, the events it sends, and the handlers it leaves behind. The rig owns the
 * sources and the logs; a test raises a source's event by calling it and then reads `sent`,
 * `records` or the screens. The fixture tests take one behaviour each with a single live
 * configurator. The lifetime tests run a shared list of notifications instead, first to learn what
 * one configurator yields, then to show that an ended scene adds nothing to it and a disposed one
 * yields nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/analytics/screen_flow/player_screen_flow_manager.h"
#include "game/analytics/tests/game_scene_rig.h"
#include "game/features/cards_menu/lures_menu_view.h"
#include "game/features/cards_menu/rods/rod_info_section.h"
#include "game/features/cards_menu/rods/rods_root_view.h"
#include "game/features/chests/chests_service.h"
#include "game/features/duels/invitations/duel_popup_service.h"
#include "game/features/reward_screens/areas/area_selector_view.h"
#include "game/features/shop/views/shop_details_windows.h"
#include "game/features/shop/views/shop_screen.h"
#include "game/fishing/hub/profile_screen_presenter.h"
#include "game/fishing/hub/settings_popup_presenter.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/bait_throwing_game_strategy.h"
#include "game/fishing/states/unsuccessful_fishing_strategy.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/ui/main_screen/tutorial_screens.h"
#include "game/ui/system_popups/settings_popup.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/system/device_clock.h"

namespace game::analytics {
namespace {

using scene_testing::GameSceneRig;
using scene_testing::SceneEnd;
using scene_testing::Strings;
using ui::QuellbayPopups;
using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;
using CurrencyItemType = ::Common::Base::Types::Enums::CurrencyItemType;

// Holds one configurator over a rig of its own. `sceneEnd` is never raised here, so the
// configurator follows its sources for the whole test; the end of a scene is left to the lifetime
// tests.
class GameSceneAnalyticsTest : public ::testing::Test {
 protected:
  // Runs after the member initialisers, so the rig and the scene end exist before the configurator
  // is made from them.
  GameSceneAnalyticsTest() { configurator = rig.MakeConfigurator(sceneEnd); }

  // The hub, as the round's first state records it.
  void OnTheMainScreen() { rig.readyToFishing->OnStarted(); }

  // Declared first and so destroyed last: the sources outlive the test's hold on the configurator
  // that listens to them.
  GameSceneRig rig;
  std::shared_ptr<SceneEnd> sceneEnd = std::make_shared<SceneEnd>();
  std::shared_ptr<GameSceneAnalyticsConfigurator> configurator;
};

TEST_F(GameSceneAnalyticsTest, TheRoundsStatesRecordTheirScreensAndTheDuelsOwnInADuel) {
  struct Row {
    // A pointer, because the events live in the rig's objects and the same five are raised twice,
    // once outside a duel and once in it.
    platform::Event<>* started;
    const char* ordinary;
    const char* duel;
  };
  const Row rows[] = {{&rig.readyToFishing->OnStarted, "main", "duel_main"},
                      {&rig.baitThrowing->OnStarted, "mini_game", "duel_mini_game"},
                      {&rig.startCast->OnStarted, "fishing", "duel_fishing"},
                      {&rig.successfulFishing->OnStarted, "end_fishing", "duel_end_fishing"},
                      {&rig.unsuccessfulFishing->OnStarted, "fail_fishing", "duel_fail_fishing"}};
  for (const auto& row : rows) {
    (*row.started)();
    EXPECT_EQ(rig.CurrentScreen(), row.ordinary);
  }
  // The second pass raises the very same events; only the duel state differs, and it alone turns
  // "main" into "duel_main".
  rig.EnterDuel();
  for (const auto& row : rows) {
    (*row.started)();
    EXPECT_EQ(rig.CurrentScreen(), row.duel);
  }
  // Recording a screen is separate from sending an event: ten screens were recorded and nothing
  // was sent.
  EXPECT_TRUE(rig.sent.empty());
}

TEST_F(GameSceneAnalyticsTest, DuelScreensInvitationsChestsPagesAndProfileRecordTheirScreens) {
  using Variant = features::duels::PopupVariant;
  struct Row {
    // A callable and not an event pointer, because these notifications take different arguments
    // and some go through the rig's helpers.
    std::function<void()> notify;
    const char* screen;
  };
  const Row rows[] = {
      {[&] { rig.matchmaking->OnStarted(); }, "duel_matchmaking"},
      {[&] { rig.lureSelection->OnStarted(); }, "duel_lure_selection"},
      {[&] { rig.duelResult->OnStarted(); }, "duel_result"},
      {[&] { rig.duelPopups->PopupShown(Variant::Big); }, "pop_up_go_duel_big"},
      {[&] { rig.duelPopups->PopupShown(Variant::Small); }, "pop_up_go_duel_small"},
      {[&] { rig.chests->OnChestOpened(nullptr, {}, player_state::ChestSource::FreeChest); }, "chest_final"},
      {[&] { rig.profilePresenter->OnStarted(); }, "profile_screen"},
      {[&] { rig.FishCardShown(); }, "collections"},
      {[&] { rig.offerWindow->OnStartShow()(); }, "main_offer_screen"},
      {[&] { rig.offerWindow->OnStartHide()(); }, "main"},
  };
  // The rows share one rig, so their order matters at the end: no earlier row records "main",
  // which shows that hiding the offer window records the hub itself and does not go back to
  // "collections".
  for (const auto& row : rows) {
    SCOPED_TRACE(row.screen);
    row.notify();
    EXPECT_EQ(rig.CurrentScreen(), row.screen);
  }
}

TEST_F(GameSceneAnalyticsTest, AnExplanationPageIsAPopupScreenItsHideReturnsFrom) {
  struct Row {
    ui::BaseViewController* page;
    const char* screen;
  };
  for (const Row& row : {Row{rig.expPage.get(), "hint_screen_exp"}, Row{rig.starPage.get(), "hint_screen_star"},
                         Row{rig.duelPage.get(), "hint_screen_duel"}}) {
    SCOPED_TRACE(row.screen);
    // Raised again for each page, so the hide has a known ordinary screen to return to. An
    // explanation page goes back to what was there before it, here "fishing", unlike the offer
    // window, whose hide leads to the hub.
    rig.startCast->OnStarted();
    // The first pair of parentheses fetches the page's event and the second raises it.
    row.page->OnStartShow()();
    EXPECT_EQ(rig.CurrentScreen(), row.screen);
    row.page->OnStartHide()();
    EXPECT_EQ(rig.CurrentScreen(), "fishing");
  }
}

TEST_F(GameSceneAnalyticsTest, AShopTabSendsItsNameThenRecordsItsScreenAndTheCurrencyKindsTheirs) {
  OnTheMainScreen();
  // Opening the currencies tab counts as its hard kind until a kind is clicked, so the first
  // screen is shop_currencies_hard with no click at all.
  rig.shopInterface->TabOpened(ShopItemType::Currencies);
  // The whole list is compared, so the tab sends one event and the screen that goes with it sends
  // none.
  EXPECT_EQ(rig.sent, (Strings{"sections_opened Currencies"}));
  EXPECT_EQ(rig.CurrentScreen(), "shop_currencies_hard");
  rig.shopInterface->CurrencyCtegoryClicked(CurrencyItemType::Soft);
  EXPECT_EQ(rig.CurrentScreen(), "shop_currencies_soft");
  rig.shopInterface->CurrencyCtegoryClicked(CurrencyItemType::Hard);
  EXPECT_EQ(rig.CurrentScreen(), "shop_currencies_hard");

  struct Row {
    ShopItemType tab;
    const char* screen;
  };
  for (const Row& row : {Row{ShopItemType::Boosters, "shop_boosters"}, Row{ShopItemType::Packs, "shop_packs"},
                         Row{ShopItemType::Offers, "shop_offers"}, Row{ShopItemType::Lures, "shop_lures"}}) {
    rig.shopInterface->TabOpened(row.tab);
    EXPECT_EQ(rig.CurrentScreen(), row.screen);
  }
  // A tab of no kind is sent by name and records nothing.
  rig.shopInterface->TabOpened(ShopItemType::None);
  // Only the last entry is looked at, since the tabs opened above have each added theirs.
  EXPECT_EQ(rig.sent.back(), "sections_opened None");
  // Still the screen of the last row in the loop, so that row and this line have to change
  // together.
  EXPECT_EQ(rig.CurrentScreen(), "shop_lures");
}

TEST_F(GameSceneAnalyticsTest, TheRoundsEventsTheRetryPaymentAndTheInterfaceTaps) {
  rig.fishingState->StartFishingRequestProcessed();
  rig.fishingState->EndFishingRequestProcessed(true);
  rig.fishingState->EndFishingRequestProcessed(false);
  // A throw is counted once for its Start and Exit together, which is why the ten calls of this
  // test give nine events.
  rig.baitThrowingAnalytics->Start();
  rig.baitThrowingAnalytics->Exit();
  rig.unsuccessfulFishing->OnRetryClicked();
  rig.fishingInterface->OnShopButtonPressed();
  rig.fishingInterface->OnOfferButtonPressed();
  // The two levels are sent in the order in which they are passed, so 2 and 0 become "2 to 0".
  rig.settingsPresenter->OnGraphicsValueChanged(2, 0);
  rig.settingsPresenter->OnMeasureValueChanged(false);
  // Compares the whole list, so the order of the calls above is checked as well as their texts.
  // The landed and lost endings come from the same notification and differ only in its flag.
  EXPECT_EQ(rig.sent, (Strings{"gp_fishingStart", "gp_fishingEnd landed", "gp_fishingEnd lost", "gp_rodThrow",
                               "spend_virtual_currency throw_retry fishing x1 Hard 15", "shop_opened shop",
                               "tap_offer_button", "tap_graphics_settings 2 to 0", "tap_weight_settings imperial"}));
  // None of them is a screen of its own.
  EXPECT_TRUE(rig.Screens().empty());
}

TEST_F(GameSceneAnalyticsTest, ADuelRoundsSuccessfulEndRecordsTheDuelScreenAndSendsTheEnd) {
  // In a duel the screen gets its duel name, while the end of the round is sent under the same
  // name as in ordinary fishing.
  rig.EnterDuel();
  rig.successfulFishing->OnStarted();
  rig.fishingState->EndFishingRequestProcessed(true);
  EXPECT_EQ(rig.CurrentScreen(), "duel_end_fishing");
  EXPECT_EQ(rig.sent, (Strings{"gp_fishingEnd landed"}));
}

TEST_F(GameSceneAnalyticsTest, SettingsOpenRecordsNothingItsCloseRecordsTheHubAndNothingStaysOnIt) {
  OnTheMainScreen();
  // Opened twice to show that the handlers do not pile up: a handler left over from the first
  // opening would send each tap of the second one twice.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    rig.ShowPopup(QuellbayPopups::Settings);
    // The popup is pushed after its start of show: "settings" is never heard.
    EXPECT_EQ(rig.Screens().size(), static_cast<size_t>(opening + 1));
    rig.settingsView->OnMusicButtonPressed();
    rig.settingsView->OnSoundsButtonPressed();
    rig.HidePopup(QuellbayPopups::Settings);
    // Counted through: the hub makes one screen, the first close a second and the second close a
    // third, while the count stays put at each opening.
    EXPECT_EQ(rig.Screens().size(), static_cast<size_t>(opening + 2));
    EXPECT_EQ(rig.CurrentScreen(), "main");
    // Pressed after the popup is hidden, when no handler may be left. Had these presses been
    // heard, `sent` would hold six entries and not four.
    rig.settingsView->OnMusicButtonPressed();
  }
  EXPECT_EQ(rig.sent, (Strings{"tap_ambient_settings", "tap_sounds_settings", "tap_ambient_settings",
                               "tap_sounds_settings"}));
  EXPECT_FALSE(rig.settingsView->OnMusicButtonPressed.HasSubscribers());
  EXPECT_FALSE(rig.settingsView->OnSoundsButtonPressed.HasSubscribers());

  // The close records whichever hub is current, so the same popup ends in "duel_main" once a duel
  // has begun.
  rig.EnterDuel();
  rig.ShowPopup(QuellbayPopups::Settings);
  rig.HidePopup(QuellbayPopups::Settings);
  EXPECT_EQ(rig.CurrentScreen(), "duel_main");
}

TEST_F(GameSceneAnalyticsTest, TheLuresMenuRecordsItsAreasScreenAndTheOpeningFromTheHub) {
  OnTheMainScreen();
  rig.ShowPopup(QuellbayPopups::LuresMenu);
  EXPECT_EQ(rig.CurrentScreen(), "lure_screen_3");
  // The source is the screen that was current before the menu recorded its own; the 3 is the rig's
  // area until a test travels elsewhere.
  EXPECT_EQ(rig.records, (Strings{"lures menu in 3 from main"}));
  rig.luresMenuView->OnFishBeginDrag(7);
  rig.luresMenuView->OnFishInfoButtonPressed(8);
  EXPECT_EQ(rig.sent, (Strings{"play_fish_model 7", "tap_fish_info 8"}));

  rig.HidePopup(QuellbayPopups::LuresMenu);
  // The menu's handlers last only while it is shown; hiding it must take off each one that showing
  // it put on.
  EXPECT_FALSE(rig.luresMenuView->OnFishBeginDrag.HasSubscribers());
  EXPECT_FALSE(rig.luresMenuView->OnFishInfoButtonPressed.HasSubscribers());
}

TEST_F(GameSceneAnalyticsTest, AMenuOpenedBeforeAnyScreenHasNoSource) {
  rig.ShowPopup(QuellbayPopups::LuresMenu);
  // With no screen recorded yet the source is written as "none", and the opening is still
  // recorded.
  EXPECT_EQ(rig.records, (Strings{"lures menu in 3 from none"}));
}

TEST_F(GameSceneAnalyticsTest, TheRodsMenuFollowsItsTogglesForTheSelectedRod) {
  // Both this and the travel come before the menu is shown. The menu's section is picked up at the
  // opening, and the area in "rod_screen_4" shows that the current one is used, not the rig's
  // initial 3.
  rig.GiveRodsMenuItsSection();
  OnTheMainScreen();
  rig.TravelTo(4);
  rig.ShowPopup(QuellbayPopups::RodsMenu);
  EXPECT_EQ(rig.CurrentScreen(), "rod_screen_4");
  EXPECT_EQ(rig.records, (Strings{"rods menu in 4 from main"}));
  rig.rodsMenuView->OnHiddenToggled(true);
  rig.rodInfoSection->OnFavoritePress(true);
  rig.rodInfoSection->OnFavoritePress(false);
  // The view's toggle and the section's favourite button are two sources, and both report the
  // selected rod, which is 9 in this rig.
  EXPECT_EQ(rig.sent, (Strings{"ui_rodHideUI hide rod 9", "gp_rodFavourite on rod 9", "gp_rodFavourite off rod 9"}));
  // The counterpart of the next test: with its section in place the menu opens without a warning.
  EXPECT_TRUE(rig.EngineWarnings().empty());

  rig.HidePopup(QuellbayPopups::RodsMenu);
  EXPECT_FALSE(rig.rodsMenuView->OnHiddenToggled.HasSubscribers());
  EXPECT_FALSE(rig.rodInfoSection->OnFavoritePress.HasSubscribers());
}

TEST_F(GameSceneAnalyticsTest, ARodsMenuWithoutItsSectionWarnsOnceAndFollowsTheRest) {
  OnTheMainScreen();
  rig.ShowPopup(QuellbayPopups::RodsMenu);
  // Asserted, because the next line reads the first warning.
  ASSERT_EQ(rig.EngineWarnings().size(), 1u);
  EXPECT_NE(rig.EngineWarnings()[0].find("[GameSceneAnalyticsConfigurator]"), std::string::npos);
  EXPECT_EQ(rig.records, (Strings{"rods menu in 3 from main"}));
  // The view's own toggle is followed even though the section is missing, so one absent part does
  // not cost the menu its other events. A false value reads as "show", a true one as "hide" in the
  // test above.
  rig.rodsMenuView->OnHiddenToggled(false);
  EXPECT_EQ(rig.sent, (Strings{"ui_rodHideUI show rod 9"}));
  rig.HidePopup(QuellbayPopups::RodsMenu);
  EXPECT_FALSE(rig.rodsMenuView->OnHiddenToggled.HasSubscribers());
}

TEST_F(GameSceneAnalyticsTest, OnlyATapOnAnAreaWithTooFewStarsIsALockedAreaTap) {
  // The two areas sit on either side of the limit. Area 4 needs 40 stars and its tap sends
  // nothing; area 5 needs 41 and its tap is reported. Having exactly the required number therefore
  // counts as unlocked.
  rig.scene.balancing->starsToUnlock.try_emplace(4, 40);
  rig.scene.balancing->starsToUnlock.try_emplace(5, 41);
  rig.ShowPopup(QuellbayPopups::AreaSelector);
  rig.areaSelectorView->OnLocationButtonPressed(4);
  EXPECT_TRUE(rig.sent.empty());
  rig.areaSelectorView->OnLocationButtonPressed(5);
  EXPECT_EQ(rig.sent, (Strings{"tap_locked_area 5"}));

  // Its own end of show is its screen.
  rig.areaSelectorView->OnShown();
  EXPECT_EQ(rig.CurrentScreen(), "area_selector");
  rig.HidePopup(QuellbayPopups::AreaSelector);
  // Both handlers go with the popup, the one for taps and the one that records the selector's own
  // screen.
  EXPECT_FALSE(rig.areaSelectorView->OnLocationButtonPressed.HasSubscribers());
  EXPECT_FALSE(rig.areaSelectorView->OnShown.HasSubscribers());
}

TEST_F(GameSceneAnalyticsTest, TheFishCardsWaysOutAreRecordedForTheSelectedFish) {
  // The closing notifications carry no fish, so the number in the records comes from the selection
  // made here.
  rig.SelectFish(21);
  rig.FishCardClosed();
  rig.FishCardToLure();
  EXPECT_EQ(rig.records, (Strings{"fish card 21 closed by exit", "fish card 21 closed by lure_screen"}));
}

TEST_F(GameSceneAnalyticsTest, APauseOrQuitAnnouncesTheStaySoFarAndSendsNothing) {
  // Put in place before the hub is recorded, so that the stay begins on the clock that this test
  // moves.
  auto clock = std::make_shared<platform::FakeDeviceClock>();
  platform::ScopedDeviceClock clockScope{clock};
  std::vector<std::pair<std::string, int32_t>> steps;
  auto listening = rig.screenFlow->ScreenFlowStep.Add(
      [&steps](const std::string& screen, int32_t seconds) { steps.emplace_back(screen, seconds); });
  OnTheMainScreen();
  clock->Advance(platform::TimeSpan::FromMilliseconds(12400));
  rig.scene.appEvents->TriggerOnAppDisabled();
  clock->Advance(platform::TimeSpan::FromSeconds(2));
  rig.scene.appEvents->TriggerOnAppQuit();
  // Part seconds are dropped, so 12.4 becomes 12. The quit reports 14, from 14.4 seconds on the
  // screen, and not 2, so a pause announces the stay without starting it anew.
  EXPECT_EQ(steps, (std::vector<std::pair<std::string, int32_t>>{{"main", 12}, {"main", 14}}));
  EXPECT_TRUE(rig.sent.empty());
  // The handler refers to the local `steps`, so it is removed before that goes out of scope; the
  // screen flow belongs to the rig and lives longer.
  listening->Dispose();
}

// Every notification the configurator follows, each raised once, and what
// one configurator makes of them.
struct Notification {
  const char* name;
  // Takes the rig as an argument, so the same list can be run against any number of fresh rigs.
  std::function<void(GameSceneRig&)> raise;
};

// The position in this list pairs a notification with its expected outcome, so both have to come
// from here. Each entry is complete in itself: one that needs a popup or a clock sets it up and
// puts it away again, and needs no other entry to run before it.
std::vector<Notification> EveryNotification() {
  using Variant = features::duels::PopupVariant;
  return {
      {"ready", [](GameSceneRig& r) { r.readyToFishing->OnStarted(); }},
      {"mini game", [](GameSceneRig& r) { r.baitThrowing->OnStarted(); }},
      {"cast", [](GameSceneRig& r) { r.startCast->OnStarted(); }},
      {"landed", [](GameSceneRig& r) { r.successfulFishing->OnStarted(); }},
      {"lost", [](GameSceneRig& r) { r.unsuccessfulFishing->OnStarted(); }},
      {"retry", [](GameSceneRig& r) { r.unsuccessfulFishing->OnRetryClicked(); }},
      {"fishing start", [](GameSceneRig& r) { r.fishingState->StartFishingRequestProcessed(); }},
      {"fishing end", [](GameSceneRig& r) { r.fishingState->EndFishingRequestProcessed(true); }},
      {"throw", [](GameSceneRig& r) { r.baitThrowingAnalytics->OnMiniGameEnded(1.5f); }},
      {"matchmaking", [](GameSceneRig& r) { r.matchmaking->OnStarted(); }},
      {"lure selection", [](GameSceneRig& r) { r.lureSelection->OnStarted(); }},
      {"duel result", [](GameSceneRig& r) { r.duelResult->OnStarted(); }},
      {"invitation", [](GameSceneRig& r) { r.duelPopups->PopupShown(Variant::Big); }},
      {"chest", [](GameSceneRig& r) { r.chests->OnChestOpened(nullptr, {}, player_state::ChestSource::FreeChest); }},
      {"profile", [](GameSceneRig& r) { r.profilePresenter->OnStarted(); }},
      {"shop button", [](GameSceneRig& r) { r.fishingInterface->OnShopButtonPressed(); }},
      {"offer button", [](GameSceneRig& r) { r.fishingInterface->OnOfferButtonPressed(); }},
      {"tab", [](GameSceneRig& r) { r.shopInterface->TabOpened(ShopItemType::Packs); }},
      {"currency", [](GameSceneRig& r) { r.shopInterface->CurrencyCtegoryClicked(CurrencyItemType::Soft); }},
      {"offer window", [](GameSceneRig& r) { r.offerWindow->OnStartShow()(); }},
      {"graphics", [](GameSceneRig& r) { r.settingsPresenter->OnGraphicsValueChanged(0, 1); }},
      {"units", [](GameSceneRig& r) { r.settingsPresenter->OnMeasureValueChanged(true); }},
      {"page", [](GameSceneRig& r) { r.starPage->OnStartShow()(); }},
      {"fish card", [](GameSceneRig& r) { r.FishCardShown(); }},
      {"fish card close", [](GameSceneRig& r) { r.FishCardClosed(); }},
      {"pause and quit",
       [](GameSceneRig& r) {
         // The outcome holds seconds on a screen and is compared between two separate runs. On a
         // clock that moves only by the 3 seconds below, both runs give the same numbers.
         auto clock = std::make_shared<platform::FakeDeviceClock>();
         platform::ScopedDeviceClock clockScope{clock};
         r.matchmaking->OnStarted();
         clock->Advance(platform::TimeSpan::FromSeconds(3));
         r.scene.appEvents->TriggerOnAppDisabled();
         r.scene.appEvents->TriggerOnAppQuit();
       }},
      {"lures menu",
       [](GameSceneRig& r) {
         // Shown, used and hidden in one go, so the outcome covers the handlers that exist only
         // while the popup is open.
         r.ShowPopup(QuellbayPopups::LuresMenu);
         r.luresMenuView->OnFishInfoButtonPressed(7);
         r.HidePopup(QuellbayPopups::LuresMenu);
       }},
      {"settings",
       [](GameSceneRig& r) {
         r.ShowPopup(QuellbayPopups::Settings);
         r.settingsView->OnSoundsButtonPressed();
         r.HidePopup(QuellbayPopups::Settings);
       }},
  };
}

// All that a rig has heard, as one value that can be compared.
struct Outcome {
  Strings sent;
  Strings records;
  Strings screens;
  Strings steps;
  // Compares the four lists member by member. An outcome left at its defaults equals a rig that
  // heard nothing, which the first lifetime test uses.
  bool operator==(const Outcome&) const = default;
};

// Filled by position and all four members have one type, so a changed order of the fields would
// still compile; keep the two in step. The lists are copied, so the outcome outlives the rig.
Outcome OutcomeOf(const GameSceneRig& rig) { return {rig.sent, rig.records, rig.Screens(), rig.steps}; }

// What each notification alone leads to, in a rig of its own.
std::vector<Outcome> OutcomesWithOneConfigurator() {
  std::vector<Outcome> outcomes;
  for (const auto& notification : EveryNotification()) {
    // A new rig for each notification keeps the outcomes independent: a screen left by an earlier
    // one would show up as the source of a menu opened later.
    GameSceneRig rig;
    // Must be held in a variable until the outcome is taken, and being declared after the rig it
    // is let go first.
    auto configurator = rig.MakeConfigurator(std::make_shared<SceneEnd>());
    notification.raise(rig);
    outcomes.push_back(OutcomeOf(rig));
  }
  return outcomes;
}

TEST(GameSceneAnalyticsLifetimeTest, AfterTheSceneEndsANewScenesConfiguratorHearsEachNotificationOnce) {
  const auto expected = OutcomesWithOneConfigurator();
  const auto notifications = EveryNotification();
  for (size_t i = 0; i < notifications.size(); ++i) {
    SCOPED_TRACE(notifications[i].name);
    // Two empty outcomes would be equal, so without this check a notification nobody follows would
    // pass the comparison below.
    EXPECT_FALSE(expected[i] == Outcome{}) << "the notification is heard at all";

    GameSceneRig rig;
    auto firstEnd = std::make_shared<SceneEnd>();
    auto first = rig.MakeConfigurator(firstEnd);
    // Ends the first scene while its configurator still exists, undisposed, so from here on it
    // must stay silent without help from its owner.
    firstEnd->destroyed();
    // The first scene's configurator lives on until its container disposes it.
    auto second = rig.MakeConfigurator(std::make_shared<SceneEnd>());
    notifications[i].raise(rig);
    // Equality with the single run is the proof of hearing once: if the first configurator still
    // listened, the shop button, for one, would leave two entries.
    EXPECT_EQ(OutcomeOf(rig), expected[i]);
    // Disposed only after the comparison, so the silence above comes from the scene's end and not
    // from this call. It also runs the order of end first and dispose second.
    first->Dispose();
  }
}

TEST(GameSceneAnalyticsLifetimeTest, DisposeBeforeTheScenesEndReleasesAllAndTheEndFindsNothingLeft) {
  GameSceneRig rig;
  auto sceneEnd = std::make_shared<SceneEnd>();
  auto configurator = rig.MakeConfigurator(sceneEnd);
  // The opposite order to the test above: the configurator is disposed while its scene still
  // stands.
  configurator->Dispose();
  // The configurator listens for the scene's end as well, and that handler has to go with the
  // others, or the line below would reach a disposed object.
  EXPECT_FALSE(sceneEnd->destroyed.HasSubscribers());
  sceneEnd->destroyed();
  // All notifications go into one rig this time, which does no harm because each log is expected
  // to stay empty.
  for (const auto& notification : EveryNotification()) notification.raise(rig);
  EXPECT_TRUE(rig.sent.empty());
  EXPECT_TRUE(rig.records.empty());
  EXPECT_TRUE(rig.Screens().empty());
  EXPECT_TRUE(rig.steps.empty());
  // The application's sources keep no handler of the scene.
  EXPECT_FALSE(rig.scene.appEvents->OnAppQuit.HasSubscribers());
  EXPECT_FALSE(rig.duelPopups->PopupShown.HasSubscribers());
  EXPECT_FALSE(rig.chests->OnChestOpened.HasSubscribers());
  EXPECT_FALSE(rig.fishingState->EndFishingRequestProcessed.HasSubscribers());
}

TEST(GameSceneAnalyticsLifetimeTest, APopupOpenWhenTheSceneEndsKeepsNoHandlerOfIt) {
  GameSceneRig rig;
  auto sceneEnd = std::make_shared<SceneEnd>();
  auto configurator = rig.MakeConfigurator(sceneEnd);
  rig.readyToFishing->OnStarted();
  rig.ShowPopup(QuellbayPopups::Settings);
  // Asserted first, so that the check after the scene's end shows a handler removed and not one
  // that was never there.
  ASSERT_TRUE(rig.settingsView->OnMusicButtonPressed.HasSubscribers());
  // The popup is still open, so its handlers cannot wait for the hide that would normally take
  // them off; the scene's end must do it.
  sceneEnd->destroyed();
  EXPECT_FALSE(rig.settingsView->OnMusicButtonPressed.HasSubscribers());
  rig.HidePopup(QuellbayPopups::Settings);
  // A configurator still at work would have recorded the hub again when the settings closed,
  // giving two entries.
  EXPECT_EQ(rig.Screens(), (Strings{"main"}));
  // Lets go of the test's own hold on the configurator. The popup is then opened once more to show
  // that showing it attaches nothing from the ended scene and the tap goes unheard.
  configurator.reset();
  rig.ShowPopup(QuellbayPopups::Settings);
  rig.settingsView->OnMusicButtonPressed();
  EXPECT_TRUE(rig.sent.empty());
}

}  // namespace
}  // namespace game::analytics

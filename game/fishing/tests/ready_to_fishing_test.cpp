// The hub's state: its entry checks, the rod's wait, its buttons and the duel
// button, over hand-driven frames (the fixture: ready_to_fishing_fixture.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/fishing/tests/ready_to_fishing_fixture.h"

namespace game::fishing::testing::ready_to_fishing {
namespace {

// The lines of a complete set-up in the order they are logged. A test that compares the whole log
// fails if two of these steps trade places.
const Log kSetUp{"SetupHook",     "SetupRod", "Splash.Start", "Splash.Mode 0", "TryShowQueuedPopup ReadyToFishing"};

// Each case prepares one pending request, enters the hub and compares two results: the screens it
// led to, and whether the rod and hook were set up. The two are independent. A quest event bound
// for the shop leads nowhere here and still blocks the set-up, while one bound for the main menu
// allows it. Retry together with a shop category logs both actions, so the first match does not
// end the checks.
TEST_F(Hub, EachEntryCheckLeadsAwayOrLetsTheRodBeSetUp) {
  struct Case {
    const char* name;
    std::function<void(Hub&)> given;
    Log leads;
    bool setUp;
  };
  const Case cases[] = {
      {"nothing pending", [](Hub&) {}, {}, true},
      {"retry", [](Hub& h) { h.fishingState->RetryIsActive = true; }, {"StartBaitThrowingGame"}, false},
      {"quest event asks for fishing",
       [](Hub& h) { h.questEvents->WriteState().SetValue({false, ui::Destination::Fishing}); },
       {"StartBaitThrowingGame"},
       false},
      {"quest event goes elsewhere",
       [](Hub& h) { h.questEvents->WriteState().SetValue({false, ui::Destination::Shop}); },
       {},
       false},
      {"quest event back to the main menu",
       [](Hub& h) { h.questEvents->WriteState().SetValue({false, ui::Destination::MainMenu}); },
       {},
       true},
      {"rewards to claim", [](Hub& h) { h.questData->EndWithRewardWaiting(); }, {"ActivatePage 7", "ActivatePage 7"}, false},
      {"a running event", [](Hub& h) { h.questData->Run(); }, {}, true},
      {"rewards to claim in a duel",
       [](Hub& h) {
         h.questData->EndWithRewardWaiting();
         h.duelFlow->InDuel.SetValue(true);
       },
       {},
       false},
      {"shop category", [](Hub& h) { h.shopModel->Category = {Category::Packs}; }, {"ShopOpened"}, false},
      {"retry and shop category",
       [](Hub& h) {
         h.fishingState->RetryIsActive = true;
         h.shopModel->Category = {Category::Packs};
       },
       {"StartBaitThrowingGame", "ShopOpened"},
       false},
      {"chest slots to reopen", [](Hub& h) { h.chestSlotsReopen->Required = true; }, {"ShowChestSlots"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture and one strategy, so what an earlier case left pending is
    // cleared first. Without this, the retry flag of the second case would start the game in every
    // later one.
    fishingState->RetryIsActive = false;
    questEvents->Reset();
    questData->Clear();
    duelFlow->InDuel.SetValue(false);
    shopModel->Category = {};
    ui::ChestSlotsViewEntrySystem(chestSlotsEntry).HideChestSlots();
    c.given(*this);
    // Clearing after the case's preparation keeps lines written by the preparation itself out of
    // the comparison.
    log.clear();
    // The rod is loaded before the entry, so the result does not depend on the wait that the later
    // tests cover.
    LoadRod();
    Enter();
    Log leads;
    // Only lines that lead to another screen are kept. Searching backwards from position 0 can
    // match only at the start of the line, so "ActivatePage 7" passes whatever its page number.
    for (const auto& line : log)
      if (line == "StartBaitThrowingGame" || line == "ShopOpened" || line.rfind("ActivatePage", 0) == 0) leads.push_back(line);
    // The chest slots are read from their entry's state and not from the log, so this item comes
    // last in the list whenever the slots were really opened.
    if (chestSlotsEntry->State().Value().Enabled) leads.push_back("ShowChestSlots");
    EXPECT_EQ(leads, c.leads);
    // The request is answered once.
    EXPECT_FALSE(chestSlotsReopen->Required);
    EXPECT_EQ(Logged("SetupHook"), c.setUp);
    // The duel buttons and the area are reset whatever the checks found.
    EXPECT_TRUE(Logged("ResetDuelButtonState"));
    EXPECT_TRUE(Logged("ResetSelectedId"));
    strategy->Exit();
  }
  // A fishing request is consumed by the entry that starts the game.
  EXPECT_EQ(questEvents->State().Value().RequestedDestination, ui::Destination::None);
}

// Nothing is reset while the hub waits for its rod. Once the rod is there, the resets and then the
// full set-up follow, in one exact order.
TEST_F(Hub, ARodThatLoadsLaterSetsTheHubUpThen) {
  strategy->Start(Callbacks());
  engine.Step(3);
  EXPECT_FALSE(Logged("ResetDuelButtonState"));
  // The size is remembered instead of clearing the log, and the slice below starts there, so lines
  // from the waiting frames are left out.
  const auto before = log.size();
  LoadRod();
  engine.Step(2);
  const Log after(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
  Log expected{"FeatureRod off", "ResetDuelButtonState", "ResetMasterDuelButtonState", "DailyChallenge off", "ResetSelectedId"};
  expected.insert(expected.end(), kSetUp.begin(), kSetUp.end());
  EXPECT_EQ(after, expected);
}

// The log is cleared after Exit, so the four resets it then holds were written after the hub was
// left. The missing "FeatureRod off" and set-up lines show that the late rod is no longer used.
TEST_F(Hub, LeavingBeforeTheRodLoadsStillResetsTheButtonsButSetsUpNothing) {
  strategy->Start(Callbacks());
  engine.Step(2);
  strategy->Exit();
  log.clear();
  LoadRod();
  engine.Step(2);
  EXPECT_EQ(log, (Log{"ResetDuelButtonState", "ResetMasterDuelButtonState", "DailyChallenge off", "ResetSelectedId"}));
}

// No frame passes between Exit and the second Start, so the first wait has had no frame in which
// to finish. The count of one shows that only one of the two entries gets as far as the resets.
TEST_F(Hub, AnotherEntryCancelsTheRodWaitOfThePreviousOne) {
  strategy->Start(Callbacks());
  engine.Step(2);
  strategy->Exit();
  strategy->Start(Callbacks());
  log.clear();
  LoadRod();
  engine.Step(2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "ResetDuelButtonState"), 1);
  EXPECT_TRUE(Logged("SetupHook"));
}

// The expected effect is what the press logged, followed by lines added below for menus that show
// only in their entry's state. For the lures button, "ActivatePage 5" comes from the log and
// "lures menu" from the enabled entry. The added lines must keep the order of the checks below.
TEST_F(Hub, EachButtonOpensItsMenu) {
  struct Case {
    const char* name;
    std::function<void(Hub&)> press;
    Log effect;
  };
  const Case cases[] = {
      {"start fishing", [](Hub& h) { h.gameInterface->OnStartFishingButtonPressed(); }, {"StartBaitThrowingGame"}},
      {"lures", [](Hub& h) { h.gameInterface->OnLuresButtonPressed(); }, {"ActivatePage 5", "lures menu"}},
      {"shop", [](Hub& h) { h.gameInterface->OnShopButtonPressed(); }, {"ShopOpened"}},
      {"free chest", [](Hub& h) { h.freeChestButton->_button->Click(); }, {"ShowFreeChestWindow quiet"}},
      {"main duel", [](Hub& h) { h.gameInterface->OnMainDuelsButtonPressed(); }, {"BeginDuel 1 0"}},
      {"secondary duel", [](Hub& h) { h.gameInterface->OnSecondaryDuelsButtonPressed(); }, {"BeginDuel 2 0"}},
      {"settings", [](Hub& h) { h.gameInterface->OnSettingsButtonPressed(); }, {"settings"}},
      {"resources plus", [](Hub& h) { h.bar->_hardCurrencyPlusButton->Click(); }, {"ShopOpened", "category 3"}},
      {"boosters plus", [](Hub& h) { h.boosters->PlusButtonClicked(Category::Boosters); }, {"ShopOpened", "category 1"}},
      {"duel invitation", [](Hub& h) { h.duelPopups->PopupQueued(); }, {"TryShowQueuedPopup ReadyToFishing"}},
      {"avatar", [](Hub& h) { ui::testing::DefaultPlayerInfo(*h.bar)._avatarButton->Click(); }, {"popup Profile back to ReadyToFishing"}},
      {"locations", [](Hub& h) { h.gameInterface->OnLocationsButtonPressed(); }, {"area selector"}},
      {"chest slots", [](Hub& h) { h.chestSlots->OnButtonPressed(); }, {"chest slots"}},
      {"daily challenge", [](Hub& h) { h.gameInterface->OnDailyChallengeBadgeButtonPressed(); }, {"leaderboard"}},
  };
  LoadRod();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Enter();
    // Entering the hub logs lines of its own, so the records are emptied between the entry and the
    // press.
    log.clear();
    navigator->Shown.clear();
    shopModel->Category = {};
    c.press(*this);
    if (luresMenu->State().Value().Enabled) log.push_back("lures menu");
    if (playerSettings->State().Value().Enabled) log.push_back("settings");
    // The category is compared by its number, so renumbering the enum changes the expected text:
    // the resources plus button gives 3 and the boosters one gives 1.
    if (shopModel->Category.Type != Category::None)
      log.push_back("category " + std::to_string(static_cast<int>(shopModel->Category.Type)));
    // The return state is optional, so it is read only when present and written as "none"
    // otherwise.
    for (const auto& shown : navigator->Shown)
      log.push_back("popup " + std::string(shown.id == ui::QuellbayPopups::Profile ? "Profile" : "other") + " back to " +
                    (shown.returnBackState ? sm::ToString(*shown.returnBackState) : "none"));
    if (areaSelector->State().Value().Enabled) log.push_back("area selector");
    if (chestSlotsEntry->State().Value().Enabled) log.push_back("chest slots");
    if (dailyChallenge->State().Value().Enabled) log.push_back("leaderboard");
    EXPECT_EQ(log, c.effect);
    strategy->Exit();
    // An entry left enabled would add its line to every later case. The list holds plain pointers
    // to the common base, and the fixture goes on owning the entries.
    for (auto* entry : std::initializer_list<Quellbay::Utils::IViewEntryData*>{
             luresMenu.get(), playerSettings.get(), areaSelector.get(), chestSlotsEntry.get(), dailyChallenge.get()})
      entry->Reset();
  }
}

// The second press in one stay logs nothing. Leaving and entering again arms the button, so the
// same press begins a duel once more.
TEST_F(Hub, ADuelButtonAnswersOncePerStay) {
  LoadRod();
  Enter();
  log.clear();
  gameInterface->OnMainDuelsButtonPressed();
  gameInterface->OnMainDuelsButtonPressed();
  EXPECT_EQ(log, Log{"BeginDuel 1 0"});
  strategy->Exit();
  Enter();
  log.clear();
  gameInterface->OnMainDuelsButtonPressed();
  EXPECT_EQ(log, Log{"BeginDuel 1 0"});
}

TEST_F(Hub, AFinishedOrLockedDuelKeepsTheStartButtonIdle) {
  LoadRod();
  duelFlow->InDuel.SetValue(true);
  // The duel state is set before each entry. Of the three, Started is the one that lets the start
  // button begin the game.
  for (const auto state : {DuelStateEnum::Finished, DuelStateEnum::Locked, DuelStateEnum::Started}) {
    duelState->CurrentDuelState.SetValue(state);
    Enter();
    // Cleared after the entry, so a game started by the entry itself could not be taken for the
    // button's effect.
    log.clear();
    gameInterface->OnStartFishingButtonPressed();
    EXPECT_EQ(Logged("StartBaitThrowingGame"), state == DuelStateEnum::Started) << static_cast<int>(state);
    strategy->Exit();
  }
}

}  // namespace
}  // namespace game::fishing::testing::ready_to_fishing

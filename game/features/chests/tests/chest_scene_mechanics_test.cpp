// The chest mechanics on the real strip, slots screen and details popup,
// over the chests service and its request pipeline on a scripted exchange,
// the real opening model and the real popup machinery: what a tap does in
// each chest state, which taps wait, the popup's ad speed-up and plus
// buttons, the resources bar's slots mode, the no-free-slot notice, the duel
// button, and one server operation at a time. The openings over the local
// server are in tests/chest_scene_mechanics_end_to_end_test.cpp.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/features/chests/chest_scene_mechanics.h"
#include "game/features/chests/chests_service.h"
#include "game/features/chests/tests/chest_opening_doubles.h"
#include "game/features/chests/tests/chest_scene_rig.h"
#include "game/features/chests/tests/chests_fixture.h"
#include "game/features/chests/tests/free_chest_fixture.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/ui/popups/positioned_popup.h"
#include "game/ui/resources_bar.h"
#include "game/ui/testing/resources_bar_rig.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"

namespace game::features::chests::testing {
namespace {

namespace Records = ::Common::Protocol::RequestAndResponse;
using S = state_machine::FishingGameStates;
using ::game::services::ads::AdAvailabilityState;
using ::game::services::ads::AdShowState;
using Slots = std::vector<ChestSlotDTO>;

constexpr int16_t Silver = 1;  // 1 h, a quarter off by ad: 1 h once rounded up
constexpr int16_t Iron = 2;   // 4 h, 0.3 off by ad: 2 h once rounded up
constexpr int16_t Oak = 3;    // 10 h, a tenth off by ad
constexpr int16_t Stone = 4;  // 4 h, no ad speed-up

class ChestSceneMechanicsTest : public ChestsTest {
 protected:
  // The scene is taken down first and the reward model next, while the service and the facade of
  // the base fixture still stand, so that what the scene undoes on its way out finds them alive.
  void TearDown() override {
    scene.reset();
    rewardModel.reset();
    ChestsTest::TearDown();
  }

  // The tables with the player's hard currency, the server's slots, then
  // the scene with its mechanics initialised.
  void Begin(const Slots& slots, int32_t hardCurrency = 100, const json& tables = ChestTables(), float pricePerSecond = 0.25f) {
    Build({{ItemType::Currency, 2, hardCurrency}}, tables, pricePerSecond);
    // The service gets its slots before the scene is built, so the mechanics start with the strip
    // and the screen already having chests to show.
    service->Setup(slots);
    rewardModel = opening.MakeModel();
    scene.emplace(ChestSceneParts{service, facade, localisation, host, rewardModel, rewardModel, ads});
    mechanics = scene->Start();
    // Drops whatever was logged while starting, so that tests can compare the whole log with just
    // the lines they caused.
    gameLog->Clear();
  }
  void Frame() { engine.Step(1, 0.1f); }
  // Frames until `done`, pressing the error popup whenever one is up.
  bool Until(const std::function<bool()>& done, int maxFrames = 40) {
    // `done` is asked before each frame, so a condition that already holds steps nothing. It is
    // asked again before the press, so an error popup that is up when the condition comes true is
    // left standing. As it is called several times, it must not change anything itself.
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      Frame();
      if (!done()) view.Press();
    }
    return done();
  }
  int SendsOf(const std::string& operation) const {
    int count = 0;
    for (const auto& line : Sends())
      if (line == "send " + operation) ++count;
    return count;
  }
  // A tap on a slot item of the strip, or on the button a screen item shows
  // for its chest (the item itself when it shows none).
  void TapStrip(int32_t slotId) { scene->strip.Slot(slotId).button->Click(); }
  void TapScreen(int32_t slotId) {
    auto& slot = scene->slots.Slot(slotId);
    for (const auto& button : slot.ActionButtons())
      if (button->gameObject().activeSelf()) {
        button->Click();
        // One tap is one click. The search stops here, since the click may already have changed
        // which buttons are showing.
        return;
      }
    slot.button->Click();
  }
  // The references returned here and by Popup point into the scene, so they are valid only after
  // Begin and until the scene is reset.
  ChestSlotView& ScreenSlot(int32_t slotId) { return *scene->slots.Slot(slotId).item; }
  ChestPopupController& Popup() { return *scene->popup.popup; }

  platform::sdk::ScopedCrashReporter crashes;
  OpeningModelParts opening;
  std::shared_ptr<ChestRewardModel> rewardModel;
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  // Optional, because the scene can only be built once a test has chosen its tables and slots.
  std::optional<ChestSceneRig> scene;
  std::shared_ptr<ChestSceneMechanics> mechanics;
};

TEST_F(ChestSceneMechanicsTest, AnEmptySlotHintsOnItselfAloneAndPlaysTheDuelHintAndTheAccumulativeChestExplainsItself) {
  Begin({Slot(1, Silver)});
  scene->ShowSlotsScreen();
  Frame();
  TapScreen(3);
  EXPECT_TRUE(ScreenSlot(3).IsHintShown());
  // Tapped while slot 3 still shows its hint, to see that one hint replaces the other.
  TapScreen(2);
  EXPECT_TRUE(ScreenSlot(2).IsHintShown());
  EXPECT_FALSE(ScreenSlot(3).IsHintShown()) << "the other slots' hints go";
  EXPECT_EQ(ScreenSlot(2)._hintMessage->text(), localisation->GetTutorialText("ChestScreenChestHint"));
  EXPECT_TRUE(scene->slots.screen->IsDuelHintActive());

  // Entry 0 with fewer wins than a step.
  ASSERT_EQ(service->GetChest(0)->State, ChestState::AccumulativeAvailable);
  TapScreen(0);
  // This hint belongs to the screen itself; entry 0 is the accumulative chest and not one of the
  // slots.
  EXPECT_TRUE(scene->slots.screen->_hintObject->activeSelf());
  EXPECT_EQ(scene->slots.screen->_hintMessage->text(), localisation->GetTutorialText("ChestScreenAccumulativeChestHint"));
  EXPECT_FALSE(scene->PopupShown());
  EXPECT_EQ(scene->Navigation("show ChestPopup"), Strings{});
  // Hints are given locally: no popup is shown and nothing is sent to the server.
  EXPECT_EQ(Sends(), Strings{});
}

TEST_F(ChestSceneMechanicsTest, AnAvailableOrWaitingChestOpensItsPopupAndOtherTapsWaitUntilItIsClosed) {
  // The third argument is the seconds left: with it the chest is already Waiting, without it the
  // chest is Available and has not been started.
  Begin({Slot(1, Oak, 5 * 3600), Slot(2, Silver)});
  struct Case {
    const char* name;
    // Slots 1 and 2 only, since the test finds the other occupied slot as 3 - slot.
    int32_t slot;
    bool fromStrip;
    ChestState state;
  };
  for (const Case& c : {Case{"waiting, from the strip", 1, true, ChestState::Waiting},
                        Case{"available, from the screen", 2, false, ChestState::Available}}) {
    SCOPED_TRACE(c.name);
    if (!c.fromStrip) {
      scene->ShowSlotsScreen();
      Frame();
    }
    // Cleared per case, so that each one can expect exactly one show of the popup.
    scene->navigation.clear();
    const int closedBefore = scene->popupsClosed;
    c.fromStrip ? TapStrip(c.slot) : TapScreen(c.slot);
    ASSERT_TRUE(scene->PopupShown());
    EXPECT_EQ(Popup().LastChestData().Id, c.slot);
    EXPECT_EQ(Popup().LastChestData().State, c.state);
    EXPECT_EQ(scene->Navigation("show ChestPopup"), Strings{"show ChestPopup PreFishingCeremonies"});
    EXPECT_EQ(scene->machine->State(), S::Screen);

    // Busy: another slot, the same one and an empty one are all ignored.
    TapStrip(3 - c.slot);
    TapScreen(c.slot);
    TapScreen(4);
    EXPECT_FALSE(ScreenSlot(4).IsHintShown());
    EXPECT_EQ(scene->Navigation("show ChestPopup").size(), 1u);
    EXPECT_EQ(Popup().LastChestData().Id, c.slot);

    // The popup service holds the screen under its layer.
    const auto& layer = *scene->slots.screenObject->transform().parent();
    // Taken while the popup is open. The flying icon adds one child to this layer, so one more
    // after closing means that a flight began, and the same number, as over the strip, that none
    // did.
    const int childrenBefore = layer.childCount();
    Popup()._closeButton->Click();
    EXPECT_FALSE(scene->PopupShown());
    EXPECT_EQ(scene->popupsClosed, closedBefore + 1);
    EXPECT_EQ(scene->Navigation("rebind"), Strings{"rebind -"});
    // Over the open slots screen the chest icon flies back into its slot.
    EXPECT_EQ(layer.childCount(), childrenBefore + (c.fromStrip ? 0 : 1));
  }
  EXPECT_EQ(scene->popupsOpened, 0) << "raised only by direct openings and loose chests";
  EXPECT_EQ(Sends(), Strings{});
}

TEST_F(ChestSceneMechanicsTest, ALooseChestsPopupLeavesSlotTapsFreeAndItsClaimDoesNotAskForTheSlotsScreen) {
  // Enough hard currency to open the loose chest now.
  Begin({Slot(1, Silver)}, 5000);
  // A chest created with index 0 has no slot of its own; the service keeps it as NonListedChest,
  // and the request further down carries that same 0.
  const auto loose = service->CreateChestFromDto(std::make_shared<ChestSlotDTO>(Slot(0, Iron)));
  scene->ShowSlotsScreen();
  Frame();
  mechanics->OpenNonListedChest(loose);
  ASSERT_TRUE(scene->PopupShown());
  EXPECT_EQ(service->NonListedChest, loose);
  EXPECT_TRUE(Popup()._overflowChestHint->activeSelf());
  EXPECT_EQ(scene->popupsOpened, 1);
  // With a slot chest's popup open this tap would be ignored. A loose chest occupies no slot, so
  // the hint still has to come.
  TapScreen(3);
  EXPECT_TRUE(ScreenSlot(3).IsHintShown()) << "the busy flag stays clear";

  // The reply is queued before the click, so that it is there when the request goes out.
  scripted.Push(WithRewards<Records::UserChestOpenResponse>({{ItemType::Currency, 1, 30}}));
  Popup()._openButton->_button->Click();
  ASSERT_TRUE(Until([&] { return opening.data->IsChestRewardAvailable(); }));
  EXPECT_FALSE(scene->PopupShown());
  EXPECT_EQ(Sends(), Strings{"send UserChestOpen"});
  EXPECT_EQ(scripted.Requests().back().TryGet<Records::UserChestOpenRequest>()->Index, 0);
  rewardModel->RewardClaimed();
  EXPECT_EQ(scene->rewardsShown, 1);
  // A claimed loose chest leaves this flag off; the slots screen is still showing, so it does not
  // have to be asked for.
  EXPECT_FALSE(mechanics->ChestSlotsOpenRequired());
  EXPECT_TRUE(scene->SlotsScreenShown());
}

TEST_F(ChestSceneMechanicsTest, AStateOutsideTheSevenIsWarnedAboutOnATapAndNothingElseHappens) {
  Begin({Slot(1, Silver)});
  // A value that the enum does not name, so that the handling of a tap falls through all known
  // states.
  service->GetChest(1)->State = static_cast<ChestState>(9);
  TapStrip(1);
  EXPECT_EQ(gameLog->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning),
            Strings{"Chest slot #1 has a state 9 that is not handled on press"});
  EXPECT_FALSE(scene->PopupShown());
  EXPECT_FALSE(scene->LoaderShown());
  // Putting the state back and tapping again shows that the unhandled tap did not leave the slots
  // marked as busy.
  service->GetChest(1)->State = ChestState::Available;
  TapStrip(1);
  EXPECT_TRUE(scene->PopupShown()) << "the tap left the slots free";
}

// Whoever opened it, a chest of the service reaches the opening screen.
TEST_F(ChestSceneMechanicsTest, AShopChestsOpeningIsHandedOnTooAndAnEmptyRewardListIsWarnedAbout) {
  Begin({});
  const ItemValue soft{ItemType::Currency, 1, 30};
  const ItemValue card{ItemType::Card, 2, 1};
  struct Case {
    const char* name;
    std::vector<ItemValue> rewards;
    Strings warnings;
  };
  // The rewards are logged as one line, each followed by ";". An empty list gives two warnings:
  // the complaint, then the same line with nothing in it.
  for (const Case& c : {Case{"two rewards", {soft, card}, {soft.ToString() + ";" + card.ToString() + ";"}},
                        Case{"none", {}, {"[ChestSceneMechanics] No items in slot found", ""}}}) {
    SCOPED_TRACE(c.name);
    console->Clear();
    service->OpenShopChest(Iron, c.rewards, 12);
    EXPECT_EQ(console->Texts(engine::LogType::Warning), c.warnings);
    // The hand-over takes a frame, so right after the call there is no reward to show yet.
    EXPECT_FALSE(opening.data->IsChestRewardAvailable()) << "not before the next frame";
    Frame();
    ASSERT_TRUE(opening.data->IsChestRewardAvailable());
    EXPECT_EQ(opening.data->CurrentChestRewardData()->Rewards, c.rewards);
    EXPECT_EQ(opening.data->CurrentChestRewardData()->ChestSpriteID, "sprite_Iron");
    // Claimed within the loop, so that the second opening starts with no reward pending.
    rewardModel->RewardClaimed();
  }
  EXPECT_EQ(scene->rewardsShown, 2);
  EXPECT_EQ(scene->popupsClosed, 2);
  EXPECT_FALSE(mechanics->ChestSlotsOpenRequired()) << "no slot was busy";
}

TEST_F(ChestSceneMechanicsTest, EachFailedAdSpeedUpIsReportedNonFatalAndGivesThePopupBack) {
  struct Case {
    const char* name;
    AdAvailabilityState available;
    AdShowState shown;
    bool looseChest;
    std::string message;
    Strings adCalls;
  };
  const std::string placement = "ChestOpeningTimerSkip";
  // Each row fails one stage later or earlier than the next: without an ad only the check is made,
  // a cancelled ad gets as far as the show, and a loose chest is turned down before any ad call.
  const Case cases[] = {
      {"no ad to show", AdAvailabilityState::Unavailable, AdShowState::Completed, false, placement + " Ad is unavailable",
       {"check " + placement + " analytics"}},
      {"closed before its end", AdAvailabilityState::Available, AdShowState::Canceled, false,
       placement + " Ad was not watched completely", {"check " + placement + " analytics", "show " + placement}},
      {"no slot chest selected", AdAvailabilityState::Available, AdShowState::Completed, true,
       "Chest for ads acceleration is not selected (Parameter '_selectedChest')", {}},
  };
  Begin({Slot(1, Oak, 5 * 3600)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An ad has to be available while the popup opens, or the button would not be offered. The
    // row's own answer is set only after the popup is up.
    ads->available = AdAvailabilityState::Available;
    if (c.looseChest)
      mechanics->OpenNonListedChest(service->CreateChestFromDto(std::make_shared<ChestSlotDTO>(Slot(0, Iron))));
    else
      TapStrip(1);
    Frame();
    ASSERT_TRUE(scene->PopupShown());
    // Opening the popup already checks for an ad to decide on the button; clearing here leaves
    // just the calls that the click makes.
    ads->calls.clear();
    ads->available = c.available;
    ads->shown = c.shown;
    crashes->Clear();
    gameLog->Clear();

    Popup().AdAccelerateButton()->_button->Click();
    ASSERT_TRUE(Until([&] { return !crashes->Exceptions().empty(); }));
    EXPECT_EQ(ads->calls, c.adCalls);
    const auto reports = crashes->Exceptions();
    // Each failure is reported once as an exception and logged once as an error, with the same
    // message in both.
    ASSERT_EQ(reports.size(), 1u);
    try {
      std::rethrow_exception(reports[0].exception);
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find(c.message), std::string::npos) << Errors()[0];
    EXPECT_FALSE(scene->LoaderShown());
    EXPECT_FALSE(scene->popup.InputLocked());
    EXPECT_TRUE(scene->PopupShown());
    // The loader is hidden at once, but it stops blocking only by the next frame.
    Frame();
    EXPECT_FALSE(scene->loader.Blocking()) << "the loader goes with the failure";
    // Closing frees the slots, so that the next row can open a popup again.
    Popup()._closeButton->Click();
  }
  // None of the three failures may reach the server, or the chest would be sped up without a
  // watched ad.
  EXPECT_EQ(SendsOf("ChestAdsSpeedUp"), 0);
}

TEST_F(ChestSceneMechanicsTest, TheAdButtonOffersWhatOneAdTakesOffAndNothingForAChestWithoutASpeedUp) {
  const std::string placement = "ChestOpeningTimerSkip";
  struct Case {
    const char* name;
    int32_t slot;
    bool checked;
    bool shown;
    std::string text;  // when shown
  };
  // The ad's share is rounded up to whole hours. Iron: 0.3 of 4 h is 1.2 h, so 2 h, less than the
  // 3 h left in slot 2 or the full 4 h in slot 4. Silver: a quarter of 1 h becomes 1 h, more than
  // the 1800 s left, so the ad finishes the chest.
  const Case cases[] = {
      {"no speed-up percent", 1, false, false, ""},
      {"waiting, more left than an ad takes", 2, true, true, "Speed Up<br>2 Hours"},
      {"waiting, the ad finishes it", 3, true, true, "Open Now"},
      {"not started, more than an ad takes", 4, true, true, "Speed Up<br>2 Hours"},
  };
  Begin({Slot(1, Stone, 3600), Slot(2, Iron, 3 * 3600), Slot(3, Silver, 1800), Slot(4, Iron)});
  ads->available = AdAvailabilityState::Available;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads->calls.clear();
    TapStrip(c.slot);
    Frame();
    ASSERT_TRUE(scene->PopupShown());
    // A chest type without a speed-up is not even checked for an ad. For the others this quiet
    // check differs from the one made on a click, which asks for analytics.
    EXPECT_EQ(ads->calls, c.checked ? Strings{"check " + placement} : Strings{}) << "the check sends no analytics";
    EXPECT_EQ(scene->popup.AdButtonShown(), c.shown);
    if (c.shown) {
      EXPECT_EQ(Popup().AdAccelerateButton()->_text->text(), c.text);
    }
    Popup()._closeButton->Click();
  }
}

TEST_F(ChestSceneMechanicsTest, AWaitingChestPastItsEndHidesTheAdButton) {
  Begin({Slot(1, Oak, 5)});
  ads->available = AdAvailabilityState::Available;
  TapStrip(1);
  Frame();
  ASSERT_TRUE(scene->popup.AdButtonShown());
  // Sampled on the timer's last tick of the chest as Waiting, after the mechanics heard it.
  std::optional<bool> shownPastTheEnd;
  // Added after Begin, so it runs behind the handler of the mechanics and reads the button as they
  // left it. The condition picks the one tick where the time is up but the state has not changed
  // yet.
  service->OnChestTimerUpdated.Add([&](const ChestData& chest) {
    if (chest.Id == 1 && chest.State == ChestState::Waiting && chest.SecondsLeft() == 0) shownPastTheEnd = scene->popup.AdButtonShown();
  });
  // Moves the clock a second past the 5 s that were left; the frames in Until then let the timer
  // notice.
  Advance(6);
  ASSERT_TRUE(Until([&] { return shownPastTheEnd.has_value(); }));
  EXPECT_FALSE(*shownPastTheEnd);
}

TEST_F(ChestSceneMechanicsTest, ThePlusButtonClosesThePopupAndTheScreenAndOpensTheShopOnCurrenciesOnceTheScreenIsLeft) {
  // Five hours of an oak chest cost more than no hard currency.
  Begin({Slot(1, Oak, 5 * 3600)}, 0);
  scene->ShowSlotsScreen();
  Frame();
  TapScreen(1);
  // The plus button takes the stage because the player cannot pay; with enough currency this test
  // would have nothing to press.
  ASSERT_TRUE(Popup()._plusButton->gameObject().activeSelf());
  const auto& layer = *scene->slots.screenObject->transform().parent();
  const int childrenBefore = layer.childCount();
  Popup()._plusButton->Click();
  EXPECT_FALSE(scene->PopupShown());
  EXPECT_FALSE(scene->SlotsScreenShown());
  EXPECT_EQ(scene->popupsClosed, 1);
  EXPECT_EQ(layer.childCount(), childrenBefore) << "no chest icon flies back";
  // The shop opens only after the state of the slots screen has been left, which takes frames, so
  // the state is waited for.
  ASSERT_TRUE(Until([&] { return scene->machine->State() == S::Shop; }));
  EXPECT_EQ(scene->shop->category.Type, ::Common::Base::Types::Enums::ShopItemType::Currencies);
  // Unlike the claim of a loose chest, leaving for the shop from a slot's popup asks for the slots
  // screen.
  EXPECT_TRUE(mechanics->ChestSlotsOpenRequired());
}

TEST_F(ChestSceneMechanicsTest, TheCloseLockHoldsThePopupOnItsCloseAndPlusButtons) {
  Begin({Slot(1, Oak, 5 * 3600)}, 0);
  // Set before the popup opens, so the popup has to come up already locked.
  mechanics->SetPopupCloseLock(true);
  scene->ShowSlotsScreen();
  Frame();
  TapScreen(1);
  EXPECT_FALSE(Popup()._closeButton->interactable());
  // A click on a button that is not interactable does nothing, so the popup stays.
  Popup()._closeButton->Click();
  EXPECT_TRUE(scene->PopupShown());
  // The plus button has two effects, closing the popup and leaving the screen. The lock stops the
  // first and lets the second through.
  Popup()._plusButton->Click();
  EXPECT_TRUE(scene->PopupShown());
  EXPECT_FALSE(scene->SlotsScreenShown()) << "the screen still goes";
  EXPECT_EQ(scene->popupsClosed, 0);
}

TEST_F(ChestSceneMechanicsTest, TheResourcesBarIsInSlotsModeWhileTheScreenShowsAndAgainAfterEachPopupOverIt) {
  Begin({Slot(1, Oak, 5 * 3600)});
  auto& bar = *scene->bar;
  // Puts three switches into one text, so that a failure shows the whole state. Slots mode reads
  // "shown": the bar without avatar and plus buttons.
  const auto mode = [&] {
    return std::string(bar.gameObject().activeSelf() ? "shown" : "hidden") + (bar._avatarsRoot->activeSelf() ? " avatar" : "") +
           (ui::testing::PlusButtonsOn(bar) ? " plus" : "");
  };
  scene->ShowSlotsScreen();
  EXPECT_EQ(mode(), "shown");
  TapScreen(1);
  // Turned on by hand in place of whatever else may change the bar while the popup is up; closing
  // the popup has to bring slots mode back.
  bar.ShowAvatar(true);
  bar.TogglePlusButtons(true);
  Popup()._closeButton->Click();
  EXPECT_EQ(mode(), "shown");
  Frame();
  scene->slots.screen->_closeButton->Click();
  EXPECT_FALSE(scene->SlotsScreenShown());
  EXPECT_EQ(mode(), "shown avatar plus");
  // With the screen gone a closed popup leaves the bar alone.
  TapStrip(1);
  Popup()._closeButton->Click();
  EXPECT_EQ(mode(), "shown avatar plus");
}

TEST_F(ChestSceneMechanicsTest, TheNoFreeSlotNoticeShowsOnceAfterTheScreensShowAnimation) {
  Begin({Slot(1, Silver)});
  // The chest finds no slot of its own with index 0, and the service marks the notice as pending
  // although slots 2 to 4 are empty here.
  service->CreateChestFromDto(std::make_shared<ChestSlotDTO>(Slot(0, Iron)));
  ASSERT_TRUE(service->EmptyChestNotificationPending);
  scene->ShowSlotsScreen();
  Frame();
  EXPECT_EQ(scene->Navigation("show Positioned"), Strings{}) << "not before the animation ends";
  // The notice is held back until the screen has finished coming in, as it points at a place on
  // it.
  scene->EndShowAnimation();
  EXPECT_EQ(scene->Navigation("show Positioned"), Strings{"show Positioned - skip"});
  EXPECT_FALSE(service->EmptyChestNotificationPending);
  const auto& shown = scene->screens.recording->Shown.back();
  // The pointer form of any_cast gives null for another type and does not throw, so the ASSERT
  // below can report it.
  const auto* model = std::any_cast<ui::PositionedPopupModel>(&shown.Model);
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->Text, localisation->GetTutorialText("NoEmptySlotsNotificationText"));
  EXPECT_TRUE(model->BackIsActive);
  // The notice is placed at entry 0 of the screen, and half of that entry's size as padding puts
  // it at the edge and not over the middle.
  const auto& slot = *scene->slots.Slot(0).root;
  const auto size = slot.GetComponent<engine::RectTransform>()->rect().size();
  EXPECT_EQ(model->PositionModel.Position, slot.transform().position());
  EXPECT_EQ(model->PositionModel.CustomTargetPadding, (engine::Vector2{size.x / 2, size.y / 2}));
  EXPECT_EQ(model->PositionModel.CustomDirection, ui::PositionedPopupDirection::Right);
  EXPECT_EQ(model->PositionModel.BackAlpha, 0);

  // A second showing of the screen finds the pending flag cleared and stays quiet.
  scene->EndShowAnimation();
  EXPECT_EQ(scene->Navigation("show Positioned").size(), 1u);
}

TEST_F(ChestSceneMechanicsTest, TheScreensDuelButtonStartsADuelOnlyWhenDuelsAreUnlockedAndHidesTheScreenEitherWay) {
  Begin({});
  // The line that the recording flow writes for a start: the type of duel and where it was asked
  // for, both as numbers.
  const std::string begin = "begin " + std::to_string(static_cast<int>(facade->MainDuelType())) + " " +
                            std::to_string(static_cast<int>(ui::DuelStartSource::DuelChests));
  for (const bool unlocked : {false, true}) {
    SCOPED_TRACE(unlocked ? "unlocked" : "locked");
    scene->duelUnlocks->main->unlocked = unlocked;
    scene->duelFlow->calls.clear();
    scene->ShowSlotsScreen();
    Frame();
    ASSERT_TRUE(scene->SlotsScreenShown());
    scene->slots.screen->_duelButton->Click();
    EXPECT_FALSE(scene->SlotsScreenShown());
    // With duels locked the flow is not touched at all, so not even a request is recorded, yet the
    // screen is hidden just the same.
    EXPECT_EQ(scene->duelFlow->calls, unlocked ? (Strings{"request", begin}) : Strings{});
  }
}

// The popup asks to open a ready chest with nothing to pay on every refresh,
// and every slot change refreshes it: one opening goes to the server.
TEST_F(ChestSceneMechanicsTest, ThePopupsOwnOpenAskedAgainWhileItsOpeningRunsIsIgnored) {
  Begin({Slot(1, Silver, 2)}, 100, ChestTables(10, 0));
  TapStrip(1);
  ASSERT_TRUE(scene->PopupShown());
  // Refused once, so the opening waits on the error popup; then granted.
  scripted.Push({ScriptedNetwork::Code(Code::ChestSlotIsNotAvailableYet),
                 WithRewards<Records::UserChestOpenResponse>({{ItemType::Currency, 1, 10}})});
  // The chest had 2 s left, so after 3 s it is ready and the open popup asks for its opening
  // without a click.
  Advance(3);
  // Until does not press once its condition holds, so the error popup of the refused request stays
  // up and the opening is still running in the lines below.
  ASSERT_TRUE(Until([&] { return SendsOf("UserChestOpen") == 1; }));
  ASSERT_TRUE(scene->popup.InputLocked());
  // A chest won meanwhile lands in slot 3: every slot is refreshed, the shown one too.
  service->ChestUpdated(Slot(3, Iron));
  EXPECT_EQ(SendsOf("UserChestOpen"), 1);
  // Now the error popup is pressed, the request is repeated and the second reply grants it.
  ASSERT_TRUE(Until([&] { return opening.data->IsChestRewardAvailable(); }));
  EXPECT_EQ(SendsOf("UserChestOpen"), 2) << "the refused request and its repeat";
  // Two requests but one opening: the refused one leaves no entry.
  EXPECT_EQ(journal->lines, Strings{"opened 1"});
  EXPECT_FALSE(scene->PopupShown());
  EXPECT_FALSE(scene->LoaderShown());
}

// Unlocked for free, the chest waits at no price: its popup must stay usable.
TEST_F(ChestSceneMechanicsTest, AfterAnUnlockThePopupTakesInputWhateverTheChestNowCosts) {
  // The last argument is the price per second; at 0 a waiting chest costs nothing to finish,
  // however long it has left.
  Begin({Slot(2, Silver)}, 100, ChestTables(10, 0), 0);
  TapStrip(2);
  ASSERT_TRUE(scene->PopupShown());
  // The server answers with the same chest, now with an hour to wait, which turns it from
  // Available to Waiting.
  scripted.Push(WithChest<Records::UserChestUnlockResponse>(Slot(2, Silver, 3600)));
  Popup()._openButton->_button->Click();
  ASSERT_TRUE(Until([&] { return service->GetChest(2)->State == ChestState::Waiting; }));
  EXPECT_EQ(Sends(), Strings{"send UserChestUnlock"});
  EXPECT_EQ(Popup().LastChestData().State, ChestState::Waiting);
  EXPECT_EQ(Popup().LastChestData().AcceleratePrice, 0);
  // The input lock taken for the unlock has to be released even at a price of 0, or the popup
  // could not be closed.
  EXPECT_FALSE(scene->popup.InputLocked());
  EXPECT_FALSE(scene->LoaderShown());
  Popup()._closeButton->Click();
  EXPECT_FALSE(scene->PopupShown());
}

// A scene without the slots screen fails the mechanics' construction; the
// scene's end afterwards must not call into the object that never was.
TEST_F(ChestSceneMechanicsTest, AConstructionThatFailsLeavesNothingSubscribedToTheScenesEnd) {
  // Builds the parts by hand, because Begin would call Start itself and here Start has to fail.
  Build({{ItemType::Currency, 2, 100}}, ChestTables(), 0.25f);
  service->Setup(Slots{Slot(1, Silver)});
  rewardModel = opening.MakeModel();
  scene.emplace(ChestSceneParts{service, facade, localisation, host, rewardModel, rewardModel, ads});
  // Takes away the provider of the slots screen, so that looking it up throws during the start.
  scene->screens.popups.manager->Providers().erase(ui::QuellbayPopups::ChestSlots);
  EXPECT_THROW(scene->Start(), platform::KeyNotFoundException);
  // Ends the scene within the test. A handler left behind by the failed construction would be
  // called here on an object that no longer exists; reaching the end of the test is the check.
  engine::Object::DestroyImmediate(&scene->scene->gameObject());
}

}  // namespace
}  // namespace game::features::chests::testing

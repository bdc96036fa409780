// The main screen after the first duel wins: the guide's two pages after
// the first win, and after the second the pointer to the tutorial chest or
// to the duel button that records the chest step.
#include <gtest/gtest.h>

#include "game/features/cards/boosters/boosters_slots_view_controller.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/machine/activation_strategies_priority_manager.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/tutorial/lessons/hints_after_duels.h"
#include "game/tutorial/tests/duel_lesson_test_support.h"

namespace game::tutorial::testing {
namespace {

// Loaded as ForceOpenChestId and given to PutChest as a storage id. The other ids in these tests,
// 5 and 6, are chests that must not be taken for it.
constexpr int16_t kTutorialChest = 9;

class HintsAfterDuels : public DuelLessonTest {
 protected:
  void SetUp() override {
    DuelLessonTest::SetUp();
    // With these values one win is the case for the first hint and two wins are the case for the
    // second.
    LoadCounts({{"DuelFirstWinHint", Value(1)}, {"DuelNumberAfterChestTutorialStarts", Value(2)},
                {"ForceOpenChestId", Value(kTutorialChest)}});
    // Takes a copy of the steps sent at the moment the duel starts. A step found in that copy was
    // sent before the start, which a look at the calls after the press could not tell.
    hub->OnMainDuelsButtonPressed += [this] {
      ++duelsStarted;
      stepsWhenDuelStarted = StepsSent();
    };
    scene.RespondTutorialStep(4);
  }
  void TearDown() override {
    Drop(duel1);
    Drop(duel2);
    DuelLessonTest::TearDown();
  }

  // As the installer does: the first-win watcher only for a session that
  // began without a win.
  void AddDuel1() {
    // The condition is evaluated on this call, so a test of a session that began with a win has to
    // set the wins before AddDuel1.
    if (player_state::Duel1CompletedTmpFlagSetupStrategy::AddCondition(scene.Tutorial()))
      watcher = std::make_unique<player_state::Duel1CompletedTmpFlagSetupStrategy>(Model());
    auto companion = std::make_shared<ReadyToFishingStateTutorialHintAfterDuel1Strategy>(localisation, toolkit->guide, toolkit->lock,
                                                                                          toolkit->shadow, Model());
    auto factory = std::make_shared<MakingFactory<HintsAfterDuel1StatesConfigurator>>(
        [this, companion] { return std::make_shared<HintsAfterDuel1StatesConfigurator>(scene.machine, companion); });
    duel1 = std::make_shared<HintsAfterDuel1ActivationStrategy>(scene.priorityManager, factory, Model(), duelFlow, *balancing);
    duel1->Init();
  }
  void AddDuel2() {
    auto companion = std::make_shared<ReadyToFishingStateTutorialHintAfterDuel2Strategy>(
        ReadyToFishingStateTutorialHintAfterDuel2Strategy::Scene{hub, boostersSlots, duel, chestSlots, scene.chests, fly, nullptr},
        Overlays(), localisation, balancing, scene.host, Model());
    auto chestPopup = std::make_shared<HintsAfterDuel2ChestPopupStateStrategy>(Overlays(), chestScene);
    auto factory = std::make_shared<MakingFactory<HintsAfterDuel2StatesConfigurator>>([this, companion, chestPopup] {
      return std::make_shared<HintsAfterDuel2StatesConfigurator>(scene.machine, companion, chestPopup);
    });
    duel2 = std::make_shared<HintsAfterDuel2ActivationStrategy>(Model(), factory, balancing);
    duel2->Init();
  }
  // A duel won, back on the main screen; the arbiter decides at the end of
  // the frame.
  void WinDuel(int32_t won) {
    SetDuelsWon(won);
    scene.engine.Step();
  }
  // Empty when the guide is hidden or has no text object. The test tables give each text as its
  // key in angle brackets, so the expected strings name localisation keys and not wording.
  std::string GuideText() const { return toolkit->GuideShown() && toolkit->guide->_text ? toolkit->guide->_text->text() : ""; }
  void TapOutside() { TutorialToolkit::Tap({1200, 900}); }

  std::shared_ptr<FakeChestPopupCloseLock> chestScene = std::make_shared<FakeChestPopupCloseLock>();
  // Holds the non-owning pointer from Model(). As a member of the derived fixture it is destroyed
  // before the inherited scene that pointer refers to.
  std::unique_ptr<player_state::Duel1CompletedTmpFlagSetupStrategy> watcher;
  std::shared_ptr<HintsAfterDuel1ActivationStrategy> duel1;
  std::shared_ptr<HintsAfterDuel2ActivationStrategy> duel2;
  int duelsStarted = 0;
  std::vector<std::string> stepsWhenDuelStarted;
};

TEST_F(HintsAfterDuels, ALostFirstDuelShowsNeitherHint) {
  AddDuel1();
  AddDuel2();
  scene.Advance(S::ReadyToFishing);
  // Zero wins stands for the lost duel. The frames after it give a late decision time to show up.
  WinDuel(0);
  scene.engine.Step(5);
  EXPECT_FALSE(duel1->OverrideAdded().Value());
  EXPECT_FALSE(duel2->OverrideAdded().Value());
  EXPECT_FALSE(toolkit->GuideShown());
  ExpectClear();
}

TEST_F(HintsAfterDuels, TheFirstWinGivesTwoPagesWithTheLockFrozenAndTheSecondTapEndsTheOverride) {
  AddDuel1();
  scene.Advance(S::ReadyToFishing);
  WinDuel(1);
  ASSERT_TRUE(duel1->OverrideAdded().Value());
  EXPECT_EQ(GuideText(), "<TutorialBeatOpponent>");
  EXPECT_TRUE(toolkit->ShadowShown());
  // While the guide talks the lock is frozen, so this call has no effect.
  toolkit->lock->Deactivate();
  EXPECT_TRUE(toolkit->lock->IsActive()) << "another lesson cannot lift the lock while the guide talks";

  TapOutside();
  EXPECT_EQ(GuideText(), "<UpgradeLureToLevelUp>");
  TapOutside();
  EXPECT_FALSE(toolkit->GuideShown());
  // The second tap clears the flag and ends the override within the tap; no frame is stepped in
  // between.
  EXPECT_FALSE(scene.Tutorial().Duel1CompletedTmpFlag.Value());
  EXPECT_FALSE(duel1->OverrideAdded().Value());
  ExpectClear();
  // ExpectClear found the lock off, so it can be switched on here only if it is no longer frozen.
  toolkit->lock->Activate();
  EXPECT_TRUE(toolkit->lock->IsActive()) << "the lock is no longer frozen";
}

TEST_F(HintsAfterDuels, LeavingTheMainScreenWhileTheGuideTalksUnfreezesTheLockAndTheNextEntryStartsFromPageOne) {
  AddDuel1();
  scene.Advance(S::ReadyToFishing);
  WinDuel(1);
  TapOutside();
  ASSERT_EQ(GuideText(), "<UpgradeLureToLevelUp>");

  // Opening a screen leaves the main screen on page two, before the tap that would finish the
  // hint.
  scene.machine->OpenScreen(S::ReadyToFishing);
  EXPECT_FALSE(toolkit->GuideShown());
  ExpectClear();
  toolkit->lock->Activate();
  EXPECT_TRUE(toolkit->lock->IsActive()) << "the lock is no longer frozen";
  toolkit->lock->Deactivate();
  // The flag is still set because the last page was not tapped away. That is why closing the
  // screen brings the guide back, from its first page and not the one it was left on.
  EXPECT_TRUE(scene.Tutorial().Duel1CompletedTmpFlag.Value());

  scene.machine->CloseScreen();
  EXPECT_EQ(GuideText(), "<TutorialBeatOpponent>");
}

TEST_F(HintsAfterDuels, ASessionThatBeganAfterAWinHasNoFirstWinHint) {
  // The win is set before AddDuel1, so the watcher's condition already fails and nothing raises
  // the flag later.
  SetDuelsWon(1);
  AddDuel1();
  EXPECT_FALSE(watcher) << "no first-win watcher in this session";
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step();
  EXPECT_FALSE(scene.Tutorial().Duel1CompletedTmpFlag.Value());
  EXPECT_FALSE(duel1->OverrideAdded().Value());
  EXPECT_FALSE(toolkit->GuideShown());
}

TEST_F(HintsAfterDuels, TheSecondWinsHintWaitsForFlightsToEndThenTwoFrames) {
  SetDuelsWon(2);
  AddDuel2();
  fly->active.SetValue(true);
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step(10);
  EXPECT_EQ(toolkit->HintAt(*DuelButton()), "") << "a chest is still flying";
  fly->active.SetValue(false);
  // The wait starts counting when the flight ends, not on entry: the ten frames before do not
  // count. Two more frames still show nothing, and the third shows the hint.
  scene.engine.Step(2);
  EXPECT_EQ(toolkit->HintAt(*DuelButton()), "");
  scene.engine.Step();
  EXPECT_EQ(toolkit->HintAt(*DuelButton()), "<WinADuel>");
}

TEST_F(HintsAfterDuels, TheTutorialChestInASlotIsPointedAtAndAPressClearsTheHintButKeepsTheArrow) {
  SetDuelsWon(2);
  PutChest(1, player_state::ChestState::Waiting, 5);
  PutChest(2, player_state::ChestState::Waiting, 6);
  // All three chests are waiting, so what singles out entry 3 is its storage id and not its state
  // or position.
  PutChest(3, player_state::ChestState::Waiting, kTutorialChest);
  AddDuel2();
  scene.Advance(S::ReadyToFishing);
  // Nothing is flying, so three frames are enough for the hint to appear.
  scene.engine.Step(3);
  const auto& slot = *chestSlots->GetController(3)->RectTransform();
  EXPECT_TRUE(toolkit->ArrowAt(slot));
  EXPECT_EQ(toolkit->HintAt(slot), "<TutorialOpenChest>");
  EXPECT_EQ(toolkit->lock->HoleCount(), 1);
  EXPECT_FALSE(toolkit->ArrowAt(*chestSlots->GetController(1)->RectTransform()));

  // The press takes away the hint and the hole, while the arrow and the active lock remain. No
  // step is sent on this path.
  chestSlots->OnSlotPressed(3);
  EXPECT_EQ(toolkit->HintAt(slot), "");
  EXPECT_EQ(toolkit->lock->HoleCount(), 0);
  EXPECT_TRUE(toolkit->ArrowAt(slot));
  EXPECT_TRUE(toolkit->lock->IsActive());
  EXPECT_TRUE(StepsSent().empty());
}

TEST_F(HintsAfterDuels, WithoutTheTutorialChestInATimedSlotTheDuelButtonRecordsTheChestStepThenStartsTheDuel) {
  struct Case {
    const char* name;
    size_t entry;
    int16_t storageId;
  };
  // The last row puts the right storage id into entry 0, the accumulative chest. It must be
  // treated like having no tutorial chest at all, so the pointer goes to the duel button.
  for (const auto& c : {Case{"no chest", 0, 0}, Case{"another chest", 2, 5},
                        Case{"the tutorial chest as the accumulative one", 0, kTutorialChest}}) {
    SCOPED_TRACE(c.name);
    scene.chests->chests.assign(5, nullptr);
    // A storage id of 0 means that the row puts no chest anywhere.
    if (c.storageId) PutChest(c.entry, player_state::ChestState::Waiting, c.storageId);
    scene.RespondTutorialStep(4);
    SetDuelsWon(2);
    duelsStarted = 0;
    // Cleared so that StepsSent sees just this row's calls. The copy of the steps needs no reset,
    // as each duel start overwrites it.
    scene.network->calls.clear();
    AddDuel2();
    scene.Advance(S::ReadyToFishing);
    scene.engine.Step(3);
    EXPECT_EQ(toolkit->HintAt(*DuelButton()), "<WinADuel>");
    EXPECT_TRUE(toolkit->ArrowAt(*DuelButton()));

    PressDuelButton();
    EXPECT_EQ(duelsStarted, 1);
    EXPECT_EQ(stepsWhenDuelStarted, (std::vector<std::string>{"CompleteTutorialSteps OpenChest"}));
    EXPECT_EQ(toolkit->HintAt(*DuelButton()), "");
    EXPECT_FALSE(duel2->OverrideAdded().Value()) << "the recorded step ends the override";
    // The shadow gets a second of game time to go away before it is checked.
    Seconds(1);
    EXPECT_FALSE(toolkit->ShadowShown());
    // Leaves the main screen so that the next row enters it afresh. The lines after it drop the
    // lesson, open the lock and make the duel button pressable again, since the toolkit and the
    // hub are shared by all rows.
    scene.Advance(S::BaitThrowingMiniGame);
    Drop(duel2);
    toolkit->lock->RemoveHolesAndDeactivate();
    hub->_duelsButton->SetInteractable(true);
  }
}

TEST_F(HintsAfterDuels, LeavingTheMainScreenWhileTheSecondHintWaitsShowsNothingLater) {
  SetDuelsWon(2);
  AddDuel2();
  fly->active.SetValue(true);
  scene.Advance(S::ReadyToFishing);
  scene.engine.Step();
  scene.machine->OpenScreen(S::ReadyToFishing);
  fly->active.SetValue(false);
  // Five frames are more than the three the hint needs after a flight, so a wait that had outlived
  // the screen would show it by now.
  scene.engine.Step(5);
  EXPECT_EQ(toolkit->HintAt(*DuelButton()), "");
  ExpectClear();
  // With the hint gone the press must start the duel without recording the chest step.
  PressDuelButton();
  EXPECT_EQ(duelsStarted, 1) << "the duel button keeps its own action";
  EXPECT_TRUE(StepsSent().empty());
}

}  // namespace
}  // namespace game::tutorial::testing

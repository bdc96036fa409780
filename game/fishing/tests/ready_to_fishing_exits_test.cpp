// The hub's state leaving: its exit, the scene's unloading, the rod selector
// and a retry into the shop; the duels' interface in the hub's place and the
// hub's own mechanics (the fixture: ready_to_fishing_fixture.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/fishing/tests/ready_to_fishing_fixture.h"

namespace game::fishing::testing::ready_to_fishing {
namespace {

TEST_F(Hub, ExitPutsTheHubAwayInOrder) {
  LoadRod();
  Enter();
  struct ChestHint final : ui::BaseViewController {
    Log* log = nullptr;
    void Hide(bool skipAnimation) override { log->push_back(skipAnimation ? "ChestHint.HideAtOnce" : "ChestHint.Hide"); }
  };
  auto chestHint = platform::engine::GameObject::Create("ChestHint")->AddComponent<ChestHint>();
  chestHint->log = &log;
  openPopups->binding.push_back({chestHint, ui::QuellbayPopups::ChestPositioned});
  log.clear();
  strategy->Exit();
  EXPECT_EQ(log, (Log{"Animator unlocked", "Interface.Deactivate", "ForceHidePopup", "ChestHint.Hide"}));
  log.clear();
  gameInterface->OnStartFishingButtonPressed();
  questData->status.SetValue(si::QuestEventStatus::Completed);
  EXPECT_EQ(log, Log{});
}

TEST_F(Hub, TheSceneUnloadingTakesTheHandlersOff) {
  LoadRod();
  Enter();
  appEvents->TriggerLocationSceneUnloadingStart();
  log.clear();
  gameInterface->OnStartFishingButtonPressed();
  gameInterface->OnMainDuelsButtonPressed();
  lures->Lure.SetValue(player_state::testing::MakeLureCard(0, 0));
  rodSelector->WriteState().SetValue({true, true});
  EXPECT_EQ(log, Log{});
}

TEST_F(Hub, TheRodSelectorSwapsTheHubForTheSelector) {
  LoadRod();
  Enter();
  log.clear();
  rodSelector->WriteState().SetValue({true, true});
  EXPECT_EQ(log, (Log{"FeatureRod on", "InterfaceActive off"}));
  EXPECT_FALSE(chestSlots->Shown);
  rodSelector->WriteState().SetValue({false, true});
  EXPECT_TRUE(chestSlots->Shown);
  EXPECT_EQ(bar->AvatarType, ui::AvatarTypes::Default);
}

// The hub in the real machine: a retry with a shop category set starts the
// mini-game, and the shop request queued behind it is handled there, so the
// shop opens from the mini-game with its origin unknown.
TEST_F(Hub, ARetryWithAShopCategoryOpensTheShopFromTheMiniGame) {
  RecordedRound round;
  auto machine = std::make_shared<sm::FishingGameStateMachine>();
  auto configurator = std::make_shared<FishingGameStatesConfigurator>(
      machine, strategy, round.casting, round.baitThrowing, round.analytics, round.waiting, round.biting, round.pulling,
      round.successful, round.unsuccessful, round.pullUp, round.interrupt, round.initial, round.shop, round.preFishing);
  LoadRod();
  fishingState->RetryIsActive = true;
  shopModel->Category = {Category::Packs};
  machine->StartGame();
  round.initial->Last().ExitState();
  round.preFishing->Last().ExitState();
  engine.Step(2);
  EXPECT_EQ(machine->State(), S::Shop);
  EXPECT_EQ(round.log, (Log{"Initial.Start", "Initial.Exit", "PreFishingCeremonies.Start", "PreFishingCeremonies.Exit",
                            "BaitThrowing.Start",
                            "BaitThrowingAnalytics.Start", "BaitThrowing.Exit", "BaitThrowingAnalytics.Exit",
                            "Shop.Start from Initial"}));
  EXPECT_FALSE(Logged("SetupHook"));
}

TEST(HubDuelCompanion, TheDuelsInterfaceTakesTheHubsPlace) {
  Log log;
  struct LoggingDuelInterface final : si::IDuelInterfaceController {
    explicit LoggingDuelInterface(Log& log) : log(log) {}
    void ShowLureCards() override { log.push_back("ShowLureCards"); }
    void HideLureCards() override { log.push_back("HideLureCards"); }
    void UnlockSurrenderActiveness() override { log.push_back("UnlockSurrender"); }
    void HideSurrenderButton() override { log.push_back("HideSurrender"); }
    void LockSurrenderActivenessInCurrentState() override { log.push_back("LockSurrender"); }
    Log& log;
  };
  auto object = platform::engine::GameObject::Create("Bar");
  object->AddComponent<platform::engine::RectTransform>();
  auto gameInterface = game::fishing::testing::MakeHub();
  auto chestSlots = std::make_shared<si::ChestsSlotsViewController>();
  chestSlots->Shown = true;
  ReadyToFishingDuelStateStrategy duel(std::make_shared<LoggingDuelInterface>(log),
                                       object->AddComponent<ui::ResourcesModelViewController>(), gameInterface, chestSlots);
  duel.Entry();
  EXPECT_FALSE(chestSlots->Shown);
  EXPECT_FALSE(game::fishing::testing::Shown(*gameInterface->ExtendedPart));
  duel.Exit();
  EXPECT_EQ(log, (Log{"ShowLureCards", "UnlockSurrender", "HideLureCards", "HideSurrender", "LockSurrender"}));
}

TEST(HubMechanics, TheRodIsSetUpFromTheLastRodThatLoaded) {
  Log log;
  auto provider = std::make_shared<game::fishing::testing::TestRodProvider>();
  auto object = platform::engine::GameObject::Create("Camera");
  auto camera = object->AddComponent<CameraAnimatorController>();
  camera->_animator = object->AddComponent<platform::ui::Animator>();
  camera->_animator->AddState("Start");
  camera->_animator->AddState(CameraAnimatorController::Idle);
  camera->_animator->AddTransition("Start", CameraAnimatorController::Idle, CameraAnimatorController::Idle);
  auto idle = camera->_animator->OnStateEnter.Add([&](int32_t state) {
    if (state == CameraAnimatorController::IdleInt) log.push_back("Camera.Idle");
  });
  ReadyToFishingRodSetup rodSetup(camera, std::make_shared<ResetRecordingMechanics>(),
                                  std::make_shared<game::fishing::testing::StillRodMoveStrategy>(), provider);
  ReadyToFishingHookSetup hookSetup(provider);
  rodSetup.SetupRod();
  hookSetup.SetupHook();
  EXPECT_EQ(log, Log{});

  provider->Rod.SetValue(std::make_shared<FakeRod>(log, "first"));
  provider->Rod.SetValue(nullptr);
  rodSetup.SetupRod();
  EXPECT_EQ(log, (Log{"Line.Initialize", "Line.EndsAtHook", "Line.NoStomach", "Idle", "RotateToIdentityPosition",
                      "MoveToZeroLocation", "Animator on", "Animator locked", "Camera.Idle", "Deform 0"}));
  log.clear();
  hookSetup.SetupHook();
  EXPECT_EQ(log, Log{});
  provider->Rod.SetValue(std::make_shared<FakeRod>(log, "second"));
  hookSetup.SetupHook();
  EXPECT_EQ(log, (Log{"FollowLastRing", "LureShown", "ResetLureRotation", "TrackNothing"}));
  idle->Dispose();
}

TEST(HubMechanics, TheHubInterfaceShowsAndHidesAsAWhole) {
  auto object = platform::engine::GameObject::Create("Bar");
  object->AddComponent<platform::engine::RectTransform>();
  auto bar = object->AddComponent<ui::ResourcesModelViewController>();
  auto gameInterface = game::fishing::testing::MakeHub();
  auto chestSlots = std::make_shared<si::ChestsSlotsViewController>();
  ReadyToFishingInterfaceShowMechanics mechanics(bar, gameInterface, chestSlots, std::make_shared<OpenPopups>());
  mechanics.Activate();
  EXPECT_EQ(bar->AvatarType, ui::AvatarTypes::Default);
  EXPECT_TRUE(bar->PlusButtonsOn);
  EXPECT_TRUE(bar->PlayerInfo().GetProgressBar().Automatic);
  EXPECT_TRUE(gameInterface->gameObject().activeSelf());
  EXPECT_TRUE(game::fishing::testing::Shown(*gameInterface->StartFishingButton));
  EXPECT_TRUE(chestSlots->Shown);
  mechanics.Deactivate();
  EXPECT_FALSE(bar->PlayerInfo().GetProgressBar().Automatic);
  EXPECT_FALSE(gameInterface->gameObject().activeSelf());
  EXPECT_FALSE(game::fishing::testing::Shown(*gameInterface->ExtendedPart));
  EXPECT_FALSE(game::fishing::testing::Shown(*gameInterface->StartFishingButton));
  EXPECT_FALSE(chestSlots->Shown);
}

}  // namespace
}  // namespace game::fishing::testing::ready_to_fishing

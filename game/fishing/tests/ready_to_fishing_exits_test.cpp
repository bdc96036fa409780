// The hub's state leaving: its exit, the scene's unloading, the rod selector
// and a retry into the shop (the fixture: ready_to_fishing_fixture.h).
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
  // An event to claim no longer reaches the hub once it has gone.
  questData->EndWithRewardWaiting();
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
  EXPECT_EQ(bar->CurrentAvatarType(), ui::AvatarTypes::Default);
  EXPECT_TRUE(bar->_avatars[0].Root->activeSelf());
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

}  // namespace
}  // namespace game::fishing::testing::ready_to_fishing

// The whole start-up to the Play button against the local server: the flow
// model, the strategy and every real step, the start-up data fetch and the
// sign-in over the real protocol stack, with the later subsystems' recording
// stand-ins writing one call log. The frame driver runs every frame; the
// server's request log tells what was sent. The start-ups with the real
// balancing are in startup_flow_real_balancing_end_to_end_test.cpp.
#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "game/startup/game_session.h"
#include "game/startup/hard_reloading_system.h"
#include "game/startup/loading_screen.h"
#include "game/startup/startup_flow_model.h"
#include "game/startup/testing/recording_screens.h"
#include "game/ui/page_data.h"
#include "tests/startup_flow_fixture.h"

namespace EndToEnd {
namespace {

namespace net = game::networking;
namespace gs = game::startup;
namespace PS = game::player_state;

TEST_F(StartupFlowEndToEnd, AFreshInstallReachesPlayAfterExactlySignInAndStartup) {
  networkState_->SetLastPingDuration(0);  // a loopback ping
  log_->Hold(kLocationLoad);
  Start();
  PumpUntil([&] { return Called(kLocationLoad); });
  EXPECT_EQ(Received(), (std::vector<Code>{Code::Authenticate, Code::Startup}));
  // After the last hand-over of the server data, before the location.
  EXPECT_LT(AtPrefix("AdvertisementLimitService.UpdateWatchedShopItems"), At("Play offered"));
  EXPECT_LT(At("Play offered"), At(kLocationLoad));
  EXPECT_EQ(project_->data->Hint().Value(), "Entering the location");
  EXPECT_TRUE(project_->view->PlayButton().Visible);

  log_->Release(kLocationLoad);
  PumpUntil([&] { return gs::IProgressStateExtension::Completed(*project_->data->TotalProgress()); });
  const Strings milestones = {"OnAssetCatalogInited", "OnAuthorized",        "OnStorageSynced", "OnInventorySynced",
                              "OnBaseDataGot",        "OnAdditionalDataGot", "OnGameEntered"};
  Strings inB = Milestones();
  // Chain A's one milestone may come anywhere before the finale's.
  inB.erase(std::remove(inB.begin(), inB.end(), "OnAssetCatalogInited"), inB.end());
  EXPECT_EQ(inB, Strings(milestones.begin() + 1, milestones.end()));
  EXPECT_LT(At("OnAssetCatalogInited"), At("OnGameEntered"));
  // The reply reached the feature services: the ads, no quest event and no duel, since a new player has
  // none under way; nor a championship or its reward: the first of each is created once the game is entered.
  for (const char* call : {"QuestEventsModel.Initialize", "AdvertisementLimitService.Initialise ads",
                           "DuelManager.FetchLastDuelInfoAsync"})
    EXPECT_TRUE(Called(call)) << call;
  for (const std::string& call : log_->Calls) {
    EXPECT_NE(call.rfind("ChampionshipRewardsSystem.SetAvailableReward", 0), 0u) << call;
    EXPECT_NE(call.rfind("ChampionshipStartSystem.StartChampionship", 0), 0u) << call;
  }
  EXPECT_EQ(Received().size(), 2u);
  EXPECT_FALSE(project_->model->FailureLine());
  EXPECT_TRUE(unhandled_.empty());
}

TEST_F(StartupFlowEndToEnd, PlayBeforeTheWholeStartupSwitchesToTheTotalAndEntersOnce) {
  log_->Hold(kLocationLoad);
  Start();
  PumpUntil([&] { return Called(kLocationLoad); });
  ASSERT_TRUE(project_->view->PlayButton().Press());
  EXPECT_FALSE(project_->view->PlayButton().Press());
  engine_.Step(1);
  EXPECT_EQ(project_->view->ProgressLabel(),
            gs::LoadingViewController::ProgressText("Entering the location", project_->data->TotalProgress()->Progress()));
  EXPECT_FALSE(Called("OnFinishStartupFlow"));

  log_->Release(kLocationLoad);
  PumpUntil([&] { return Called("OnFinishStartupFlow"); });
  engine_.Step(3);
  EXPECT_EQ(std::count(log_->Calls.begin(), log_->Calls.end(), "OnFinishStartupFlow"), 1);
  EXPECT_EQ(project_->screens->Layer->ActivePageType().Value(), game::ui::ScreenPageType::MainGame);
  EXPECT_FALSE(project_->view->Visible());
}

TEST_F(StartupFlowEndToEnd, AFailedStartupInvalidatesTheSessionReloadsAndTheNextStartSucceeds) {
  Api().FailWith(Code::Startup, CustomErrorCode::StartupFailed);
  Start();
  PumpUntil([&] { return !reloadPort_->Loaded.empty(); });
  EXPECT_EQ(Session().State, gs::GameSessionState::Failed);
  try {
    std::rethrow_exception(Session().LastFatalException);
  } catch (const Orvendal::Protocol::CustomOperations::OperationException<>& e) {
    EXPECT_EQ(e.ErrorCode(), std::optional<int16_t>(static_cast<int16_t>(CustomErrorCode::StartupFailed)));
  }
  EXPECT_EQ(reloadPort_->Disposed, 1);
  EXPECT_EQ(reloadPort_->Loaded, Strings{std::string(gs::HardReloadingSystem::StartupSceneName)});
  EXPECT_FALSE(Called("OnStorageSynced"));
  // Counted at the start, then wiped with every preference by a new user's sign-in.
  const int32_t reloads = gs::ReloadCounter().ReloadCount();

  Start();
  PumpUntil([&] { return Called("OnGameEntered"); });
  EXPECT_EQ(gs::ReloadCounter().ReloadCount(), reloads + 1);
  EXPECT_NE(Session().State, gs::GameSessionState::Failed);
  EXPECT_EQ(Received(), (std::vector<Code>{Code::Authenticate, Code::Startup, Code::Authenticate, Code::Startup}));
}

TEST_F(StartupFlowEndToEnd, WithoutNetworkTheStartWaitsInTheBaseStepAndGoesOnInTheFirstFrameItHolds) {
  networkState_->SetInternetReachableState(false);
  Start();
  engine_.Step(5, 0.0f);
  const auto base = StepProgress("StartupBaseInitStep");
  ASSERT_TRUE(base);
  EXPECT_EQ(base->State().Value(), gs::ProgressStates::InProgress);
  EXPECT_FALSE(Called("IntegratedService.Initialise"));

  networkState_->SetInternetReachableState(true);
  networkState_->SetLastPingDuration(-1);  // a failed ping
  engine_.Step(5, 0.0f);
  EXPECT_EQ(base->State().Value(), gs::ProgressStates::InProgress);
  EXPECT_EQ(Received(), std::vector<Code>{});

  networkState_->SetLastPingDuration(1);
  engine_.Step(1, 0.0f);
  EXPECT_EQ(base->State().Value(), gs::ProgressStates::Completed);
  PumpUntil([&] { return Called("OnGameEntered"); });
}

TEST_F(StartupFlowEndToEnd, AFailedDynamicAssetPreloadOffersPlayButNeverEntersTheLocation) {
  log_->Fail("BoosterSpriteProvider.Preload", "no booster sprites");
  log_->Hold("QuestEventsSpriteProvider.Preload");
  Start();
  PumpUntil([&] { return Called("Play offered"); });
  EXPECT_FALSE(project_->model->FailureLine());  // the other preloads are still awaited
  for (const char* preload : {"ItemSpriteProvider.Preload", "StarProgressSpriteProvider.Preload", "AudioObjectProvider.Preload"})
    EXPECT_TRUE(Called(preload)) << preload;

  log_->Release("QuestEventsSpriteProvider.Preload");
  PumpUntil([&] { return project_->model->FailureLine().has_value(); });
  EXPECT_EQ(*project_->model->FailureLine(), "Unhandled error in start-up step PreloadDynamicAssetsStep: no booster sprites");
  EXPECT_EQ(Errors(), Strings{*project_->model->FailureLine()});
  engine_.Step(3);
  EXPECT_FALSE(Called(kLocationLoad));
  EXPECT_FALSE(Called("OnGameEntered"));
  EXPECT_TRUE(project_->view->PlayButton().Visible);
  EXPECT_NE(Session().State, gs::GameSessionState::Failed);
}

TEST_F(StartupFlowEndToEnd, ARecordNeverFilledStopsTheStorageSyncAndReloads) {
  Start(true);
  PumpUntil([&] { return !reloadPort_->Loaded.empty(); });
  EXPECT_EQ(Session().State, gs::GameSessionState::Failed);
  try {
    std::rethrow_exception(Session().LastFatalException);
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "All startup data is not valid");
  }
  EXPECT_FALSE(Called("OnStorageSynced"));
  EXPECT_FALSE(Called("GameBalancingSetupModel.SetupAbTestData Main"));
}

TEST_F(StartupFlowEndToEnd, PurchasesMissingFromTheReplyAreReportedAndTheStartGoesOn) {
  const struct {
    LocalServer::PurchasesInReply purchases;
    const char* error;  // null: none
    bool updated;
  } cases[] = {{LocalServer::PurchasesInReply::Absent, "_allStartupData.PurchasedItems is null", false},
               {LocalServer::PurchasesInReply::Empty, "_allStartupData.PurchasedItems count is 0", true}};
  for (const auto& c : cases) {
    log_->Calls.clear();
    engineLog_->Clear();
    Api().SetPurchases(c.purchases);
    Start();
    PumpUntil([&] { return Called("OnGameEntered"); });
    EXPECT_EQ(Errors(), Strings{c.error});
    EXPECT_EQ(Called("AdvertisementLimitService.UpdateWatchedShopItems 0"), c.updated) << c.error;
  }
}

}  // namespace
}  // namespace EndToEnd

/*
 * Checks what the app loading configurator reports while the game starts: numbered loadings,
 * one-time milestones, the first fishing state and storage branch changes. A test raises
 * application events before or after BuildAppLoading and compares the lines from Take, which hands
 * over those gathered since the last call. Restart plays a new application start on the same
 * preferences, so the loading number carries over.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/analytics/app_loading/app_loading_analytics_configurator.h"
#include "game/analytics/tests/configurator_rig.h"
#include "game/services/balancing/ab_test_data.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/time.h"
#include "platform/storage/memory_preferences.h"

namespace game::analytics {
namespace {

using configurator_testing::Lines;

class AppLoadingConfiguratorTest : public configurator_testing::ConfiguratorRig {
 protected:
  // The default of -1 tells a number never stored from a stored 0.
  int LoadingId() const { return preferences->GetInt(AppLoadingAnalyticsConfigurator::LoadingIdKey, -1); }
  void SetBranch(const std::string& name) { balancing->ABTestData->StorageBranchName().SetValue(name); }
};

// The number is stored when a loading ends: the first run reports 0 and leaves 1, the second
// reports 1 and leaves 2.
TEST_F(AppLoadingConfiguratorTest, EachLoadingIsNumberedFromZeroAndCountsCompletedLoadings) {
  BuildAppLoading();
  appEvents->GameLoading.Start();
  // Lets real time pass, so the reported seconds are clearly not zero.
  engine.Step(30);
  appEvents->GameLoading.End();
  // Seconds of real time since the application started, when the loading ended.
  std::ostringstream seconds;
  // Read with no engine step since the loading ended, because the text must match the report digit
  // for digit.
  seconds << static_cast<float>(platform::engine::Time::realtimeSinceStartup());
  EXPECT_GT(platform::engine::Time::realtimeSinceStartup(), 0.4);
  EXPECT_EQ(Take(), (Lines{"tc_loadingStarted 0 Startup", "tc_loadingCompleted 0 Startup " + seconds.str() + "s"}));
  EXPECT_EQ(LoadingId(), 1);
  EXPECT_GE(preferences->SaveCount(), 1);

  Restart();
  BuildAppLoading();
  appEvents->GameLoading.Start();
  appEvents->GameLoading.End();
  const Lines second = Take();
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0], "tc_loadingStarted 1 Startup");
  // Only the beginning is compared, as the seconds of the second run are not worked out here.
  EXPECT_EQ(second[1].rfind("tc_loadingCompleted 1 Startup", 0), 0u) << second[1];
  EXPECT_EQ(LoadingId(), 2);
}

TEST_F(AppLoadingConfiguratorTest, ALoadingThatNeverEndsKeepsItsNumberForTheNextStart) {
  BuildAppLoading();
  appEvents->GameLoading.Start();
  EXPECT_EQ(Take(), Lines{"tc_loadingStarted 0 Startup"});
  // Starting stores nothing, so the next start reports 0 again.
  EXPECT_EQ(LoadingId(), -1);

  Restart();
  BuildAppLoading();
  appEvents->GameLoading.Start();
  EXPECT_EQ(Take(), Lines{"tc_loadingStarted 0 Startup"});
}

// Events raised while nobody listens are remembered, and the constructor reports them in its own
// order: game_entered was raised second but comes after the sync milestones, and the loading
// start, raised first, comes after them all.
TEST_F(AppLoadingConfiguratorTest, MilestonesThatCameFirstAreReportedAtConstructionInTableOrder) {
  // Raised in another order than the table's.
  appEvents->GameLoading.Start();
  appEvents->OnGameEntered.Trigger();
  appEvents->InitCardSystem.Start();
  appEvents->OnAdditionalDataGot.Trigger();
  appEvents->OnStorageSynced.Trigger();
  appEvents->OnAssetCatalogInited.Trigger();
  appEvents->OnBaseDataGot.Trigger();
  appEvents->InitCardSystem.End();
  appEvents->OnInventorySynced.Trigger();
  BuildAppLoading();
  // Storage sync yields two lines, its own and the sdk one.
  EXPECT_EQ(Take(), (Lines{"storage_sync", "sdk synced property", "inventory_sync", "base_data_sync", "other_data_sync",
                           "addressables_init", "game_entered", "tc_loadingStarted 0 Startup", "init_card_system_start",
                           "init_card_system_end"}));
}

// The second pass raises the same five events and must add no line.
TEST_F(AppLoadingConfiguratorTest, EachMilestoneAndPhaseEndIsReportedOnceThoughRaisedAgain) {
  BuildAppLoading();
  for (int pass = 0; pass < 2; ++pass) {
    appEvents->OnStorageSynced.Trigger();
    appEvents->OnBaseDataGot.Trigger();
    appEvents->OnGameEntered.Trigger();
    appEvents->InitCardSystem.Start();
    appEvents->InitCardSystem.End();
  }
  EXPECT_EQ(Take(), (Lines{"storage_sync", "sdk synced property", "base_data_sync", "game_entered",
                           "init_card_system_start", "init_card_system_end"}));
}

// The same trigger is reported before OnFinishStartupFlow and ignored after it.
TEST_F(AppLoadingConfiguratorTest, TheFirstFishingStateIsReportedOnlyBeforePlay) {
  BuildAppLoading();
  appEvents->TriggerInitialStateEntered();
  EXPECT_EQ(Take(), Lines{"ui_gameEntered"});
  appEvents->OnFinishStartupFlow.Trigger();
  appEvents->TriggerInitialStateEntered();
  EXPECT_TRUE(Take().empty());
}

// The end of the startup flow must count even when it came before the configurator existed.
TEST_F(AppLoadingConfiguratorTest, PlayPressedBeforeConstructionLeavesNoFirstStateReport) {
  appEvents->OnFinishStartupFlow.Trigger();
  BuildAppLoading();
  appEvents->TriggerInitialStateEntered();
  EXPECT_TRUE(Take().empty());
}

TEST_F(AppLoadingConfiguratorTest, OnlyChangesOfTheStorageBranchBeforePlayAreReported) {
  // Set before construction, so it is the starting value and not a change.
  SetBranch("7_blue");
  BuildAppLoading();
  EXPECT_TRUE(Take().empty());
  SetBranch("7_blue");
  EXPECT_TRUE(Take().empty());
  SetBranch("8_green");
  // The name is split at the underscore: 8 goes into the property's name and green becomes its
  // value.
  EXPECT_EQ(Take(), Lines{"branch storage_branch_8=green"});
  appEvents->OnFinishStartupFlow.Trigger();
  SetBranch("9_red");
  EXPECT_TRUE(Take().empty());
}

// The startup flow is finished last, so that the silence of the earlier events comes from the
// configurator being gone and not from play having begun.
TEST_F(AppLoadingConfiguratorTest, NothingIsReportedOnceTheConfiguratorIsGone) {
  BuildAppLoading();
  DestroyConfigurators();
  appEvents->OnStorageSynced.Trigger();
  appEvents->GameLoading.Start();
  appEvents->TriggerInitialStateEntered();
  SetBranch("8_green");
  appEvents->OnFinishStartupFlow.Trigger();
  EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace game::analytics

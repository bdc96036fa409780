/*
 * Runs two start-up steps directly, against preferences held in memory and recording services. The
 * base init step is driven by changing the network observer's values between engine steps, which
 * shows what it waits for. The storage sync step is run on an invalid and then a valid start-up
 * record, and the shared call log, the session's invalidations and the app event show how far it
 * got. The last test hangs handlers on that same event to see how their saves reach the
 * preferences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/networking/network_state_observers.h"
#include "game/startup/startup_session_steps.h"
#include "game/startup/testing/recording_game_balancing_setup_model.h"
#include "game/startup/tests/startup_steps_fixture.h"
#include "libs/game_utils/reload_counter.h"
#include "platform/engine/engine_settings.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::startup::testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(StartupSteps, BaseInitPassesOnceReachableWithAMeasuredPing) {
  struct Row {
    bool reachable;
    int ping;
    bool passes;
  };
  // The network is ready when it is reachable and the ping is zero or more: -1 fails even when
  // reachable, 0 already passes, and a ping of 2 does not help while unreachable.
  for (const auto& row : {Row{false, 2, false}, Row{true, -1, false}, Row{true, 0, true}, Row{true, 1, true},
                          Row{true, 2, true}})
    EXPECT_EQ(StartupBaseInitStep::NetworkReady(row.reachable, row.ping), row.passes) << row.reachable << " " << row.ping;

  auto preferences = std::make_shared<platform::storage::MemoryPreferences>(platform::storage::PreferenceMap{});
  // Replaces the current preferences for the rest of the test, so it has to stand before the step
  // runs.
  platform::storage::ScopedPreferences installed(preferences);
  auto network = std::make_shared<networking::NetworkStateObserverData>();
  network->SetInternetReachableState(false);
  network->SetLastPingDuration(2);
  auto step = std::make_shared<StartupBaseInitStep>(std::make_shared<ReloadCounter>(), network);
  auto run = step->Run();
  engine.Step(3);
  EXPECT_FALSE(run.IsCompleted());
  // Read through a fresh ReloadCounter, not through the one handed to the step.
  EXPECT_EQ(ReloadCounter().ReloadCount(), 0);
  EXPECT_EQ(platform::engine::EngineSettings::targetFrameRate, 60);
  network->SetInternetReachableState(true);
  network->SetLastPingDuration(-1);
  engine.Step(3);
  EXPECT_FALSE(run.IsCompleted());
  network->SetLastPingDuration(0);
  // With both conditions met, a single engine step is enough for the waiting run to finish.
  engine.Step(1);
  EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(StartupSteps, AnInvalidRecordStopsTheStorageSyncBeforeTheStore) {
  auto step = std::make_shared<SyncStorageStep>(std::make_shared<testing::RecordingGameBalancingSetupModel>(log), data, session,
                                                appEvents);
  auto run = step->Run();
  // The run has faulted by the time it returns; no engine step is needed.
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_EQ(MessageOf(run.Exception()), "All startup data is not valid");
  EXPECT_EQ(session->invalidations, Strings{"All startup data is not valid"});
  EXPECT_TRUE(log->Calls.empty());
  EXPECT_FALSE(appEvents->OnStorageSynced.Triggered());

  MakeValid();
  data->MutableFields().BranchName = "B";
  data->MutableFields().Version = 9;
  data->MutableFields().Deleted = std::vector<int64_t>{1, 2};
  auto synced = std::make_shared<SyncStorageStep>(std::make_shared<testing::RecordingGameBalancingSetupModel>(log), data, session,
                                                  appEvents)
                    ->Run();
  EXPECT_TRUE(synced.IsCompletedSuccessfully());
  // The A/B data is set up under the branch name before the store itself. In the second line, 2
  // matches the two Deleted ids and 9 is the record's Version.
  EXPECT_EQ(log->Calls, (Strings{"GameBalancingSetupModel.SetupAbTestData B", "GameBalancingSetupModel.SetupAsync 2 0 9"}));
  EXPECT_TRUE(appEvents->OnStorageSynced.Triggered());
}

// The synced store's handlers apply the player's settings, each setting set
// and saved: the preferences file is written once for all of them (a write
// is an atomic replace with two fsyncs, on the start-up's path to Play).
TEST_F(StartupSteps, TheSyncedStoresHandlersSaveThePreferencesOnce) {
  auto preferences = std::make_shared<platform::storage::MemoryPreferences>(platform::storage::PreferenceMap{});
  platform::storage::ScopedPreferences installed(preferences);
  for (const char* key : {"music", "language", "quality"})
    appEvents->OnStorageSynced.SubscribeOrCall(
        [key] {
          // The holder is asked at call time, so the handler reaches the preferences installed
          // above.
          auto& current = platform::storage::PreferencesHolder::Current();
          current.SetInt(key, 1);
          current.Save();
        },
        true);
  MakeValid();
  auto synced = std::make_shared<SyncStorageStep>(std::make_shared<testing::RecordingGameBalancingSetupModel>(log), data, session,
                                                  appEvents)
                    ->Run();
  ASSERT_TRUE(synced.IsCompletedSuccessfully());
  // Three handlers call Save once each, yet the store counts one save; the values are then read
  // back to show that none was lost in the merging.
  EXPECT_EQ(preferences->SaveCount(), 1);
  for (const char* key : {"music", "language", "quality"}) EXPECT_EQ(preferences->GetInt(key), 1) << key;
}

}  // namespace
}  // namespace game::startup::testing

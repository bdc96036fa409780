/*
 * Checks the start-up's event hub, its process-wide cancellation source and the stored reload
 * count. The latch cases each build their own hub, trigger it by hand and compare what early and
 * late subscribers heard. The cancellation case shares static state with the rest of the process
 * and renews it on both sides. The counter case swaps in preferences held in memory and reads the
 * count back through a second counter, as a new run would.
 */
#include <gtest/gtest.h>

#include <limits>

#include "libs/game_utils/app_events_data.h"
#include "game/startup/cancellation_service.h"
#include "libs/game_utils/reload_counter.h"
#include "game/startup/tests/startup_test_support.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::startup::testing {
namespace {

using platform::storage::MemoryPreferences;
using platform::storage::ScopedPreferences;

TEST(AppEvents, Latches) {
  {
    SCOPED_TRACE("a late SubscribeOrCall is called at once and not kept");
    AppEventsData events;
    int early = 0;
    int late = 0;
    // Subscribed with false before the first trigger, this one stays subscribed: it is called by
    // both triggers and ends at 2, while the late one stays at 1.
    events.OnStorageSynced.SubscribeOrCall([&early] { ++early; }, false);
    events.OnStorageSynced.Trigger();
    EXPECT_TRUE(events.OnStorageSynced.Triggered());
    events.OnStorageSynced.SubscribeOrCall([&late] { ++late; }, false);
    EXPECT_EQ(late, 1);
    events.OnStorageSynced.Trigger();
    EXPECT_EQ(early, 2);
    EXPECT_EQ(late, 1);
  }
  {
    SCOPED_TRACE("a subscriber that throws leaves the one-shot latch unlatched");
    AppEventsData events;
    int after = 0;
    // The throwing subscriber comes first, so the count of 0 below shows that the exception leaves
    // Trigger at once and the second subscriber is not reached.
    events.OnGameEntered.SubscribeOrCall([&after] { throw platform::InvalidOperationException("subscriber " + std::to_string(after)); }, true);
    events.OnGameEntered.SubscribeOrCall([&after] { ++after; }, true);
    EXPECT_THROW(events.OnGameEntered.Trigger(), platform::InvalidOperationException);
    EXPECT_FALSE(events.OnGameEntered.Triggered());
    EXPECT_EQ(after, 0);
  }
  {
    SCOPED_TRACE("LocationLoading across two loads");
    AppEventsData events;
    std::vector<std::string> heard;
    // The argument is false for a start and true for an end.
    events.LocationLoading.SubscribeOrCall([&heard](bool ended) { heard.push_back(ended ? "end" : "start"); }, false);
    events.LocationLoading.Start();
    events.LocationLoading.End();
    std::vector<std::string> between;
    // Subscribing after a finished load replays both halves at once, "start" then "end". The
    // subscriber is not kept, so the second load adds a third entry to the first list and nothing
    // to this one.
    events.LocationLoading.SubscribeOrCall([&between](bool ended) { between.push_back(ended ? "end" : "start"); },
                                           false);
    EXPECT_EQ(between, (std::vector<std::string>{"start", "end"}));
    events.LocationLoading.Start();
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "end", "start"}));
    EXPECT_EQ(between, (std::vector<std::string>{"start", "end"}));
    events.LocationLoading.End();
    // Both flags are set again once the second load has ended.
    EXPECT_TRUE(events.LocationLoading.Started);
    EXPECT_TRUE(events.LocationLoading.Ended);
  }
  {
    SCOPED_TRACE("plain events; a new hub is clear");
    AppEventsData events;
    // Nobody is subscribed to this event, and triggering it must still be harmless.
    events.TriggerOnAppQuit();
    std::vector<int> order;
    events.OnAppDisabled += [&order] { order.push_back(1); };
    events.OnAppDisabled += [&order] { order.push_back(2); };
    events.TriggerOnAppDisabled();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // One latch and one phase of the first hub are used up here, so that the checks on the next
    // hub would catch state shared between hubs.
    events.OnGameEntered.Trigger();
    events.GameLoading.Start();

    AppEventsData next;
    for (const SmartOneShotAction* latch :
         {&next.OnAuthorized, &next.OnStorageSynced, &next.OnInventorySynced, &next.OnBaseDataGot,
          &next.OnAdditionalDataGot, &next.OnGameEntered, &next.OnAssetCatalogInited, &next.OnFinishStartupFlow})
      EXPECT_FALSE(latch->Triggered());
    for (const SmartStartEndAction* phase :
         {&next.InitCardSystem, &next.LocationLoading, &next.LoadSceneBundle, &next.UiBuild,
          &next.LocationLoadingFinalPass, &next.WaitForSceneReady, &next.PreloadDisposeProtectedAssets, &next.GameLoading})
      EXPECT_FALSE(phase->Started || phase->Ended);
  }
  {
    SCOPED_TRACE("one application-lifetime source per process, cancelled once at quit");
    // An earlier test may have cancelled the source, which outlives any one service, so it is
    // renewed before use. The renewal at the end keeps later tests from starting out cancelled.
    CancellationService::RenewForTests();
    CancellationService first;
    CancellationService second;
    ASSERT_TRUE(first.AppLifetimeToken() == second.AppLifetimeToken());
    int cancelled = 0;
    auto registration = first.AppLifetimeToken()->Token().Register([&cancelled] { ++cancelled; });
    EXPECT_FALSE(first.AppLifetimeToken()->IsCancellationRequested());
    CancellationService::CancelAtQuit();
    // The second call must change nothing: the callback registered above has run once, not twice.
    CancellationService::CancelAtQuit();
    EXPECT_TRUE(second.AppLifetimeToken()->IsCancellationRequested());
    EXPECT_EQ(cancelled, 1);
    CancellationService::RenewForTests();
    EXPECT_FALSE(CancellationService().AppLifetimeToken()->IsCancellationRequested());
  }
}

// The count starts at -1 when nothing usable is stored, so the first reload gives 0. A stored 41
// gives 42, text is treated like a missing value and overwritten, and the largest int wraps round
// to the smallest.
TEST(CounterAndEnvironment, ReloadCountSurvivesRunsInThePreferences) {
  struct Row {
    const char* what;
    platform::storage::PreferenceMap stored;
    int32_t before;
    int32_t after;
  };
  const Row rows[] = {
      {"absent", {}, -1, 0},
      {"41", {{"ReloadCount", 41}}, 41, 42},
      {"not a number", {{"ReloadCount", std::string("many")}}, -1, 0},
      {"at the int limit", {{"ReloadCount", std::numeric_limits<int32_t>::max()}}, std::numeric_limits<int32_t>::max(),
       std::numeric_limits<int32_t>::min()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto preferences = std::make_shared<MemoryPreferences>(row.stored);
    ScopedPreferences installed(preferences);
    ReloadCounter counter;
    EXPECT_EQ(counter.ReloadCount(), row.before);
    counter.ReloadHappen();
    EXPECT_EQ(counter.ReloadCount(), row.after);
    // The fallback of -7 matches no expected value in the table, so a key that was never written
    // cannot pass by chance.
    EXPECT_EQ(preferences->GetInt("ReloadCount", -7), row.after);
    EXPECT_EQ(preferences->SaveCount(), 1);
    // The next run reads what this one stored.
    EXPECT_EQ(ReloadCounter().ReloadCount(), row.after);
  }
}

}  // namespace
}  // namespace game::startup::testing

/*
 * Drives the monitor, manager, switchers and overlay together, with simulated frames, in-memory
 * preferences and captured logs in place of a running game. Most tests call Build, trigger
 * OnStorageSynced, and then either step the engine or call the manager directly. Results are read
 * from events, log lines and the global render state. Settings must be changed before Build, which
 * hands them to the monitor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/networking/testing/fake_global_config.h"
#include "game/services/performance/performance_manager_hud.h"
#include "game/services/performance/performance_monitor.h"
#include "game/services/performance/quality_manager.h"
#include "game/services/performance/quality_switchers.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

#include <nlohmann/json.hpp>

namespace game::services::performance {
namespace {

using networking::testing::FakeGlobalConfigBalancingProvider;
using networking::testing::GlobalConfigValues;
using platform::engine::FrameDriver;
using platform::engine::LogType;
using platform::ui::QualitySettings;
using platform::ui::Shader;

std::vector<std::string> Containing(const std::vector<std::string>& lines, const std::string& part) {
  std::vector<std::string> out;
  for (const auto& line : lines)
    if (line.find(part) != std::string::npos) out.push_back(line);
  return out;
}

class Performance : public ::testing::Test {
 protected:
  // Keywords and quality settings are static, so without the reset one test's state and keyword
  // history would reach the next.
  void SetUp() override { Shader::ResetRenderState(); }

  // The monitor and the manager as the project container makes them; the
  // configuration's performance values all 0 (nothing overridden) unless given.
  void Build(GlobalConfigValues config = {.DefaultQuality = -1}) {
    host = std::make_shared<Quellbay::Utils::CoroutineManager>();
    group->HighQuality = std::make_shared<platform::ui::RenderPipelineAsset>("High");
    group->LowQuality = std::make_shared<platform::ui::RenderPipelineAsset>("Low");
    monitor = std::make_shared<PerformanceMonitor>(host, settings, std::make_shared<FakeGlobalConfigBalancingProvider>(config),
                                                   events);
    // Tests that loop over rows build again on the same events object. This assignment destroys
    // the previous manager, whose start-up callback then does nothing when the shared event fires.
    manager = std::make_shared<QualityManager>(monitor, group, events);
  }

  FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  std::shared_ptr<platform::storage::MemoryPreferences> preferences = std::make_shared<platform::storage::MemoryPreferences>();
  // Declared after the preferences it installs, because members are initialised in order of
  // declaration.
  platform::storage::ScopedPreferences scopedPreferences{preferences};
  std::shared_ptr<startup::AppEventsData> events = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<PerformanceMonitorSettings> settings = std::make_shared<PerformanceMonitorSettings>();
  std::shared_ptr<RenderPipelineAssetGroup> group = std::make_shared<RenderPipelineAssetGroup>();
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host;
  std::shared_ptr<PerformanceMonitor> monitor;
  std::shared_ptr<QualityManager> manager;
};

TEST_F(Performance, AWindowClosesOnTheFirstFrameThatFillsIt) {
  Build();
  FpsTracker tracker(host, 1.0f);
  std::vector<float> averages;
  tracker.MeasuringBatchFinished() += [&] { averages.push_back(tracker.Average()); };
  engine.Step(1, 0.3f);
  tracker.StartTracking();
  engine.Step(3, 0.3f);
  EXPECT_TRUE(averages.empty());
  engine.Step(1, 0.3f);
  ASSERT_EQ(averages.size(), 1u);
  EXPECT_FLOAT_EQ(averages[0], 4 / 1.2f);
  tracker.StopTracking(true);
  ASSERT_EQ(averages.size(), 2u);
  EXPECT_FLOAT_EQ(averages[1], 1 / 0.3f);
}

// Both limits are exclusive: four frames of 0.25 s are exactly 4 fps and eight of 0.125 s exactly
// 8 fps, and neither asks for a change. Sixteen frames of 0.0625 s give 16 fps, so two such
// windows ask for two increases. Two frames of 0.5 s give 2 fps and a decrease, after which faster
// frames ask for nothing.
TEST_F(Performance, WindowAveragesRequestALevelChangeOnlyPastTheThresholds) {
  struct Segment {
    float dt;
    int frames;
  };
  struct Row {
    const char* name;
    std::vector<Segment> segments;
    std::vector<QualityChange> expected;
  };
  // Thresholds 4 and 8 fps over 1 s windows, in frame times exact in binary.
  const std::vector<Row> rows = {
      {"exactly the lower threshold", {{0.25f, 4}}, {}},
      {"exactly the upper threshold", {{0.125f, 8}}, {}},
      {"below, then above: no increase", {{0.5f, 2}, {0.0625f, 9}}, {QualityChange::Decreased}},
      {"above twice", {{0.0625f, 16}, {0.0625f, 16}}, {QualityChange::Increased, QualityChange::Increased}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    settings = std::make_shared<PerformanceMonitorSettings>();
    settings->MeasureIntervalSeconds = 1;
    settings->FpsToDecreaseQuality = 4;
    settings->FpsToIncreaseQuality = 8;
    Build();
    std::vector<QualityChange> requests;
    monitor->QualityChangeRequested += [&](QualityChange change) { requests.push_back(change); };
    events->OnStorageSynced.Trigger();
    // One frame before tracking starts gives the engine the row's frame time.
    engine.Step(1, row.segments.front().dt);
    monitor->StartPerformanceTracking();
    for (const auto& segment : row.segments) engine.Step(segment.frames, segment.dt);
    EXPECT_EQ(requests, row.expected);
    // The handler refers to this row's vector, so tracking has to end before the vector goes out
    // of scope.
    monitor->StopPerformanceTracking();
  }
}

// For the interval and the thresholds, 0 or a negative number means no override. For the quality,
// 0 is a real level, so only a negative number means that. In the rows without a usable override,
// Medium, 10 and 30 are the settings' own values.
TEST_F(Performance, ConfigurationOverridesOnlyUsableValues) {
  struct Row {
    const char* name;
    GlobalConfigValues config;
    GraphicsSettings quality;
    float interval;
    float decrease;
    bool errorLine;
  };
  const std::vector<Row> rows = {
      {"all 0 keeps the asset, quality 0 is taken", {.DefaultQuality = 0}, GraphicsSettings::Low, 10, 30, false},
      {"negative values keep the asset",
       {.DefaultQuality = -1, .FpsToDecreaseQuality = -5, .FpsInterval = -1},
       GraphicsSettings::Medium, 10, 30, false},
      {"the shipped values", {.DefaultQuality = 2, .FpsToDecreaseQuality = 24, .FpsToIncreaseQuality = 50, .FpsInterval = 1, .FpsContinuousInterval = 5},
       GraphicsSettings::High, 1, 24, false},
      {"quality 3 is refused with an error line", {.DefaultQuality = 3}, GraphicsSettings::Medium, 10, 30, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The error count below is per row, so lines from the previous row must go.
    log->Clear();
    // Overrides are written into the settings object itself, so a reused one would carry the
    // previous row's values along.
    settings = std::make_shared<PerformanceMonitorSettings>();
    Build(row.config);
    events->OnStorageSynced.Trigger();
    EXPECT_EQ(monitor->DefaultQuality(), row.quality);
    EXPECT_EQ(settings->MeasureIntervalSeconds, row.interval);
    EXPECT_EQ(settings->FpsToDecreaseQuality, row.decrease);
    EXPECT_EQ(log->Texts(LogType::Error).size(), row.errorLine ? 1u : 0u);
    // Whatever was taken can be applied.
    manager->SetQualityLevel(GraphicsSettings::Automatic);
    EXPECT_EQ(manager->QualityLevel(), static_cast<int32_t>(row.quality));
  }
}

// An interval of zero, a negative interval and a quality above 2 are each refused, and the message
// has to contain the asset name passed in.
TEST_F(Performance, BrokenSettingsAssetsAreRefusedNamingThem) {
  for (const char* values : {R"({"MeasureIntervalSeconds": 0})", R"({"ContinuousMeasureIntervalSeconds": -1})",
                             R"({"DefaultQuality": 3})"}) {
    SCOPED_TRACE(values);
    try {
      PerformanceMonitorSettings::FromDesignerValues(nlohmann::json::parse(values), "_performanceMonitorSettings");
      // Reached only when nothing was thrown. The failure is not fatal, so the remaining values
      // are still tried.
      ADD_FAILURE() << "accepted";
    } catch (const platform::FormatException& e) {
      EXPECT_NE(std::string(e.what()).find("_performanceMonitorSettings"), std::string::npos);
    }
  }
}

// Frames of 0.125 s are 8 fps, far below the limit of 30 that the settings keep here, so each
// one-second window asks for a decrease: 2 to 1, then 1 to 0.
TEST_F(Performance, AutomaticModeFromPlayOnMovesOneStepPerSlowWindow) {
  settings->MeasureIntervalSeconds = 1;
  Build({.DefaultQuality = 2});
  events->OnStorageSynced.Trigger();
  manager->SetQualityLevel(GraphicsSettings::Automatic);
  events->OnFinishStartupFlow.Trigger();
  EXPECT_EQ(manager->QualityLevel(), 2);
  std::vector<int32_t> levels;
  // Subscribed after the starting level was applied, so the list holds only the automatic steps.
  manager->OnQualityChanged() += [&](int32_t level) { levels.push_back(level); };
  engine.Step(9, 0.125f);  // 8 fps: the first window closes
  EXPECT_EQ(levels, std::vector<int32_t>{1});
  engine.Step(8, 0.125f);  // and the second
  EXPECT_EQ(levels, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(Containing(log->Texts(LogType::Log), "Performance measuring finished").size(), 2u);
  // The manager asks for tracking twice: when the flag is first set, since no value was cached,
  // and again when the start-up flow finishes.
  EXPECT_EQ(Containing(log->Texts(LogType::Log), "[PerformanceMonitor] Performance tracking started").size(), 2u);
}

// The continuous window is 60 s long, so only the unloading can end it after 30 short frames.
TEST_F(Performance, UnloadingReportsThePartialContinuousWindowOnce) {
  settings->ContinuousMeasureIntervalSeconds = 60;
  Build();
  events->OnStorageSynced.Trigger();
  events->OnFinishStartupFlow.Trigger();
  events->TriggerInitialStateEntered();
  int batches = 0;
  monitor->ContinuousFpsTrackingBatchFinished += [&] { ++batches; };
  engine.Step(30, 0.125f);
  events->TriggerLocationSceneUnloadingRequested();
  EXPECT_EQ(batches, 1);
  // Thirty steps of 0.125 s add up to 3.75 s, yet 31 frames are counted: one is counted without
  // adding any time.
  EXPECT_FLOAT_EQ(monitor->ContinuousAverageFps(), 31 / 3.75f);
  // Without a new entry there is no open window, so a second unloading must not report again.
  events->TriggerLocationSceneUnloadingRequested();
  EXPECT_EQ(batches, 1);
  events->TriggerInitialStateEntered();
  // A full window is 60 / 0.125 = 480 frames. It is still open after 479 steps and is reported on
  // the next one, which also shows that nothing was carried over from the partial window.
  engine.Step(479, 0.125f);
  EXPECT_EQ(batches, 1);
  engine.Step(1, 0.125f);
  EXPECT_EQ(batches, 2);
}

TEST_F(Performance, AWindowWithNothingMeasuredAveragesNotANumber) {
  Build();
  events->OnStorageSynced.Trigger();
  // NaN is unequal even to itself, so an equality check could not express this.
  EXPECT_TRUE(std::isnan(monitor->AverageFps()));
  EXPECT_TRUE(std::isnan(monitor->AverageTemperature()));
}

// The first automatic call stores the flag, so the repeated one must neither save nor touch
// tracking, though it still applies the level and raises Unchanged.
TEST_F(Performance, SettingTheModeWritesTheFlagOnlyWhenItChanges) {
  Build({.DefaultQuality = 2});
  events->OnStorageSynced.Trigger();
  manager->SetQualityLevel(GraphicsSettings::Automatic);
  std::vector<QualityChange> changes;
  manager->QualityChanged += [&](QualityChange change) { changes.push_back(change); };
  // With the key removed, an unwanted second write would show up as the key being back.
  preferences->DeleteAll();
  log->Clear();
  manager->SetQualityLevel(GraphicsSettings::Automatic);
  EXPECT_FALSE(preferences->HasKey("SetQualityAutomatically"));
  EXPECT_TRUE(Containing(log->Texts(LogType::Log), "tracking").empty());
  EXPECT_EQ(changes, std::vector<QualityChange>{QualityChange::Unchanged});

  manager->SetQualityLevel(GraphicsSettings::Medium);
  // The fallback of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(preferences->GetInt("SetQualityAutomatically", -1), 0);
  EXPECT_EQ(Containing(log->Texts(LogType::Log), "Performance tracking stopped").size(), 1u);
  EXPECT_EQ(manager->QualityLevel(), 1);
  // Medium is level 1, which renders with the low asset and without vertical sync.
  EXPECT_EQ(QualitySettings::renderPipeline, group->LowQuality);
  EXPECT_EQ(QualitySettings::vSyncCount, 0);
  EXPECT_TRUE(Shader::IsKeywordEnabled("QUALITY_LOW"));
  EXPECT_FALSE(manager->PhysicsEnabled());
}

// Each level writes four entries: its own quality keyword on, the opposite one off, then the two
// effect keywords. The history records calls, not changes, so QUALITY_LOW is listed as disabled
// although it was never on.
TEST_F(Performance, LevelsSwitchTheirKeywordsInOrder) {
  Build();
  manager->SetQualityLevel(2);
  manager->SetQualityLevel(0);
  EXPECT_EQ(Shader::KeywordHistory(),
            (std::vector<std::string>{"+QUALITY_HIGH", "-QUALITY_LOW", "-_SPECULARHIGHLIGHTS_OFF", "-_ENVIRONMENTREFLECTIONS_OFF",
                                      "+QUALITY_LOW", "-QUALITY_HIGH", "+_SPECULARHIGHLIGHTS_OFF", "+_ENVIRONMENTREFLECTIONS_OFF"}));
  EXPECT_THROW(manager->SetQualityLevel(3), platform::ArgumentOutOfRangeException);
  // The refused 3 must leave the last valid level in place.
  EXPECT_EQ(manager->QualityLevel(), 0);
}

// From level 2 two increases both lead to 3 and raise the event twice. From level 0 two decreases
// both lead to -1 but raise it once, which makes three in all.
TEST_F(Performance, TheLimitIsAnnouncedOnceAtTheBottomAndEveryTimeAtTheTop) {
  Build();
  events->OnStorageSynced.Trigger();
  manager->SetQualityLevel(GraphicsSettings::Automatic);
  int limits = 0;
  manager->QualityLimitReached += [&] { ++limits; };
  // The overload taking a number leaves automatic mode on; the one taking a GraphicsSettings level
  // would turn it off, and the requests below would then only warn.
  manager->SetQualityLevel(2);
  manager->HandleAutomaticQualityChange(QualityChange::Increased);
  manager->HandleAutomaticQualityChange(QualityChange::Increased);
  EXPECT_EQ(limits, 2);
  manager->SetQualityLevel(0);
  manager->HandleAutomaticQualityChange(QualityChange::Decreased);
  manager->HandleAutomaticQualityChange(QualityChange::Decreased);
  EXPECT_EQ(limits, 3);
  EXPECT_EQ(manager->QualityLevel(), 0);
}

TEST_F(Performance, RequestsWithAutomaticModeOffOnlyWarn) {
  Build();
  events->OnStorageSynced.Trigger();
  // Choosing a named level turns the automatic flag off, which is what makes the later request a
  // mere warning.
  manager->SetQualityLevel(GraphicsSettings::High);
  log->Clear();
  manager->HandleAutomaticQualityChange(QualityChange::Decreased);
  EXPECT_EQ(manager->QualityLevel(), 2);
  // Compared as a whole list, so an additional warning, such as the one logged for a level step,
  // would fail the test.
  EXPECT_EQ(log->Texts(LogType::Warning),
            std::vector<std::string>{"[QualityManager] User disabled the ability to set quality automatically"});
}

// Lets a test announce the end of the scene by raising the event itself.
class SceneController final : public ISceneDestroyNotifier {
 public:
  platform::Event<>& OnSceneDestroy() override { return destroyed; }
  platform::Event<> destroyed;
};

TEST_F(Performance, SwitchersFollowTheLevelUntilTheSceneIsDestroyed) {
  Build();
  auto scene = std::make_shared<SceneController>();
  auto object = platform::engine::GameObject::Create("Sparkles");
  auto particles = object->AddComponent<platform::ui::ParticleSystem>();
  auto switcher = object->AddComponent<ParticleSystemQualitySwitcher>();
  switcher->_activeLevels = {2};
  // Set before Construct, so the check after it shows that the switcher picks up the current level
  // without waiting for an event.
  manager->SetQualityLevel(2);
  switcher->Construct(manager, scene);
  EXPECT_TRUE(particles->emission.enabled);
  manager->SetQualityLevel(1);
  EXPECT_FALSE(particles->emission.enabled);
  scene->destroyed();
  // Level 2 is in the active list, so a switcher that was still subscribed would turn the emission
  // back on.
  manager->SetQualityLevel(2);
  EXPECT_FALSE(particles->emission.enabled);
}

// Records the order of calls, and reports the benchmark as available while it is running.
class Cheats final : public IBenchmarkCheats {
 public:
  bool BenchmarkAvailable() const override { return running; }
  void StartBenchmark() override { calls.push_back("start"), running = true; }
  void StopBenchmark() override { calls.push_back("stop"), running = false; }
  bool running = false;
  std::vector<std::string> calls;
};

TEST_F(Performance, TheOverlayWorksTheControls) {
  Build();
  events->OnStorageSynced.Trigger();
  manager->SetQualityLevel(2);
  auto cheats = std::make_shared<Cheats>();
  // Hides the fixture's coroutine host of the same name for the rest of the test.
  auto host = platform::engine::GameObject::Create("Project");
  auto hud = host->AddComponent<PerformanceManagerHud>();
  hud->Construct(manager, cheats);
  EXPECT_EQ(hud->SpaceSize(), 18);
  // Halving the resolution also halves the overlay's spacing, from 18 to 9.
  ASSERT_TRUE(hud->Press("Half"));
  EXPECT_EQ(QualitySettings::renderPipeline->renderScale, 0.5f);
  EXPECT_EQ(hud->SpaceSize(), 9);
  EXPECT_EQ(hud->FontSize(), 10);
  ASSERT_TRUE(hud->Press("Level 0"));
  EXPECT_EQ(manager->QualityLevel(), 0);
  // The label Half occurs in more than one group, so the second argument names the group. The
  // press sets the sync count to 2, where applying level 0 had just left it at 0.
  ASSERT_TRUE(hud->Press("Half", "FPS:"));
  EXPECT_EQ(manager->CutFps(), 2);
  ASSERT_TRUE(hud->Press("Enabled", "benchmark"));
  ASSERT_TRUE(hud->Press("Disabled", "benchmark"));
  EXPECT_EQ(cheats->calls, (std::vector<std::string>{"start", "stop"}));
  ASSERT_TRUE(hud->Press("Quit"));
  // The check for destruction comes one frame after the press.
  engine.Step();
  EXPECT_TRUE(hud->IsDestroyed());
  EXPECT_EQ(host->GetComponent<PerformanceManagerHud>(), nullptr);
}

}  // namespace
}  // namespace game::services::performance

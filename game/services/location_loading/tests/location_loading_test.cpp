#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/services/location_loading/location_dependencies_loader.h"
#include "game/services/location_loading/location_scene_provider.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "libs/game_utils/sequential_progress_state.h"
#include "platform/assets/asset_script.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/fixture.h"

namespace game::services::location_loading {
namespace {

using platform::assets::Addressables;
using platform::assets::AssetScript;
using platform::engine::LogType;

class RecordingPopups final : public dynamic_assets::IGenericPopupNavigator {
 public:
  struct Shown final : dynamic_assets::IShownGenericPopup {
    dynamic_assets::GenericPopupRequest request;
    bool hidden = false;
    void Hide() override { hidden = true; }
  };
  std::shared_ptr<dynamic_assets::IShownGenericPopup> SetupAndShowGenericPopup(dynamic_assets::GenericPopupRequest request) override {
    auto shown = std::make_shared<Shown>();
    shown->request = std::move(request);
    popups.push_back(shown);
    return shown;
  }
  std::vector<std::shared_ptr<Shown>> popups;
};

class FishPaths final : public IFishPathGetter {
 public:
  std::string GetPrefabPath(const FishLoadData& data) const override { return "Fishes/" + std::to_string(data.FishId) + ".prefab"; }
};

class LocationTest : public ::testing::Test {
 protected:
  LocationTest() {
    Addressables::Initialize(platform::test_data::Fixture("catalog"));
    balancing->areas[1] = "lake";
    balancing->areas[2] = "river";
    balancing->AddFish(1, 1);
    events->OnStorageSynced.Trigger();
    itemConsts = std::make_shared<player_state::ItemConsts>(events, balancing);
  }
  std::shared_ptr<LocationDependeciesLoader> Loader(std::shared_ptr<ILocationSceneProvider> provider = nullptr) {
    if (!provider) provider = std::make_shared<LocationSceneProvider>(itemConsts, events);
    return std::make_shared<LocationDependeciesLoader>(nullptr, itemConsts, provider, std::make_shared<FishPaths>(), events, popups);
  }
  std::vector<std::string> Lines(LogType type) const { return log->Texts(type); }
  // Runs a state to its end (or `frames` frames), as the loading screen would.
  platform::async::Task<> Run(const ProgressStatePtr& state) {
    auto sequence = std::make_shared<startup::SequentialProgressState>("run", std::vector<ProgressStatePtr>{state});
    return sequence->RunOperation();
  }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  platform::assets::ScopedAssetScript script;
  std::shared_ptr<startup::AppEventsData> events = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing = std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  std::shared_ptr<player_state::ItemConsts> itemConsts;
  std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
};

using LocationScene = LocationTest;
using LocationDependencies = LocationTest;
using ScreenLocation = LocationTest;

TEST_F(LocationScene, OverridesRedirectSingleLocationsAndTheLastLayerWins) {
  struct Row {
    std::string name;
    std::optional<std::string> saved;  // the stored override at start
    std::vector<std::map<int32_t, std::string>> pushed;
    std::map<int32_t, std::string> expected;
    std::vector<std::string> errors;
  };
  const std::vector<Row> rows = {
      {"none", std::nullopt, {}, {{1, "lake"}, {2, "river"}, {9, ""}}, {"[ItemConsts] [9] Unknown"}},
      {"saved 3", R"({"3": "bay_night"})", {}, {{1, "lake"}, {3, "bay_night"}}, {}},
      {"last wins", R"({"3": "bay_night"})", {{{3, "bay_storm"}}}, {{3, "bay_storm"}, {2, "river"}}, {}},
      {"null layer", "null", {}, {{2, "river"}}, {}},
      {"not an object", "[1]", {}, {{1, "lake"}},
       {"[LocationSceneProvider] Could not load the location override. Reason: FormatException: The override is not a JSON object."}},
      {"not an id", R"({"x1": "a"})", {}, {{1, "lake"}},
       {"[LocationSceneProvider] Could not load the location override. Reason: FormatException: The override key 'x1' is not a location id."}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    log->Clear();
    auto& prefs = platform::storage::PreferencesHolder::Current();
    prefs.DeleteAll();
    if (row.saved) prefs.SetString(LocationSceneProvider::SaveKey, *row.saved);
    auto eventsOfRow = std::make_shared<startup::AppEventsData>();
    LocationSceneProvider provider(itemConsts, eventsOfRow);
    eventsOfRow->OnBaseDataGot.Trigger();
    for (const auto& layer : row.pushed) provider.AddAndSaveOverride(LocationData(layer));
    for (const auto& [id, scene] : row.expected) EXPECT_EQ(provider.GetLocationSceneName(id), scene) << id;
    EXPECT_EQ(Lines(LogType::Error), row.errors);
    // A malformed override is left in place.
    if (row.saved && row.pushed.empty()) {
      EXPECT_EQ(prefs.GetString(LocationSceneProvider::SaveKey), *row.saved);
    }
  }
}

TEST_F(LocationScene, RemovingExtraOverridesKeepsTwoLayersAndDeletesTheStoredText) {
  LocationSceneProvider provider(itemConsts, events);
  provider.AddAndSaveOverride(LocationData(std::map<int32_t, std::string>{{1, "a"}}));
  provider.AddAndSaveOverride(LocationData(std::map<int32_t, std::string>{{1, "b"}}));
  EXPECT_EQ(platform::storage::PreferencesHolder::Current().GetString(LocationSceneProvider::SaveKey), R"({"1":"b"})");
  provider.RemoveExtraOverrides();
  EXPECT_EQ(provider.LayerCount(), 2u);
  EXPECT_EQ(provider.GetLocationSceneName(1), "a");
  EXPECT_FALSE(platform::storage::PreferencesHolder::Current().HasKey(LocationSceneProvider::SaveKey));
}

TEST_F(LocationScene, AnUnknownLocationsAddressIsNotCataloguedAndNothingIsRead) {
  class Escaping final : public ILocationSceneProvider {
   public:
    std::string GetLocationSceneName(int32_t locationId) const override { return locationId == 5 ? "../x" : ""; }
  };
  auto loader = Loader(std::make_shared<Escaping>());
  EXPECT_EQ(loader->GetScenePath(4), "Assets/Scenes/.scene");
  EXPECT_EQ(loader->GetScenePath(5), "Assets/Scenes/../x.scene");
  // Addresses are keys: an unknown one fails its size query and loads nothing.
  EXPECT_FALSE(loader->CheckSceneRequiresDownloading(5));
  EXPECT_EQ(Addressables::DownloadDependenciesAsync(loader->GetScenePath(5)).Status(),
            platform::assets::AsyncOperationStatus::Failed);
}

TEST_F(LocationDependencies, ProgressIsReportedFromWhereTheOperationStood) {
  struct Row {
    float start;
    float later;
    float reported;
  };
  for (const auto& row : std::vector<Row>{{0.4f, 0.7f, 0.5f}, {0.0f, 0.25f, 0.25f}, {1.0f, 1.0f, 0.0f}}) {
    SCOPED_TRACE(row.start);
    float percent = row.start;
    bool done = false;
    std::vector<float> reports;
    auto routine = LocationDependeciesLoader::ShowProgress([&] { return percent; }, [&] { return done; },
                                                           [&](float value) { reports.push_back(value); }, false);
    auto handle = platform::engine::RoutineRunner::Current()->Start(std::move(routine));
    percent = row.later;
    engine.Step();
    EXPECT_FLOAT_EQ(reports.back(), row.reported);
    done = true;
    engine.Step();
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
  }
}

TEST_F(LocationDependencies, FailedDownloadsShowThePopupEachTimeAndEndOnce) {
  script.Set("Assets/Scenes/lake.scene", {.failDownloads = 2});
  auto loader = Loader();
  auto state = loader->LoadRemoteSceneProgress(1);
  auto run = Run(state);
  for (size_t attempt = 1; attempt <= 2; ++attempt) {
    ASSERT_TRUE(engine.StepUntil([&] { return popups->popups.size() == attempt; }, 100));
    EXPECT_EQ(popups->popups.back()->request.Layer, 1);
    EXPECT_EQ(popups->popups.back()->request.Buttons.at(0).Text, "Retry");
    EXPECT_EQ(state->OperationName(), "Download scene");
    popups->popups.back()->request.Buttons.at(0).Callback();
  }
  ASSERT_TRUE(engine.StepUntil([&] { return run.IsCompleted(); }, 100));
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(popups->popups.size(), 2u);
  EXPECT_EQ(platform::assets::ScriptedAssets::Downloads("Assets/Scenes/lake.scene"), 3);
  EXPECT_EQ(platform::assets::ScriptedAssets::Downloads("Fishes/1.prefab"), 1);
  size_t failures = 0;
  for (const auto& line : Lines(LogType::Error)) failures += line.starts_with("[LocationDependeciesLoader] Load dependencies failed: ");
  EXPECT_EQ(failures, 2u);
}

TEST_F(LocationDependencies, SizeChecksDecideWhetherTheSceneDownloads) {
  struct Row {
    std::string name;
    int32_t location;
    AssetScript script;
    bool downloads;
    std::vector<std::string> errors;
  };
  const std::vector<Row> rows = {
      {"sized", 1, {}, true, {}},
      {"cached", 2, {}, false, {"[LocationDependeciesLoader] Location 2 has no fish: no additional assets to download"}},
      {"failed query", 1, {.failSizeQuery = true}, false,
       {"GetDownloadSizeAsync status: Failed exception: IOException: Scripted size query failure of 'Assets/Scenes/lake.scene'."}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    log->Clear();
    platform::assets::ScriptedAssets::Clear();
    platform::assets::ScriptedAssets::Set(row.location == 1 ? "Assets/Scenes/lake.scene" : "Assets/Scenes/river.scene", row.script);
    auto state = Loader()->LoadRemoteSceneProgress(row.location);
    EXPECT_EQ(startup::IProgressStateExtension::Completed(*state), !row.downloads);
    auto run = Run(state);
    ASSERT_TRUE(engine.StepUntil([&] { return run.IsCompleted(); }, 100));
    EXPECT_EQ(platform::assets::ScriptedAssets::Downloads("Assets/Scenes/lake.scene") > 0, row.downloads);
    auto errors = Lines(LogType::Error);
    EXPECT_EQ(errors, row.errors);
  }
}

class ScriptedStrategy final : public ILocationLoadingStrategy {
 public:
  platform::Event<>& OnSceneLoaded() override { return loaded; }
  bool SceneLoaded() const override { return false; }
  void SetSceneLoaded(bool) override {}
  int32_t LevelInProgress() const override { return 0; }
  std::shared_ptr<startup::IProgressStateTask> LoadLevelAsync(int32_t leveId, std::function<void()>, bool) override {
    if (leveId == loadedLevel) return nullptr;
    return std::make_shared<startup::TaskBinaryProgressState>("Load Level", [this] { return finish.Task(); });
  }
  int32_t loadedLevel = 1;
  platform::async::TaskCompletionSource<> finish;
  platform::Event<> loaded;
};

class RecordingScreen final : public ILoadingScreen {
 public:
  void ShowProgressProcess(ProgressStatePtr) override { trace.push_back("show"); }
  void Hide() override { trace.push_back("hide"); }
  std::vector<std::string> trace;
};

class CountingSession final : public networking::IGameSessionSystem {
 public:
  void NewSession() override {}
  void SuspendSession() override {}
  void ResumeSession() override {}
  void InvalidateSession(std::exception_ptr) override { ++invalidated; }
  int invalidated = 0;
};

TEST_F(ScreenLocation, LoadsBehindTheScreenAndReloadsTheGameWhenALoadFails) {
  struct Row {
    std::string name;
    int32_t level;
    bool fail;
    std::vector<std::string> trace;
    int invalidated;
  };
  const std::vector<Row> rows = {
      {"loaded level", 1, false, {"complete"}, 0},
      {"new level", 2, false, {"show", "hide", "complete"}, 0},
      {"failing load", 2, true, {"show"}, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto strategy = std::make_shared<ScriptedStrategy>();
    auto screen = std::make_shared<RecordingScreen>();
    auto session = std::make_shared<CountingSession>();
    auto counter = std::make_shared<startup::ReloadCounter>();
    const int32_t before = counter->ReloadCount();
    ScreenLocationLoader loader(screen, strategy, Loader(), counter, session);
    loader.LoadLevel(row.level, [&] { screen->trace.push_back("complete"); }, false);
    EXPECT_EQ(counter->ReloadCount(), before + 1);
    EXPECT_EQ(platform::storage::PreferencesHolder::Current().GetInt("ReloadCount"), before + 1);
    if (row.level != 1) {
      EXPECT_EQ(screen->trace, std::vector<std::string>{"show"});
      if (row.fail) {
        strategy->finish.TrySetException(std::make_exception_ptr(platform::InvalidOperationException("no root")));
      } else {
        strategy->finish.TrySetResult();
      }
      engine.Step(3);
    }
    EXPECT_EQ(screen->trace, row.trace);
    EXPECT_EQ(session->invalidated, row.invalidated);
  }
}

}  // namespace
}  // namespace game::services::location_loading

/*
 * Checks how a location id becomes a scene, how that scene and its fish are downloaded, and how a
 * whole location load runs behind the loading screen. LocationTest builds the shared parts over
 * in-memory preferences and a scripted asset catalogue, and StrategyTest adds scenes, a player and
 * the real loading strategy. The helper classes append what they are asked to do to public
 * vectors, and the tests compare these with expected rows. Time moves by hand: a test starts an
 * operation, steps frames until a condition holds, then triggers the event or outcome the
 * operation waits for.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "game/networking/api_protocol.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/user_inventory.h"
#include "game/services/audio/audio_system.h"
#include "game/services/location_loading/location_dependencies_loader.h"
#include "game/services/location_loading/location_scene_provider.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "libs/game_utils/sequential_progress_state.h"
#include "platform/assets/asset_script.h"
#include "platform/async/cancellation.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/fixture.h"

namespace game::services::location_loading {
namespace {

using platform::assets::Addressables;
using platform::assets::AssetScript;
using platform::engine::LogType;

// Keeps each popup with its whole request, so a test can read the button texts and press a button
// by calling its Callback. The popup is shared with the caller, so it stays readable after the
// loader has let go of it.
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
  // Fish 1 becomes "Fishes/1.prefab", the address whose downloads the retry test counts.
  std::string GetPrefabPath(const FishLoadData& data) const override { return "Fishes/" + std::to_string(data.FishId) + ".prefab"; }
};

// Base fixture with two known areas, 1 "lake" and 2 "river". Other ids have no area name, which
// the tests use for unknown locations. The member initialisers run before the constructor body, so
// the engine, the log capture, the preferences and the asset script are in place when Addressables
// is initialised.
class LocationTest : public ::testing::Test {
 protected:
  LocationTest() {
    Addressables::Initialize(platform::test_data::Fixture("catalog"));
    balancing->areas[1] = "lake";
    balancing->areas[2] = "river";
    // The one fish of the fixture. Area 2 is left without fish, and the size-check test expects an
    // error line about that.
    balancing->AddFish(1, 1);
    events->OnStorageSynced.Trigger();
    itemConsts = std::make_shared<player_state::ItemConsts>(events, balancing);
  }
  // Without an argument the loader gets a real provider over the area table. playerState is read
  // at the time of the call: it is null in this fixture, so a derived fixture must set it before
  // calling.
  std::shared_ptr<LocationDependeciesLoader> Loader(std::shared_ptr<ILocationSceneProvider> provider = nullptr) {
    if (!provider) provider = std::make_shared<LocationSceneProvider>(itemConsts, events);
    return std::make_shared<LocationDependeciesLoader>(playerState, itemConsts, provider, std::make_shared<FishPaths>(), events, popups);
  }
  std::vector<std::string> Lines(LogType type) const { return log->Texts(type); }
  // Runs a state to its end (or `frames` frames), as the loading screen would.
  platform::async::Task<> Run(const ProgressStatePtr& state) {
    auto sequence = std::make_shared<startup::SequentialProgressState>("run", std::vector<ProgressStatePtr>{state});
    return sequence->RunOperation();
  }

  // These four are declared first and so destroyed last, after the objects below that may still
  // use the engine, the log or the preferences.
  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  platform::assets::ScopedAssetScript script;
  std::shared_ptr<startup::AppEventsData> events = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<player_state::testing::FakeGameBalancingProvider> balancing = std::make_shared<player_state::testing::FakeGameBalancingProvider>();
  std::shared_ptr<player_state::ItemConsts> itemConsts;
  // The player's current location, where a test needs one.
  std::shared_ptr<player_state::PlayerStateModel> playerState;
  std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>();
};

using LocationScene = LocationTest;
using LocationDependencies = LocationTest;
using ScreenLocation = LocationTest;

// Each row stores an optional override, starts a new provider, triggers the restore and pushes
// further layers. Lookups go from the top down: in "last wins" id 3 is "bay_night" in the saved
// layer and "bay_storm" in the pushed one, so "bay_storm" is returned, while id 2 is in neither
// and falls through to "river".
TEST_F(LocationScene, OverridesRedirectSingleLocationsAndTheLastLayerWins) {
  struct Row {
    std::string name;
    std::optional<std::string> saved;  // the stored override at start
    // Pushed in this order, so the last map ends up on top.
    std::vector<std::map<int32_t, std::string>> pushed;
    // An empty name means that no layer knew the id. For id 9 the area table also logs an error,
    // which the row lists.
    std::map<int32_t, std::string> expected;
    std::vector<std::string> errors;
  };
  // The text "null" is a valid saved form: it logs nothing and its layer answers no id. "[1]" and
  // the key "x1" are rejected with a logged reason, and the area table goes on answering.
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
    // The error lines are compared as a whole list, so lines from the previous row must not
    // remain.
    log->Clear();
    auto& prefs = platform::storage::PreferencesHolder::Current();
    // A push also saves its layer, so without this a later row could restore text that an earlier
    // one had written.
    prefs.DeleteAll();
    if (row.saved) prefs.SetString(LocationSceneProvider::SaveKey, *row.saved);
    // Separate events for each row, so the trigger below reaches this row's provider and no other.
    // The override must be stored before that trigger, because the provider reads it then and not
    // in its constructor.
    auto eventsOfRow = std::make_shared<startup::AppEventsData>();
    LocationSceneProvider provider(itemConsts, eventsOfRow);
    eventsOfRow->OnBaseDataGot.Trigger();
    for (const auto& layer : row.pushed) provider.AddAndSaveOverride(LocationData(layer));
    for (const auto& [id, scene] : row.expected) EXPECT_EQ(provider.GetLocationSceneName(id), scene) << id;
    EXPECT_EQ(Lines(LogType::Error), row.errors);
    // A malformed override is left in place.
    if (row.saved && row.pushed.empty()) {
      // Rows with pushed layers are left out, since a push replaces the stored text with its own
      // layer.
      EXPECT_EQ(prefs.GetString(LocationSceneProvider::SaveKey), *row.saved);
    }
  }
}

// Three layers stand before the removal: the area table, "a" and "b". Keeping the bottom two drops
// "b", so location 1 resolves to "a" and not back to "lake".
TEST_F(LocationScene, RemovingExtraOverridesKeepsTwoLayersAndDeletesTheStoredText) {
  LocationSceneProvider provider(itemConsts, events);
  provider.AddAndSaveOverride(LocationData(std::map<int32_t, std::string>{{1, "a"}}));
  provider.AddAndSaveOverride(LocationData(std::map<int32_t, std::string>{{1, "b"}}));
  // Just the newest layer is stored, as each push overwrites the text of the one before.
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
  // The name is placed between "Assets/Scenes/" and ".scene" as it is. An empty name for id 4
  // gives "Assets/Scenes/.scene", and the dots of "../x" are kept, not resolved.
  EXPECT_EQ(loader->GetScenePath(4), "Assets/Scenes/.scene");
  EXPECT_EQ(loader->GetScenePath(5), "Assets/Scenes/../x.scene");
  // Addresses are keys: an unknown one fails its size query and loads nothing.
  EXPECT_FALSE(loader->CheckSceneRequiresDownloading(5));
  EXPECT_EQ(Addressables::DownloadDependenciesAsync(loader->GetScenePath(5)).Status(),
            platform::assets::AsyncOperationStatus::Failed);
}

// Progress is rescaled to the part that was still open at the start: (later - start) / (1 -
// start). From 0.4 to 0.7 that is 0.3 / 0.6 = 0.5. A start of 1.0 leaves nothing to divide by, and
// 0 is reported until the operation is done.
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
    // Started while percent still holds the start value, which the routine takes as its base.
    // Changing percent before this line would make the base equal to the later value.
    auto handle = platform::engine::RoutineRunner::Current()->Start(std::move(routine));
    percent = row.later;
    engine.Step();
    EXPECT_FLOAT_EQ(reports.back(), row.reported);
    // Being done overrides the percentage: the final report is 1 although percent still stands at
    // row.later, 0.7 in the first row.
    done = true;
    engine.Step();
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
  }
}

// Two scripted failures give two popups, two logged errors and three downloads of the scene, the
// third of which succeeds. The run itself completes once and without an exception, since a failed
// attempt is answered by the popup and not by a fault.
TEST_F(LocationDependencies, FailedDownloadsShowThePopupEachTimeAndEndOnce) {
  script.Set("Assets/Scenes/lake.scene", {.failDownloads = 2});
  auto loader = Loader();
  auto state = loader->LoadRemoteSceneProgress(1);
  auto run = Run(state);
  for (size_t attempt = 1; attempt <= 2; ++attempt) {
    // Waiting for the exact number of popups ties each pass of the loop to one failed attempt. The
    // limit of 100 frames turns a missing popup into a test failure instead of a hang.
    ASSERT_TRUE(engine.StepUntil([&] { return popups->popups.size() == attempt; }, 100));
    EXPECT_EQ(popups->popups.back()->request.Layer, 1);
    EXPECT_EQ(popups->popups.back()->request.Buttons.at(0).Text, "Retry");
    EXPECT_EQ(state->OperationName(), "Download scene");
    // Plays the part of the player pressing Retry.
    popups->popups.back()->request.Buttons.at(0).Callback();
  }
  ASSERT_TRUE(engine.StepUntil([&] { return run.IsCompleted(); }, 100));
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(popups->popups.size(), 2u);
  EXPECT_EQ(platform::assets::ScriptedAssets::Downloads("Assets/Scenes/lake.scene"), 3);
  // The fish of the location comes with the scene, and the scene's retries do not fetch it again.
  EXPECT_EQ(platform::assets::ScriptedAssets::Downloads("Fishes/1.prefab"), 1);
  size_t failures = 0;
  // The comparison yields 0 or 1, so the sum counts the lines with this prefix and passes over
  // other errors.
  for (const auto& line : Lines(LogType::Error)) failures += line.starts_with("[LocationDependeciesLoader] Load dependencies failed: ");
  EXPECT_EQ(failures, 2u);
}

// A scene is downloaded when its size query succeeds with something left to fetch. The river scene
// has nothing to fetch without any script. A failed query is logged and then treated like a cached
// scene, so the run still completes.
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
    // Download counts have to go as well as the scripts: the first row downloads the lake scene,
    // and the third expects no download of it.
    platform::assets::ScriptedAssets::Clear();
    platform::assets::ScriptedAssets::Set(row.location == 1 ? "Assets/Scenes/lake.scene" : "Assets/Scenes/river.scene", row.script);
    auto state = Loader()->LoadRemoteSceneProgress(row.location);
    // Checked before the run, so the size query has already been made while the state was being
    // built. A state with nothing to download is complete from the start.
    EXPECT_EQ(startup::IProgressStateExtension::Completed(*state), !row.downloads);
    auto run = Run(state);
    ASSERT_TRUE(engine.StepUntil([&] { return run.IsCompleted(); }, 100));
    EXPECT_EQ(platform::assets::ScriptedAssets::Downloads("Assets/Scenes/lake.scene") > 0, row.downloads);
    auto errors = Lines(LogType::Error);
    EXPECT_EQ(errors, row.errors);
  }
}

// Returns null for loadedLevel, as for a level that is already there. Any other level gives an
// operation that stays pending until the test sets a result or an exception on finish. The
// operation holds a plain pointer to this object, so the strategy must outlive the run.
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

// The trace is public because the test's callback appends "complete" to it, which puts screen
// calls and callback in one order.
class RecordingScreen final : public ILoadingScreen {
 public:
  void ShowProgressProcess(ProgressStatePtr) override { trace.push_back("show"); }
  void Hide() override { trace.push_back("hide"); }
  std::vector<std::string> trace;
};

// Counts invalidations and ignores the other session calls, so a row can tell a failed load (1)
// from a successful one (0).
class CountingSession final : public networking::IGameSessionSystem {
 public:
  void NewSession() override {}
  void SuspendSession() override {}
  void ResumeSession() override {}
  void InvalidateSession(std::exception_ptr) override { ++invalidated; }
  int invalidated = 0;
};

// Level 1 counts as loaded, so its callback runs at once and the screen is never shown. Level 2
// shows the screen and waits for the outcome: success hides the screen and then runs the callback,
// while failure leaves it shown and invalidates the session once.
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
    // The count is also written to the preferences, which outlive the row, so the check is on the
    // difference and not on a fixed number.
    const int32_t before = counter->ReloadCount();
    ScreenLocationLoader loader(screen, strategy, Loader(), counter, session);
    loader.LoadLevel(row.level, [&] { screen->trace.push_back("complete"); }, false);
    EXPECT_EQ(counter->ReloadCount(), before + 1);
    EXPECT_EQ(platform::storage::PreferencesHolder::Current().GetInt("ReloadCount"), before + 1);
    if (row.level != 1) {
      // The load is still pending here, so neither "hide" nor "complete" may have been recorded
      // yet.
      EXPECT_EQ(screen->trace, std::vector<std::string>{"show"});
      if (row.fail) {
        strategy->finish.TrySetException(std::make_exception_ptr(platform::InvalidOperationException("no root")));
      } else {
        strategy->finish.TrySetResult();
      }
      // Gives the waiting coroutine frames to resume and handle the outcome.
      engine.Step(3);
    }
    EXPECT_EQ(screen->trace, row.trace);
    EXPECT_EQ(session->invalidated, row.invalidated);
  }
}


// The lure-card atlases of the test areas: "<name>LureTextures.spriteatlas".
class LureCards final : public ILureCardAddressablesLoadDataProvider {
 public:
  // Throws std::out_of_range for an id outside 1 to 3, so a request for an unexpected area does
  // not pass unnoticed.
  static std::string Name(int32_t locationId) {
    static const std::map<int32_t, std::string> names{{1, "lake"}, {2, "river"}, {3, "bay"}};
    return names.at(locationId);
  }
  static std::string Atlas(int32_t locationId) { return Name(locationId) + "LureTextures.spriteatlas"; }
  // All cards of a location share one atlas. Location 1 with fish 7 as a lure gives
  // "lakeLureTextures.spriteatlas" and "lure_7", so whether a location's cards are cached comes
  // down to a single address.
  BaseSpriteLoadData GetData(int32_t locationId, int32_t fishId, bool isLure) const override {
    return {Atlas(locationId), (isLure ? "lure_" : "rod_") + std::to_string(fishId)};
  }
};

// The table is public so that a test can add or remove the next area between loads.
class Areas final : public IImplementedAreasProvider {
 public:
  const player_state::AreaSprites& GetAllAreasImplemented() const override { return implemented; }
  player_state::AreaSprites implemented;
};

// Keeps the requested changes; the server never answers.
class LocationChanges final : public ILocationChangeOperations {
 public:
  // The returned task stays pending for the whole test, so a load that awaited it would never end.
  platform::async::Task<> ChangeLocation(int16_t locationID) override {
    requested.push_back(locationID);
    return reply.Task();
  }
  std::vector<int16_t> requested;
  platform::async::TaskCompletionSource<> reply;
};

// Serves both UI parameters of the strategy, which is why MakeStrategy passes it twice. BuildAsync
// ignores the model it is given, so Provide can return null.
class BuiltUi final : public IAsyncUiBuilder, public IUiRootUiCarcaseModelProvider {
 public:
  ProgressStatePtr BuildAsync(UiCarcaseNodeModelPtr, const std::string&) override {
    return std::make_shared<startup::ManualBinaryProgressState>(true);
  }
  UiCarcaseNodeModelPtr Provide() override { return nullptr; }
};

// Records the ids it is told. They follow the requested level, which can differ from the location
// whose scene is active.
class Screens final : public IScreensData {
 public:
  void UpdateCurrentScene(int32_t currentScene) override { scenes.push_back(currentScene); }
  std::vector<int32_t> scenes;
};

// Implements both audio interfaces the strategy takes, so a single object is passed for the two
// parameters.
class NoAudio final : public audio::IAudioSystem, public IAmbientAudioSystem {
 public:
  void MuteAudioGroup(const std::string&, bool) override {}
  void MuteAudioChannel(const std::string&, bool) override {}
  void SetVolume(const std::string&, float) override {}
  bool GetMuteForGroup(const std::string&) const override { return false; }
  void Initialise() override {}
  void AddAudioObject(const std::string&, std::shared_ptr<audio::AudioObject>) override {}
  void RemoveAudioObject(const std::string&) override {}
  void AddAudioObjectsRange(const audio::AudioObjects&) override {}
  std::string CurrentLocation() const override { return "uncatalogued_ambient"; }
};

// Runs the real strategy, sprite factory and inventory over scenes registered in code. Everything
// that happens during a load is written to one trace, so a test can compare the full order of
// phases, callbacks and events.
class StrategyTest : public LocationTest {
 protected:
  StrategyTest() {
    // Every scene is cached.
    script.Set("Assets/Scenes/lake.scene", {.downloadSize = 0});
    RegisterLocationScene("lake", true);
    RegisterLocationScene("river", true);
    // The start-up scene, whose layer-0 popup root is detached as the
    // composition root does it.
    platform::engine::SceneManager::RegisterScene("Startup", [this](platform::engine::Scene) {
      auto canvas = platform::engine::GameObject::Create("Canvas");
      popupsRoot = platform::engine::GameObject::Create("Popups", &canvas->transform());
    });
    platform::engine::SceneManager::LoadScene("Startup");
    // Detached from the canvas first: the canvas belongs to the start-up scene and goes with it
    // when the first location replaces that scene.
    popupsRoot->transform().SetParent(nullptr);
    platform::engine::SceneManager::DontDestroyOnLoad(*popupsRoot);

    // The main-thread runner is passed as a shared pointer without an owner, so it never deletes
    // the object. This works because the engine belongs to the base fixture and is destroyed after
    // the inventory.
    inventory = std::make_shared<player_state::UserInventory>(
        std::make_shared<networking::ApiOperationHandlerBinding>(), balancing,
        std::make_shared<player_state::CustomFishValidator>(itemConsts), events,
        std::make_shared<platform::async::CancellationTokenSource>(),
        std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
    // Has to exist before MakeStrategy, since Loader() copies the pointer into the loader it
    // builds.
    playerState = std::make_shared<player_state::PlayerStateModel>(inventory, nullptr, nullptr);
    SetPlayer(1, 1);
    areas->implemented[1] = "location_1";
    areas->implemented[2] = "location_2";
    // What the start-up chains produce before the first final pass.
    events->OnAdditionalDataGot.Trigger();
    events->PreloadDisposeProtectedAssets.End();
    events->InitCardSystem.End();
    // Subscribed once for the fixture. MakeStrategy may run several times, and recording there
    // would enter each phase more than once.
    Record();
    sprites = std::make_shared<dynamic_assets::AddressableSpriteFactory>(nullptr, popups);
    MakeStrategy();
  }

  // A strategy that has loaded nothing yet.
  void MakeStrategy() {
    // Events, sprites and player state are shared with any earlier strategy; what starts afresh is
    // the knowledge of what is loaded. OnSceneLoaded belongs to the strategy, so it needs a new
    // subscription each time.
    strategy = std::make_shared<LocationLoadingStrategy>(Loader(), playerState, sprites, std::make_shared<LureCards>(), changes, events,
                                                         ui, ui, areas, screens, audio, audio);
    subscriptions.push_back(strategy->OnSceneLoaded().Add([this] { trace.push_back("OnSceneLoaded"); }));
  }

  // A location scene with its container root inactive, or without one.
  static void RegisterLocationScene(const std::string& name, bool withRoot) {
    // Registering a name again replaces its builder, which lets a test swap a complete scene for
    // one without the root and back. The flag is captured by value because the builder runs later,
    // when the scene loads.
    platform::engine::SceneManager::RegisterScene(name, [withRoot](platform::engine::Scene) {
      auto root = platform::engine::GameObject::Create(withRoot ? "SceneContext" : "Scenery");
      if (!withRoot) return;
      root->AddComponent<platform::engine::SceneContextComponent>();
      // Left inactive so that a test can see the load itself switch it on.
      root->SetActive(false);
    });
  }

  void SetPlayer(int32_t location, int32_t level) {
    using player_state::PersonalItemType;
    // The location and the level are values of two personal items, and both are sent on each call.
    // SetPlayer(2, 1) therefore places the player at location 2 with level 1.
    const std::vector<player_state::ResourcesItemDTO> items{
        {player_state::ItemType::Personal, static_cast<int16_t>(PersonalItemType::CurrentLocation), location},
        {player_state::ItemType::Personal, static_cast<int16_t>(PersonalItemType::Level), level}};
    // Uses the inventory's synchronisation interface, so the player state changes as it would when
    // the server sends items.
    static_cast<networking::IUserInventorySync&>(*inventory).UserResourcesItemsGot(&items);
  }

  void Record() {
    // The handlers copy the name because they outlive this call.
    auto phase = [this](startup::SmartStartEndAction& action, const std::string& name) {
      subscriptions.push_back(action.StartActions.Add([this, name] { trace.push_back(name + " start"); }));
      subscriptions.push_back(action.EndActions.Add([this, name] { trace.push_back(name + " end"); }));
    };
    phase(events->LocationLoading, "LocationLoading");
    phase(events->LoadSceneBundle, "LoadSceneBundle");
    phase(events->UiBuild, "UiBuild");
    phase(events->LocationLoadingFinalPass, "FinalPass");
    phase(events->WaitForSceneReady, "WaitForSceneReady");
    subscriptions.push_back(events->OnLocationSceneUnloadingRequested.Add([this] { trace.push_back("UnloadingRequested"); }));
    subscriptions.push_back(events->OnLocationSceneUnloadingStart.Add([this] { trace.push_back("UnloadingStart"); }));
    subscriptions.push_back(events->OnInitialStateEntered.Add([this] { trace.push_back("InitialStateEntered"); }));
  }

  // Runs a load as the loading screen does; the fishing round enters its
  // initial state once the final pass waits for it.
  platform::async::Task<> Load(int32_t level, bool checkLevel = false) {
    auto operation = strategy->LoadLevelAsync(level, [this] { trace.push_back("onComplete"); }, checkLevel);
    EXPECT_TRUE(operation);
    auto run = operation->RunOperation();
    // Waits already in the trace are counted first, so a second load in the same test is not taken
    // to have reached its wait early.
    const size_t waits = Count("WaitForSceneReady start");
    // Completion ends the pumping too, because a load that fails before the final pass never
    // starts the wait.
    EXPECT_TRUE(Pump([&] { return run.IsCompleted() || Count("WaitForSceneReady start") > waits; }));
    if (!run.IsCompleted()) {
      // Two more frames show that the load really is held up and had not just been caught one
      // frame before its end.
      engine.Step(2);
      EXPECT_FALSE(run.IsCompleted()) << "the load waits for the initial state";
      events->TriggerInitialStateEntered();
      EXPECT_TRUE(Pump([&] { return run.IsCompleted(); }));
    }
    return run;
  }
  size_t Count(const std::string& entry) const { return std::count(trace.begin(), trace.end(), entry); }
  // Files are read on the worker pool: frames until `done`, however many a
  // loaded machine takes; a load that never ends meets the harness's timeout.
  bool Pump(const std::function<bool()>& done) {
    while (!done()) {
      engine.Step();
      // Lets the worker threads that read the files run between frames.
      std::this_thread::yield();
    }
    return true;
  }
  bool Cached(const std::string& address) const { return sprites->TryGetHandle(address).has_value(); }

  std::shared_ptr<player_state::UserInventory> inventory;
  std::shared_ptr<Areas> areas = std::make_shared<Areas>();
  std::shared_ptr<LocationChanges> changes = std::make_shared<LocationChanges>();
  std::shared_ptr<BuiltUi> ui = std::make_shared<BuiltUi>();
  std::shared_ptr<Screens> screens = std::make_shared<Screens>();
  std::shared_ptr<NoAudio> audio = std::make_shared<NoAudio>();
  std::shared_ptr<dynamic_assets::AddressableSpriteFactory> sprites;
  std::shared_ptr<LocationLoadingStrategy> strategy;
  std::shared_ptr<platform::engine::GameObject> popupsRoot;
  std::vector<std::string> trace;
  // Declared last and so released first, while the trace that the handlers write to still exists.
  std::vector<platform::DisposablePtr> subscriptions;
};

using LocationLoading = StrategyTest;

// A first load has no old location to leave, so the trace holds no unloading entries and the
// unprotected atlas stays cached. The player stands at location 2 while level 1 is asked for with
// the check on, and still no change request is made.
TEST_F(LocationLoading, TheFirstLoadTearsNothingDownAndReplacesTheStartupScene) {
  // An atlas in use at start-up, not protected: a teardown would release it.
  ASSERT_TRUE(Pump([&] { return startup::IProgressStateExtension::Completed(*sprites->StartPreload("Icons.spriteatlas")); }));
  // The player stands elsewhere: a first load asks the server nothing.
  SetPlayer(2, 1);
  auto run = Load(1, true);
  ASSERT_TRUE(run.IsCompletedSuccessfully());
  // onComplete comes after the scene is loaded but before the wait for the initial state, so the
  // callback runs while LocationLoading is still open.
  EXPECT_EQ(trace, (std::vector<std::string>{"LocationLoading start", "LoadSceneBundle start", "LoadSceneBundle end", "UiBuild start",
                                             "UiBuild end", "FinalPass start", "OnSceneLoaded", "onComplete", "WaitForSceneReady start",
                                             "InitialStateEntered", "WaitForSceneReady end", "FinalPass end", "LocationLoading end"}));
  EXPECT_TRUE(changes->requested.empty());
  EXPECT_TRUE(Cached("Icons.spriteatlas"));
  EXPECT_TRUE(strategy->SceneLoaded());
  EXPECT_EQ(screens->scenes, std::vector<int32_t>{1});
  // Single mode: the start-up scene is gone, the detached popup root lives on.
  EXPECT_FALSE(platform::engine::SceneManager::GetSceneByName("Startup").IsValid());
  // The player's location, 2, decides the scene, although level 1 was requested and reported to
  // the screens.
  EXPECT_EQ(platform::engine::SceneManager::GetActiveScene().name(), "river");
  EXPECT_FALSE(popupsRoot->IsDestroyed());
  // The scene's container was started.
  auto context = platform::engine::SceneContextComponent::Find(platform::engine::SceneManager::GetActiveScene());
  ASSERT_TRUE(context);
  // The root was registered inactive, so the load must have activated it.
  EXPECT_TRUE(context->gameObject().activeSelf());
  // The loaded level again: nothing to build.
  EXPECT_FALSE(strategy->LoadLevelAsync(1, nullptr, false));
}

// Each row loads location 1 and then asks for 2. The unloading entries come before the new scene
// starts to load, the old lure atlas is released down to a reference count of 0, and the new one
// ends up cached and protected. The cards follow the requested level even in the last row, where
// the scene is still "lake".
TEST_F(LocationLoading, ASwitchTearsTheOldLocationDownAndProtectsTheNewLureCards) {
  struct Row {
    std::string name;
    bool checkLevel;
    int32_t currentLocation;  // when the switch is asked for
    std::vector<int16_t> requested;
    std::string scene;
  };
  const std::vector<Row> rows = {
      {"moved by the area selector", false, 2, {}, "river"},
      {"checked, already there", true, 2, {}, "river"},
      // The request is not awaited; the scene is the current location's.
      {"checked, elsewhere", true, 1, {2}, "lake"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A new strategy makes the load of location 1 a first load again; the one from the previous
    // row would still hold its own loaded level.
    MakeStrategy();
    SetPlayer(1, 2);
    ASSERT_TRUE(Load(1).IsCompletedSuccessfully());
    ASSERT_TRUE(Cached(LureCards::Atlas(1)));
    // Drops the entries of the first load, so the expected list describes the switch alone.
    trace.clear();
    changes->requested.clear();
    // The selector rows move the player to 2 before the load. The last row leaves the player at 1,
    // so the check has to request the change to 2.
    SetPlayer(row.currentLocation, 2);
    auto run = Load(2, row.checkLevel);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(trace, (std::vector<std::string>{"LocationLoading start", "UnloadingRequested", "UnloadingStart", "LoadSceneBundle start",
                                               "LoadSceneBundle end", "UiBuild start", "UiBuild end", "FinalPass start", "OnSceneLoaded",
                                               "onComplete", "WaitForSceneReady start", "InitialStateEntered", "WaitForSceneReady end",
                                               "FinalPass end", "LocationLoading end"}));
    EXPECT_EQ(changes->requested, row.requested);
    EXPECT_EQ(platform::engine::SceneManager::GetActiveScene().name(), row.scene);
    EXPECT_FALSE(sprites->DisposeProtectItems.contains(LureCards::Atlas(1)));
    EXPECT_TRUE(sprites->DisposeProtectItems.contains(LureCards::Atlas(2)));
    EXPECT_FALSE(Cached(LureCards::Atlas(1)));
    EXPECT_EQ(Addressables::ReferenceCount(LureCards::Atlas(1)), 0);
    EXPECT_TRUE(Cached(LureCards::Atlas(2)));
    // The protection is lifted before disposing, so the new atlas can go as well and the next row
    // starts without cached cards.
    sprites->DisposeProtectItems.clear();
    sprites->DisposeItems();
  }
}

// After area 1 the next area is 2. Its atlas is loaded early if the player is above level 1 and
// the area is in the implemented table; a row that misses either condition finds just the atlas of
// area 1.
TEST_F(LocationLoading, TheNextAreasLureCardsPreloadAboveLevelOneForImplementedAreas) {
  struct Row {
    std::string name;
    int32_t level;
    bool nextImplemented;
    bool preloaded;
  };
  const std::vector<Row> rows = {
      {"level 1", 1, true, false},
      {"level 2", 2, true, true},
      {"next not implemented", 2, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The second row leaves the atlas of area 2 cached, which would make the third row look as if
    // it had been preloaded.
    sprites->DisposeItems();
    if (row.nextImplemented) areas->implemented[2] = "location_2";
    else areas->implemented.Remove(2);
    MakeStrategy();
    SetPlayer(1, row.level);
    ASSERT_TRUE(Load(1).IsCompletedSuccessfully());
    EXPECT_TRUE(Cached(LureCards::Atlas(1)));
    EXPECT_EQ(Cached(LureCards::Atlas(2)), row.preloaded);
  }
}

TEST_F(LocationLoading, ACachedSceneFillsHalfItsStepAtOnce) {
  auto operation = strategy->LoadLevelAsync(1, nullptr, false);
  // Optional, so that a phase which never starts fails the test instead of passing as a progress
  // of 0.
  std::optional<float> atSceneLoad;
  // The progress is read inside the event, at the very moment the scene starts loading, because it
  // has moved on by the time the pump returns.
  subscriptions.push_back(events->LoadSceneBundle.StartActions.Add([&] {
    EXPECT_EQ(operation->OperationName(), "Location loading");
    atSceneLoad = operation->Progress();
  }));
  auto run = operation->RunOperation();
  ASSERT_TRUE(Pump([&] { return events->WaitForSceneReady.Started; }));
  // Nothing downloaded: the first pass (1 of 15) and the download half of
  // the scene step (1.5) are done as the scene starts loading.
  EXPECT_EQ(platform::assets::ScriptedAssets::Downloads("Assets/Scenes/lake.scene"), 0);
  ASSERT_TRUE(atSceneLoad);
  // 1 for the first pass plus 1.5 for the download half makes 2.5 of 15, about 0.167.
  EXPECT_FLOAT_EQ(*atSceneLoad, 2.5f / 15);
  // Triggered by hand because this test needs the operation itself and so does not go through
  // Load, which would do it.
  events->TriggerInitialStateEntered();
  ASSERT_TRUE(Pump([&] { return run.IsCompleted(); }));
  EXPECT_FLOAT_EQ(operation->Progress(), 1);
}

// A scene that loads without its container root faults the run before OnSceneLoaded and
// onComplete. Load copes with this, as it stops pumping once the run has completed and then skips
// the initial state.
TEST_F(LocationLoading, ASceneWithoutItsContainerRootFailsTheLoad) {
  RegisterLocationScene("lake", false);
  auto run = Load(1);
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_THROW(std::rethrow_exception(run.Exception()), platform::InvalidOperationException);
  EXPECT_EQ(Count("OnSceneLoaded"), 0u);
  EXPECT_EQ(Count("onComplete"), 0u);
  EXPECT_FALSE(strategy->SceneLoaded());
  // Nothing counts as loaded: the next attempt builds a load again.
  RegisterLocationScene("lake", true);
  // Load also expects an operation to be returned, which would be null if the failed attempt had
  // marked level 1 as loaded.
  EXPECT_TRUE(Load(1).IsCompletedSuccessfully());
}
}  // namespace
}  // namespace game::services::location_loading

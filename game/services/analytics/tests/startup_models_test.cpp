#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/networking/testing/fake_global_config.h"
#include "game/services/analytics/app_loading_event_models.h"
#include "game/services/analytics/tests/player_state_rig.h"
#include "game/services/location_loading/location_loading_strategy.h"
#include "game/services/performance/performance_monitor.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/time.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace game::services::analytics {
namespace {

// A location loader that is loading the level a test names.
class LevelInProgressStandIn final : public location_loading::ILocationLoadingStrategy {
 public:
  platform::Event<>& OnSceneLoaded() override { return sceneLoaded; }
  bool SceneLoaded() const override { return false; }
  void SetSceneLoaded(bool) override {}
  int32_t LevelInProgress() const override { return level; }
  // Nothing is loaded: the callback is dropped uncalled and the task is null.
  std::shared_ptr<startup::IProgressStateTask> LoadLevelAsync(int32_t, std::function<void()>, bool) override {
    return nullptr;
  }
  platform::Event<> sceneLoaded;
  // Tests write this directly between two Create calls to see which level each model picks up.
  int32_t level = 0;
};

// The base rig supplies the engine clock, the player-state objects passed to the factories, and
// the log warnings that a test can inspect.
class StartupModelsTest : public testing::PlayerStateRig {
 protected:
  // The seeded count of 4 is the value the tests expect under "Reload"; one ReloadHappen call
  // takes it to 5.
  StartupModelsTest()
      : preferences(std::make_shared<platform::storage::MemoryPreferences>(
            platform::storage::PreferenceMap{{"ReloadCount", 4}})),
        installed(preferences) {}

  // The real-time clock as the events send it: the 32-bit value, widened.
  static double Now() { return static_cast<float>(platform::engine::Time::realtimeSinceStartup()); }

  // For models made without a completion flag. Each call builds a fresh factory around the one
  // shared counter, so a reload between two calls shows up in the second model.
  template <class T>
  std::shared_ptr<T> Milestone() {
    return typename T::Factory(reloadCounter).Create();
  }
  // For models made from a start/end factory: false makes the start event, true the end event.
  // Location loading cannot use this helper, because its factory also takes the loader.
  template <class T>
  std::shared_ptr<T> Phase(bool completed) {
    return typename T::StartEndEventFactory(reloadCounter).Create(completed);
  }

  // Members are constructed in declaration order, so the seeded store exists and is installed
  // before the reload counter is constructed. Moving the counter above these two would construct
  // it without the seeded store in place.
  std::shared_ptr<platform::storage::MemoryPreferences> preferences;
  platform::storage::ScopedPreferences installed;
  std::shared_ptr<startup::ReloadCounter> reloadCounter = std::make_shared<startup::ReloadCounter>();
  std::shared_ptr<LevelInProgressStandIn> loader = std::make_shared<LevelInProgressStandIn>();
};

// Seven parameters from the six properties of the full player state, since currency adds both
// coins and bucks. The order is the one in which the properties are attached. Lure 12 at level 3
// becomes {"L12":3}, and a player with no active boosters gives the text "[]".
SdkParameters FullPlayerStateOfTheTypicalPlayer() {
  return {IntParam("current_location", 3), TextParam("equiped_items", R"({"L12":3})"), IntParam("player_coins", 120),
          IntParam("player_bucks", 7),     IntParam("player_stars", 40),                TextParam("active_boosters", "[]"),
          IntParam("player_rating", 5)};
}

TEST_F(StartupModelsTest, ForwardedEventsSendTheirNamesAndParametersInOrder) {
  FeedTypicalPlayer();
  // The clock is stepped before it is read and not again in this test, so every time parameter
  // below can be compared with the same `now`.
  engine.Step(30, 0.5f);
  const double now = Now();
  const SdkParameters milestone{FloatParam("come_from", now), IntParam("Reload", 4)};
  // The model's own five parameters come first and the seven player-state ones are appended after
  // them, twelve in total.
  auto uiGameEntered = SdkParameters{IntParam("is_from_tray", 0), IntParam("is_push_opened", 0),
                                     FloatParam("total_loading_time", now), FloatParam("download_time", 0.0),
                                     FloatParam("loading_time", now)};
  for (auto& parameter : FullPlayerStateOfTheTypicalPlayer()) uiGameEntered.push_back(parameter);

  struct Golden {
    std::string name;
    // Making is deferred to the loop, so each model is built under its own trace. The return type
    // admits only models derived from IAnalyticsSdkModel; a phase model would not compile in this
    // table.
    std::function<std::shared_ptr<IAnalyticsSdkModel>()> make;
    SdkParameters parameters;
  };
  const std::vector<Golden> rows = {
      {"storage_sync", [&] { return Milestone<StorageSyncedAnalyticModel>(); }, milestone},
      {"base_data_sync", [&] { return Milestone<BaseDataGotAnalyticModel>(); }, milestone},
      {"other_data_sync", [&] { return Milestone<AdditionalDataGotAnalyticModel>(); }, milestone},
      {"addressables_init", [&] { return Milestone<AssetCatalogInitedAnalyticModel>(); }, milestone},
      {"game_entered", [&] { return Milestone<GameEnteredAnalyticModel>(); }, milestone},
      {"tc_loadingStarted",
       [&] { return LoadingStartedAnalyticModel::Factory(inventory).Create(7, LoadingPlaces::Startup); },
       {IntParam("loading_id", 7), TextParam("loading_place", "Startup")}},
      {"tc_loadingCompleted",
       [&] { return LoadingCompletedAnalyticModel::Factory(inventory).Create(7, LoadingPlaces::Startup, 2.5f); },
       {IntParam("loading_id", 7), TextParam("loading_place", "Startup"), FloatParam("time_spent", 2.5),
        IntParam("current_location", 3), IntParam("player_stars", 40)}},
      {"ui_gameEntered",
       [&] {
         return UIGameEnteredAnalyticModel::Factory(inventory, equippedLure, equippedRod, boosters, duel, cards)
             .Create();
       },
       uiGameEntered},
      {"tap_play", [] { return PlayButtonTapAnalyticModel::Factory().Create(); }, {}},
      {"tutorial_step", [] { return std::make_shared<FirstUserFlowEventAnalyticModel>("first_cast", 42); },
       {TextParam("name", "first_cast"), IntParam("time", 42)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto model = row.make();
    EXPECT_EQ(model->GetName(), row.name);
    // Compares whole lists, so a missing, extra or reordered parameter fails as well as a wrong
    // value.
    EXPECT_EQ(model->GetParameters(), row.parameters);
  }
  // A lure that could not be found would have logged a warning and sent zeros, so this also
  // confirms that the typical player has a real lure card.
  EXPECT_TRUE(Warnings().empty());
}

// Two models are made at the same moment and read after the clock has moved: the milestone reports
// the later time, the game-entered event the earlier one.
TEST_F(StartupModelsTest, ComeFromIsReadWhenTheParametersAreBuiltTheLoadingTimesWhenTheModelIsMade) {
  FeedTypicalPlayer();
  engine.Step(10, 0.5f);
  const double made = Now();
  auto storage = Milestone<StorageSyncedAnalyticModel>();
  auto entered =
      UIGameEnteredAnalyticModel::Factory(inventory, equippedLure, equippedRod, boosters, duel, cards).Create();
  engine.Step(6, 0.5f);
  const double sent = Now();
  // Without this guard a clock that stood still would make both times equal, and the checks below
  // could not tell the two behaviours apart.
  ASSERT_GT(sent, made);
  EXPECT_EQ(storage->GetParameters(), (SdkParameters{FloatParam("come_from", sent), IntParam("Reload", 4)}));
  auto parameters = entered->GetParameters();
  // Stops the test on a mismatch, because the indexing below would run past the end of a shorter
  // list. Twelve is five own parameters plus seven from the player state.
  ASSERT_EQ(parameters.size(), 12u);
  // Positions 2 and 4 are the two loading times; 0 and 1 are the tray and push flags, and 3 is the
  // download time.
  EXPECT_EQ(parameters[2], FloatParam("total_loading_time", made));
  EXPECT_EQ(parameters[4], FloatParam("loading_time", made));
}

TEST_F(StartupModelsTest, PhasesNameTheirStartAndEndWithTheReloadCountOfTheirMaking) {
  auto start = Phase<InitCardSystemAnalyticsModel>(false);
  auto end = Phase<InitCardSystemAnalyticsModel>(true);
  EXPECT_EQ(start->GetName(), "init_card_system_start");
  EXPECT_EQ(end->GetName(), "init_card_system_end");
  EXPECT_EQ(start->Reload, 4);
  EXPECT_EQ(end->Reload, 4);
  // Position 1, because "come_from" is sent first.
  EXPECT_EQ(end->GetParameters()[1], IntParam("Reload", 4));
  // A later reload does not reach a model already made.
  reloadCounter->ReloadHappen();
  // The counter now gives 5 to a new model, while `start` still holds the 4 it was given when
  // made.
  EXPECT_EQ(Phase<InitCardSystemAnalyticsModel>(true)->Reload, 5);
  EXPECT_EQ(start->Reload, 4);

  struct Row {
    std::string name;
    // Takes the completion flag, so one row can make both the start and the end of its phase.
    std::function<std::shared_ptr<BaseAppLoadingAnalyticModel>(bool)> make;
  };
  const std::vector<Row> phases = {
      {"init_card_system", [&](bool c) { return Phase<InitCardSystemAnalyticsModel>(c); }},
      {"location_loading",
       [&](bool c) { return LocationLoadingAnalyticsModel::StartEndEventFactory(reloadCounter, loader).Create(c); }},
      {"load_scene_bundle", [&](bool c) { return Phase<LoadSceneBundleAnalyticsModel>(c); }},
      {"ui_build", [&](bool c) { return Phase<UiBuildAnalyticsModel>(c); }},
      {"final_pass", [&](bool c) { return Phase<FinalPassAnalyticsModel>(c); }},
      {"wait_for_scene_ready", [&](bool c) { return Phase<WaitForSceneReadyAnalyticsModel>(c); }},
  };
  for (const auto& row : phases) {
    SCOPED_TRACE(row.name);
    // The start is read through GetEventName and the end through GetName, which exercises both
    // accessors against the same naming rule.
    EXPECT_EQ(row.make(false)->GetEventName(), row.name + "_start");
    EXPECT_EQ(row.make(true)->GetName(), row.name + "_end");
  }
  // Without a completion flag a phase has no ending.
  EXPECT_EQ(Milestone<UiBuildAnalyticsModel>()->GetName(), "ui_build");
}

// Passing true to a milestone's start/end factory adds no "_end", unlike a phase. The inventory
// milestone is checked here because it does not derive from the SDK interface and so cannot be a
// row of the table of forwarded events.
TEST_F(StartupModelsTest, MilestonesKeepTheirFixedNamesWhateverTheFlag) {
  EXPECT_EQ(Milestone<InventorySyncedAnalyticModel>()->GetName(), "inventory_sync");
  EXPECT_EQ(Phase<StorageSyncedAnalyticModel>(true)->GetName(), "storage_sync");
  // A milestone names no phase.
  EXPECT_THROW(Milestone<StorageSyncedAnalyticModel>()->BaseName(), platform::NotImplementedException);
}

// Decided at compile time from inheritance alone; no model has to be constructed.
template <class T>
constexpr bool ForwardedToTheSdk = std::is_base_of_v<IAnalyticsSdkModel, T>;

// Deriving a model from IAnalyticsSdkModel, or ceasing to, changes its `forwarded` value and fails
// its row until `expected` is changed too. The phases, the inventory milestone and the user
// properties are the ones expected to be false.
TEST(StartupModelForwarding, OnlyTheMarkedModelsReachTheAnalyticsSdk) {
  struct Row {
    const char* model;
    bool forwarded;
    bool expected;
  };
  const std::vector<Row> rows = {
      {"StorageSynced", ForwardedToTheSdk<StorageSyncedAnalyticModel>, true},
      {"InventorySynced", ForwardedToTheSdk<InventorySyncedAnalyticModel>, false},
      {"BaseDataGot", ForwardedToTheSdk<BaseDataGotAnalyticModel>, true},
      {"AdditionalDataGot", ForwardedToTheSdk<AdditionalDataGotAnalyticModel>, true},
      {"AssetCatalogInited", ForwardedToTheSdk<AssetCatalogInitedAnalyticModel>, true},
      {"GameEntered", ForwardedToTheSdk<GameEnteredAnalyticModel>, true},
      {"InitCardSystem", ForwardedToTheSdk<InitCardSystemAnalyticsModel>, false},
      {"LocationLoading", ForwardedToTheSdk<LocationLoadingAnalyticsModel>, false},
      {"LoadSceneBundle", ForwardedToTheSdk<LoadSceneBundleAnalyticsModel>, false},
      {"UiBuild", ForwardedToTheSdk<UiBuildAnalyticsModel>, false},
      {"FinalPass", ForwardedToTheSdk<FinalPassAnalyticsModel>, false},
      {"WaitForSceneReady", ForwardedToTheSdk<WaitForSceneReadyAnalyticsModel>, false},
      {"LoadingStarted", ForwardedToTheSdk<LoadingStartedAnalyticModel>, true},
      {"LoadingCompleted", ForwardedToTheSdk<LoadingCompletedAnalyticModel>, true},
      {"UIGameEntered", ForwardedToTheSdk<UIGameEnteredAnalyticModel>, true},
      {"PlayButtonTap", ForwardedToTheSdk<PlayButtonTapAnalyticModel>, true},
      {"FirstUserFlowEvent", ForwardedToTheSdk<FirstUserFlowEventAnalyticModel>, true},
      {"PerformanceUserProperty", ForwardedToTheSdk<PerformanceUserPropertyAnalyticModel>, false},
      {"SdkSyncedUserProperty", ForwardedToTheSdk<SdkSyncedUserPropertyAnalyticModel>, false},
      {"StorageInitializedUserProperty", ForwardedToTheSdk<StorageInitializedUserPropertyAnalyticModel>, false},
  };
  for (const auto& row : rows) EXPECT_EQ(row.forwarded, row.expected) << row.model;
}

// One factory makes both models, and the level changes from 12 to 13 in between. Each model keeps
// the level of its own making, so the factory must ask the loader on each Create.
TEST_F(StartupModelsTest, LocationLoadingKeepsTheLevelInProgressAndSendsOnlyTheClockAndReload) {
  loader->level = 12;
  LocationLoadingAnalyticsModel::StartEndEventFactory factory(reloadCounter, loader);
  auto start = factory.Create(false);
  loader->level = 13;
  auto end = factory.Create(true);
  EXPECT_EQ(start->LocationId, 12);
  EXPECT_EQ(end->LocationId, 13);
  EXPECT_EQ(start->GetName(), "location_loading_start");
  // The exact comparison also proves that the level is left out of the parameters, although the
  // model holds it.
  EXPECT_EQ(end->GetParameters(), (SdkParameters{FloatParam("come_from", Now()), IntParam("Reload", 4)}));
}

// The started event holds the location and stars properties but sends only its own two parameters.
// The completed event sends three of its own plus those two, hence five.
TEST_F(StartupModelsTest, LoadingStartedCarriesTheLocationAndStarsButSendsTwoParameters) {
  FeedTypicalPlayer();
  auto started = LoadingStartedAnalyticModel::Factory(inventory).Create(1, LoadingPlaces::Startup);
  auto completed = LoadingCompletedAnalyticModel::Factory(inventory).Create(1, LoadingPlaces::Startup, 0.5f);
  EXPECT_EQ(started->UserInventoryProperties.size(), 2u);
  // Reads the attached properties directly instead of through GetParameters, which shows that the
  // snapshot is there even though it is not sent.
  EXPECT_EQ(GetUserInventorySdkParams(*started),
            (SdkParameters{IntParam("current_location", 3), IntParam("player_stars", 40)}));
  EXPECT_EQ(started->GetParameters().size(), 2u);
  EXPECT_EQ(completed->GetParameters().size(), 5u);
}

// The split is at the first underscore: "t1_a_b" gives the name suffix "t1" and the value "a_b".
// With no underscore the whole text is the value and the name stays the bare prefix; an empty
// first part adds no suffix either.
TEST(ABTestUserPropertyParserRows, TheFirstPartNamesTheTestAndTheRestIsTheValue) {
  struct Row {
    std::string full;
    std::string name;
    std::string value;
  };
  const std::vector<Row> rows = {
      {"abc_groupB", "player_group_abc", "groupB"},
      {"groupB", "player_group", "groupB"},
      {"t1_a_b", "player_group_t1", "a_b"},
      {"", "player_group", ""},
      {"exp7_control", "player_group_exp7", "control"},
      // Empty parts are kept.
      {"_control", "player_group", "control"},
      {"t2__x_", "player_group_t2", "_x_"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.full);
    auto [name, value] = ABTestUserPropertyParser::ParseToFinalProperties("player_group", row.full);
    EXPECT_EQ(name, row.name);
    EXPECT_EQ(value, row.value);
  }
}

TEST(UserPropertyModels, TheGroupAndTheStoreWithEditorForAnEmptyInstallerName) {
  auto balancing = std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>(
      networking::testing::GlobalConfigValues{.PlayerGroup = "exp7_control"});
  SdkSyncedUserPropertyAnalyticModel::Factory factory(balancing);
  // The installer name is process-wide state, so the test first makes sure it is empty, which is
  // what the "editor" expectation depends on.
  ASSERT_TRUE(platform::engine::Application::installerName().empty());
  EXPECT_EQ(factory.Create()->GetData(),
            (UserPropertyData{{"player_group_exp7", std::string("control")}, {"user_store", std::string("editor")}}));

  platform::engine::Application::SetInstallerName("store.of.apps");
  auto fromStore = factory.Create();
  // Put back before the data is read. This restores the shared state, and the check below then
  // shows that the model took the store name when it was made.
  platform::engine::Application::SetInstallerName("");
  EXPECT_EQ(fromStore->GetData()[1], (std::pair<std::string, UserPropertyValue>{"user_store", "store.of.apps"}));

  // The branch is split by the same rule: "b2_main_x" puts "b2" in the name and leaves "main_x" as
  // the value.
  auto storage = StorageInitializedUserPropertyAnalyticModel::Factory().Create("b2_main_x");
  EXPECT_EQ(storage->GetData(), (UserPropertyData{{"storage_branch_b2", std::string("main_x")}}));
}

TEST_F(StartupModelsTest, PerformancePropertyHoldsTheMonitorsAverageWhenMade) {
  auto events = std::make_shared<startup::AppEventsData>();
  auto monitor = std::make_shared<performance::PerformanceMonitor>(
      std::make_shared<Quellbay::Utils::CoroutineManager>(), std::make_shared<performance::PerformanceMonitorSettings>(),
      std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>(), events);
  events->OnStorageSynced.Trigger();
  monitor->StartPerformanceTracking();
  // Well inside the first window.
  engine.Step(3, 0.25f);
  const float average = monitor->AverageFps();
  // A zero average would mean that no frame rate had been measured yet, and the comparison at the
  // end would say little.
  ASSERT_GT(average, 0.f);
  PerformanceUserPropertyAnalyticModel::Factory factory(monitor);
  auto model = factory.Create();
  // Longer steps than before, so that the running average moves away from the captured one; the
  // assertion that follows confirms it did.
  engine.Step(2, 1.f);
  ASSERT_NE(monitor->AverageFps(), average);
  EXPECT_EQ(model->GetData(), (UserPropertyData{{"fps_now", average}}));
  monitor->StopPerformanceTracking();
}

}  // namespace
}  // namespace game::services::analytics

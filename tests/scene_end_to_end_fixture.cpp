/*
 * Brings a test to the hub of a real location scene, signed in against a server of its own. The
 * server starts first, because the network configuration written into the project's resources
 * contains its address; only then are the rod models added and the project started. The sign-in
 * steps follow one after another, each played frame by frame to its end, and the record they fill
 * feeds the cards, rewards and collections. Last, the scene is loaded and the state machine is
 * walked to ReadyToFishing. A fatal failure in one stage keeps the later ones from running.
 */
#include "tests/scene_end_to_end_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/collections/fish_collections_model.h"
#include "game/networking/game_session.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/player_state_model.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/startup/progress_steps.h"
#include "game/startup/rod_templates.h"
#include "game/startup/startup_session_steps.h"
#include "game/startup/tests/startup_test_support.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/location_loading_strategy.h"
#include "libs/protocol_client/networking_config.h"
#include "platform/assets/addressables.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/scene.h"

namespace EndToEnd {

namespace fs = std::filesystem;
namespace gs = game::startup;
using S = game::state_machine::FishingGameStates;
using nlohmann::json;

void SceneEndToEnd::SetUp() {
  LocalServer::LaunchOptions options;
  options.Program = LOCAL_SERVER_PATH;
  // The star progress test reads the player's file from this same "server" folder, so the name
  // must match there.
  options.Arguments = {"--data-dir", (folder_.Path() / "server").string(), "--min-version", "1.0.0"};
  // The returned vector lives until the loop ends, so its strings can be moved out instead of
  // copied.
  for (auto& argument : ServerArguments()) options.Arguments.push_back(std::move(argument));
  server_ = LocalServer::LocalServerProcess::Launch(options);
  api_.emplace(*server_);
  ::setenv(Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable, server_->AppKey().c_str(), 1);
  // The project's network talks to this server.
  std::ofstream(ProjectResources() / "ActiveConfig" / "NetCfg.json")
      << json{{"_environment", "prod"},   {"_serverUrl", server_->Url() + "{version}/"},
              {"_transport", "EngineTransport"}, {"_runner", "TaskRunner"},
              {"_reachability", "None"},  {"_diagnostics", "None"},
              {"_contentType", "application/octet-stream"}, {"_defaultTimeout", 20000},
              {"_defaultRetryCount", 1}}
             .dump();
  // Both the network configuration and the extended catalogue are on disk before the project
  // starts.
  AddRodModels();
  StartProject();
  ASSERT_NE(Project(), nullptr);
  SignIn();
  // An ASSERT inside SignIn leaves only SignIn, so the failure has to be looked for here, or the
  // hub would be entered with a half signed-in project.
  if (HasFatalFailure()) return;
  EnterTheHub();
}

void SceneEndToEnd::TearDown() {
  ::unsetenv(Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable);
  // The test API was built on the server object, so it goes first.
  api_.reset();
  server_.reset();
}

// Copies each rod's model beside the catalogue and adds an entry that leads to it: for rod_1, the
// address Assets/DynamicAssets/Rods/rod_1.prefab maps to the file Rods/rod_1.json.
void SceneEndToEnd::AddRodModels() {
  const fs::path shipped = fs::path(ORV_SHIPPED_RESOURCES) / "AssetCatalog";
  fs::create_directories(ProjectResources() / "Rods");
  auto catalog = json::parse(std::ifstream(ProjectResources() / "catalog.json"));
  for (const char* rod : {"rod_1", "rod_2"}) {
    fs::copy_file(shipped / "Rods" / (std::string(rod) + ".json"), ProjectResources() / "Rods" / (std::string(rod) + ".json"),
                  fs::copy_options::overwrite_existing);
    catalog["entries"].push_back({{"address", "Assets/DynamicAssets/Rods/" + std::string(rod) + ".prefab"},
                                  {"type", "template"},
                                  {"file", "Rods/" + std::string(rod) + ".json"}});
  }
  // The temporary stream closes at the end of this statement, so the whole catalogue is written
  // before Addressables is initialised on the folder.
  std::ofstream(ProjectResources() / "catalog.json") << catalog.dump();
  platform::assets::Addressables::Initialize(ProjectResources());
  gs::RegisterRodTemplates();
}

void SceneEndToEnd::SignIn() {
  namespace net = game::networking;
  const auto project = Project();
  const auto appEvents = project->Resolve<gs::AppEventsData>();
  const auto record = project->Resolve<gs::IAllStartupData>();
  const auto session = project->Resolve<net::IGameSessionSystem>();
  Run(std::make_shared<gs::AuthStep>(project->Resolve<net::UserAuthModel>(), appEvents, project->Resolve<net::IUserData>()));
  if (HasFatalFailure()) return;
  Run(std::make_shared<gs::FetchAllDataStep>(project->Resolve<gs::IFetchAllStartupDataModel>()));
  if (HasFatalFailure()) return;
  Run(std::make_shared<gs::SyncUserDataStep>(project->Resolve<net::UserDataSyncModel>(), record, session, appEvents));
  if (HasFatalFailure()) return;
  // Both tasks start before any frame is played, so one wait covers them. The rods come from the
  // record, which the fetch step above has to fill first.
  auto rods = project->Resolve<game::features::cards::RodCardsSystem>()->InitialiseRodsAsync(record->Fields().Rods);
  auto lures = project->Resolve<game::player_state::ICardsSystem>()->FetchCards();
  ASSERT_TRUE(Play([&] { return rods.IsCompleted() && lures.IsCompleted(); }));
  // A task that failed is completed too, so success is a separate check.
  ASSERT_TRUE(rods.IsCompletedSuccessfully());
  // The collection rewards and the per-area collections, as the start-up's
  // hand-over step sets them up.
  project->Resolve<game::services::collection_rewards::CollectionRewardsModel>()->ResetRewards();
  const auto& fields = record->Fields();
  project->Resolve<game::services::collection_rewards::AchievementsModel>()->FetchDataAsync(
      fields.Achievements, fields.QuestAchievements, fields.QuestRewardAchievements);
  project->Resolve<game::features::collections::FishCollectionsModel>()->Setup();
  // Triggered last, so that its handlers find the rewards, achievements and collections already
  // set up.
  appEvents->OnAdditionalDataGot.Trigger();
}

void SceneEndToEnd::EnterTheHub() {
  const auto player = Project()->Resolve<game::player_state::PlayerStateModel>();
  player->GameEnteringScreenShown.SetValue(false);
  Load();
  // The game loads an area's scene alone, so what it makes goes there:
  // the rod object among it.
  platform::engine::SceneManager::SetActiveScene(location.context->gameObject().scene());
  const auto machine = Scene()->Resolve<game::state_machine::FishingGameStateMachine>();
  // OnSceneLoaded() returns a callback, and the second pair of parentheses calls it.
  Project()->Resolve<Quellbay::Utils::ILocationLoadingStrategy>()->OnSceneLoaded()();
  player->GameEnteringScreenShown.SetValue(true);
  // The scene rests in the ceremonies before the hub, as in the scene
  // tests; a screen that closes back to the hub lands there.
  ASSERT_TRUE(Play([&] { return machine->State() == S::PreFishingCeremonies; })) << static_cast<int>(machine->State());
  machine->OpenScreen(S::ReadyToFishing);
  machine->CloseScreen();
  ASSERT_EQ(machine->State(), S::ReadyToFishing);
}

// Tells two failures apart: a step that did not finish in the frames Play allows, and one that
// finished with an exception, whose message is added. Callers check HasFatalFailure afterwards,
// since the ASSERTs return only from here.
template <class Step>
void SceneEndToEnd::Run(std::shared_ptr<Step> step) {
  auto task = step->Run();
  ASSERT_TRUE(Play([&] { return task.IsCompleted(); })) << Step::StepName;
  ASSERT_TRUE(task.IsCompletedSuccessfully()) << Step::StepName << ": " << gs::testing::MessageOf(task.Exception());
}

}  // namespace EndToEnd

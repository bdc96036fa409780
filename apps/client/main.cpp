// The headless game client.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

#include "apps/client/game_launch.h"
#include "apps/client/headless_player.h"
#include "apps/client/log_level.h"
#include "apps/client/round_watch.h"
#include "apps/client/server_address.h"
#include "apps/client/startup_watch.h"
#include "game/networking/log_client.h"
#include "game/startup/boot.h"
#include "game/startup/cancellation_service.h"
#include "game/startup/project_template.h"
#include "libs/foundation/build_version.h"
#include "libs/foundation/custom_random.h"
#include "libs/foundation/runtime_helpers.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/protocol_client/networking_config.h"
#include "libs/storage/binary_storage_persistence.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/engine_settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json_file_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"
#include "tools/local_server/launcher/local_server_launcher.h"

namespace {

namespace fs = std::filesystem;

// The client's own folder inside the user data folder.
constexpr std::string_view kDataFolderName = "quellbay-fishing";
// The embedded server's folder inside the client's data folder.
constexpr std::string_view kServerFolderName = "local-server";

struct Options {
  std::string server;
  std::string serverBinary;
  int rounds = 3;
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;
  std::string logLevel = "Error";
  double timeout = 120;
  bool fast = false;
};

// Boots the game, plays the start-up to Play and then the rounds asked for,
// at 60 frames per second or back to back under --fast, printing what a
// player would see; the exit code of the run. The time limits are on the
// wall clock either way.
int Play(const Options& options) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto now = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  platform::engine::EngineSettings::targetFrameRate = 60;
  platform::engine::RealTimeDriver driver(options.fast ? platform::engine::FramePacing::BackToBack
                                                      : platform::engine::FramePacing::Paced);
  client::PlayerLimits limits;
  limits.TimeoutSeconds = options.timeout;
  limits.Rounds = options.rounds;
  client::HeadlessPlayer player(std::cout, ::isatty(STDOUT_FILENO) == 1, limits, now());
  std::shared_ptr<game::startup::Boot> boot;
  client::StartupWatch watch(player, now, [&boot]() -> std::optional<std::string> {
    if (boot && boot->FailureLine()) return boot->FailureLine();
    if (auto failure = game::startup::ProjectContainerFailure()) return "The project container could not be built: " + *failure;
    return std::nullopt;
  });
  client::RoundWatch rounds(player, now);
  driver.OnLateUpdate += [&] {
    watch.Update();
    rounds.Update();
    if (player.Exit()) driver.RequestStop();
  };
  try {
    boot = client::BootGame();
    driver.Run();
  } catch (const std::exception& e) {
    player.Failed(std::string("the game could not start: ") + e.what());
  }
  // Waits bound to the application's lifetime end through their cancellation
  // paths while the loop still runs; then the container goes.
  game::startup::CancellationService::CancelAtQuit();
  watch.Leave();
  driver.RunFrame(platform::engine::kDefaultFrameDelta, now());
  if (auto* project = platform::engine::ProjectContextComponent::Instance())
    platform::engine::Object::Destroy(&project->gameObject());
  // Destruction happens at the end of a frame.
  driver.RunFrame(platform::engine::kDefaultFrameDelta, now());
  return player.Exit() ? player.Exit()->Code : 1;
}

}  // namespace

static_assert(Orvendal::Common::IsThreePartVersion(CLIENT_VERSION), "The build version must have three decimal parts");

int main(int argc, char** argv) {
  // A line reaches a reading program (a pipe, a log) when it is printed,
  // not when the buffer fills or the client ends.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // The engine's earliest initialisation stage, before anything boots.
  Quellbay::Utils::DetachedObjects::Reload();
  // The server URL of the networking configuration carries the version.
  platform::engine::Application::SetVersion(CLIENT_VERSION);
  // The balance store trusts and records its digest only on this thread.
  Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
  CLI::App app{"Headless client of the fishing game: boots, signs in, runs the start-up to the Play button and plays rounds."};
  app.set_version_flag("--version", std::string("client ") + CLIENT_VERSION);

  Options options;
  app.add_option("--server", options.server, "Game server URL (default: start the local server beside the client as a child)");
  app.add_option("--server-binary", options.serverBinary, "The local server program to start (default: the one beside the client)");
  app.add_option("--rounds", options.rounds, "Fishing rounds to play after entering the game (default: 3); 0 ends the run at Play")->check(CLI::NonNegativeNumber);
  app.add_option_function<uint64_t>("--seed", [&](uint64_t s) { options.seed = s; options.seedGiven = true; },
                                    "Seed of the engine random generator, of the headless stand-ins' draws and of the local server (default: drawn at start)");
  // The last one given wins, so `make run` can name a folder and ARGS another.
  app.add_option("--data-dir", options.dataDir,
                 "Persistent data folder (preferences, downloaded balance store, the local server's players; default: "
                 "$XDG_DATA_HOME/" + std::string(kDataFolderName) + ", else ~/.local/share/" +
                     std::string(kDataFolderName) + ")")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--log-level", options.logLevel, "Log level: None, Debug, Info, Warn, Error, Fatal, All")
      ->check(CLI::IsMember({"None", "Debug", "Info", "Warn", "Error", "Fatal", "All"}));
  app.add_flag("--fast", options.fast,
               "Run frames back to back: engine time advances 1/60 s a frame, so fades, tweens and other engine-time "
               "waits take their frames but no wall time; real-time waits, the device clock and server times stay on "
               "the wall clock");
  app.add_option("--timeout", options.timeout, "Wall-clock seconds to reach Play, and then for each round, before giving up with exit 2 (default: 120), also under --fast")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  const client::LogChoice logChoice = client::ChooseLogLevel(options.logLevel);
  game::networking::LogClient::Level = logChoice.Game;
  platform::engine::EngineLog::InstallSink(std::make_shared<client::FilteredLogSink>(logChoice.Console));

  // The read-only resources sit beside the programs, as the server's do.
  fs::path resources;
  std::shared_ptr<Orvendal::Protocol::Http::Client::RequestRunner::Config::NetworkingConfig> networking;
  try {
    resources = LocalServer::DefaultServerProgram().parent_path().parent_path() / "resources";
    platform::engine::ApplicationPaths::SetResourcesPath(resources);
    networking = client::LoadConfigurations();
  } catch (const std::exception& e) {
    std::cout << e.what() << "\n";
    return 1;
  }

  // One client per data folder, for the whole run; the folder is made on first use.
  std::optional<platform::storage::DataFolderLock> dataFolder;
  try {
    dataFolder.emplace(options.dataDir.empty() ? platform::storage::UserDataFolder(kDataFolderName)
                                               : fs::path(options.dataDir));
  } catch (const platform::IOException& e) {
    std::cerr << e.Message() << "\n";
    return 1;
  }
  options.dataDir = dataFolder->Folder().string();
  platform::engine::ApplicationPaths::SetPersistentDataPath(dataFolder->Folder());
  platform::storage::PreferencesHolder::Install(std::make_shared<platform::storage::JsonFilePreferences>(dataFolder->Folder()));

  Orvendal::RuntimeHelpers::SetPlatform(Orvendal::RuntimePlatform::EngineOther);
  if (options.seedGiven) {
    // The engine generator takes 32 bits: fold the high half in, so seeds that
    // differ only above bit 31 still give different streams.
    platform::engine::Random::InitState(static_cast<int32_t>(static_cast<uint32_t>(options.seed ^ (options.seed >> 32))));
    Orvendal::Common::CustomRandom::Reseed(options.seed);
  }

  std::unique_ptr<LocalServer::LocalServerProcess> localServer;
  std::optional<client::ServerAddress> server;
  try {
    if (options.server.empty()) {
      LocalServer::LaunchOptions launch;
      launch.Program = options.serverBinary;
      launch.Arguments = {"--data-dir", (dataFolder->Folder() / kServerFolderName).string(), "--resources", resources.string()};
      if (options.seedGiven) launch.Arguments.insert(launch.Arguments.end(), {"--seed", std::to_string(options.seed)});
      localServer = LocalServer::LocalServerProcess::Launch(launch);
      // The pair's fresh key: the client signs with what the server checks.
      ::setenv(Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable, localServer->AppKey().c_str(), 1);
      options.server = localServer->Url();
    }
    server = client::ServerAddress::Parse(options.server);
    if (!server) {
      std::cout << "The server address '" << options.server << "' is not an http or https URL with a host\n";
      return 1;
    }
    client::AimAt(*server, *networking);
  } catch (const std::exception& e) {
    std::cout << e.what() << "\n";
    return 1;
  }

  std::cout << "server: " << options.server << (localServer ? " (local server, started by the client)" : "") << "\n"
            << "data dir: " << options.dataDir << "\n";
  const int code = Play(options);
  localServer.reset();
  return code;
}

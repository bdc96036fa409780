// The headless game client.
#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "libs/foundation/build_version.h"
#include "libs/foundation/custom_random.h"
#include "libs/foundation/runtime_helpers.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/storage/binary_storage_persistence.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/engine_random.h"
#include "platform/storage/data_folder.h"
#include "platform/system/exceptions.h"

namespace {
// The client's own folder inside the user data folder.
constexpr std::string_view kDataFolderName = "quellbay-fishing";
}  // namespace

static_assert(Orvendal::Common::IsThreePartVersion(CLIENT_VERSION), "The build version must have three decimal parts");

int main(int argc, char** argv) {
  // The engine's earliest initialisation stage, before anything boots.
  Quellbay::Utils::DetachedObjects::Reload();
  // The server URL of the networking configuration carries the version.
  platform::engine::Application::SetVersion(CLIENT_VERSION);
  // The balance store trusts and records its digest only on this thread.
  Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
  CLI::App app{"Headless client of the fishing game: boots, signs in, runs start-up and plays rounds."};
  app.set_version_flag("--version", std::string("client ") + CLIENT_VERSION);

  std::string server;
  int rounds = 3;
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string dataDir;
  std::string logLevel = "Error";
  app.add_option("--server", server, "Game server URL (default: start the local server in-process on a free loopback port)");
  app.add_option("--rounds", rounds, "Fishing rounds to play")->check(CLI::NonNegativeNumber);
  app.add_option_function<uint64_t>("--seed", [&](uint64_t s) { seed = s; seedGiven = true; },
                                    "Seed of the engine random generator (default: drawn at start)");
  // The last one given wins, so `make run` can name a folder and ARGS another.
  app.add_option("--data-dir", dataDir,
                 "Persistent data folder (preferences, downloaded balance store; default: "
                 "$XDG_DATA_HOME/" + std::string(kDataFolderName) + ", else ~/.local/share/" +
                     std::string(kDataFolderName) + ")")
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("--log-level", logLevel, "Log level: None, Debug, Info, Warn, Error, Fatal, All")
      ->check(CLI::IsMember({"None", "Debug", "Info", "Warn", "Error", "Fatal", "All"}));
  CLI11_PARSE(app, argc, argv);

  // One client per data folder, for the whole run; the folder is made on first use.
  std::optional<platform::storage::DataFolderLock> dataFolder;
  try {
    dataFolder.emplace(dataDir.empty() ? platform::storage::UserDataFolder(kDataFolderName)
                                       : std::filesystem::path(dataDir));
  } catch (const platform::IOException& e) {
    std::cerr << e.Message() << "\n";
    return 1;
  }
  dataDir = dataFolder->Folder().string();
  platform::engine::ApplicationPaths::SetPersistentDataPath(dataFolder->Folder());

  Orvendal::RuntimeHelpers::SetPlatform(Orvendal::RuntimePlatform::EngineOther);
  if (seedGiven) {
    // The engine generator takes 32 bits: fold the high half in, so seeds that
    // differ only above bit 31 still give different streams.
    platform::engine::Random::InitState(static_cast<int32_t>(static_cast<uint32_t>(seed ^ (seed >> 32))));
    Orvendal::Common::CustomRandom::Reseed(seed);
  }

  std::cout << "client " << CLIENT_VERSION << "\n";
  std::cout << "server: " << (server.empty() ? "embedded local server on a free loopback port" : server) << "\n"
            << "rounds: " << rounds << "\n"
            << "seed: " << (seedGiven ? std::to_string(seed) : std::string("drawn at start")) << "\n"
            << "data dir: " << dataDir << "\n"
            << "log level: " << logLevel << "\n";
  std::cout << "Start-up and play are not built yet: this build stops after reading its options.\n\n"
            << app.help();
  return 0;
}

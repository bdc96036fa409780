/*
 * Builds a server in a fixed order: it checks the store against its version asset, opens the
 * player folder, sets the process-wide paths and preferences, loads the tables, and last creates
 * the request handling over them. The paths and preferences belong to the whole process, not to
 * the returned Server, so a second Make replaces them for the first one too.
 */
#include "tools/local_server/server_setup.h"

#include "libs/storage/binary_storage_persistence.h"
#include "platform/engine/application_paths.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"
#include "tools/local_server/starting_state.h"

namespace LocalServer {

namespace Storage = Orvendal::BalanceStorage;

namespace {
constexpr const char* kEnvironment = "prod";
constexpr int32_t kBranch = 1;
}  // namespace

Server Server::Make(ServerSettings settings, const std::filesystem::path& resources,
                    const std::vector<std::filesystem::path>& earlierStores, const std::filesystem::path& dataDir) {
  const std::string name = Storage::BinaryStoragePersistence::StorageName(kEnvironment, kBranch);
  const std::filesystem::path storeFile = resources / "Storage" / name;
  auto store = std::make_shared<const StoreCatalogue>(storeFile, earlierStores);
  const auto version = platform::storage::ReadFileIfExists(resources / "Storage" / (name + "_version"), 64);
  const std::vector<uint8_t> expected = StorageBuilder::StoreBuilder::VersionBytes(store->Version());
  // The asset must equal the store's version byte for byte. This is checked before the data folder
  // and the process-wide settings are touched, so a mismatch leaves both as they were.
  if (!version || *version != std::string(expected.begin(), expected.end()))
    throw platform::IOException("The version asset beside '" + storeFile.string() + "' is missing or names another store");

  Server server;
  auto serializer = std::make_shared<const Orvendal::Protocol::BinaryProtocolSerializer>();
  server.Players = std::make_shared<PlayerStore>(dataDir, serializer);
  // The tables come from the same shipped store; nothing downloaded is trusted
  // (no preferences survive the process) and nothing is written back.
  platform::engine::ApplicationPaths::SetResourcesPath(resources);
  platform::engine::ApplicationPaths::SetPersistentDataPath(dataDir);
  platform::storage::PreferencesHolder::Install(std::make_shared<platform::storage::MemoryPreferences>());
  // Uses the same environment and branch as the file name above, so the tables and the catalogue
  // describe the same store.
  server.Storage = std::make_shared<Storage::StorageInitializer>(
      kEnvironment, kBranch, std::make_shared<Storage::StorageLogger>(Orvendal::Logger::LogLevel::None, nullptr));
  server.Storage->Initialize("EN");
  // Comes after Initialize because FillStartingState fills new players from the loaded tables. The
  // player store is shared with the returned Server, while settings and store are handed over and
  // must not be used after this.
  server.Game = std::make_shared<GameServer>(std::move(settings), server.Players, std::move(store), FillStartingState);
  return server;
}

}  // namespace LocalServer

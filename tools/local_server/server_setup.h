#pragma once
// One server as its program runs it: the store read from the resources folder
// (and loaded into this process's storage, for the tables a new player starts
// from), the player folder, and the request handling over them.
#include <filesystem>
#include <memory>
#include <vector>

#include "libs/storage/storage_initializer.h"
#include "tools/local_server/game_server.h"

namespace LocalServer {

struct Server {
  std::shared_ptr<GameServer> Game;
  std::shared_ptr<PlayerStore> Players;
  std::shared_ptr<Orvendal::BalanceStorage::StorageInitializer> Storage;

  // "<resources>/Storage/prod_1" with its "_version"; IOException when either
  // is missing or they disagree, or the data folder is another server's.
  // Runs on the thread recorded as the main one.
  static Server Make(ServerSettings settings, const std::filesystem::path& resources,
                     const std::vector<std::filesystem::path>& earlierStores, const std::filesystem::path& dataDir);
};

}  // namespace LocalServer

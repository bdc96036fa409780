#pragma once
// Applies the start-up's balance-store delta: removes the deleted rows, writes
// the updated ones under the new version, preloads every table, and publishes
// the player's storage branch. A failure fails the game session, which
// reloads the application. Its sub-container also holds the storage requests.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/serializer/collection_types.h"
#include "platform/async/task.h"
#include "platform/di/di_container.h"
#include "shared_model/protocol/request_and_response/account_records.h"

namespace Orvendal::BalanceStorage {
class IStorageItemInstance;
class IStorageContext;
class StoragePreloader;
}  // namespace Orvendal::BalanceStorage

namespace Orvendal::Exapmle::Networking {
class CustomNetwork;
}

namespace game::networking {
class IGameSessionSystem;
}

namespace game::services::balancing {

class GameBalancingProvider;

using UpdatedRows = Orvendal::Types::Dictionary<int64_t, Orvendal::Types::Array<uint8_t>>;
template <class T>
using OptionalList = std::optional<std::vector<T>>;

class IGameBalancingSetupModel {
 public:
  virtual ~IGameBalancingSetupModel() = default;
  virtual void SetupAbTestData(const std::string& branchName) = 0;
  // Deletes, writes under the new version and preloads; invalidates the game
  // session itself when the store cannot be updated.
  virtual platform::async::Task<> SetupAsync(const OptionalList<int64_t>& deleted, const std::optional<UpdatedRows>& updated,
                                             int32_t version) = 0;
};

class StorageSetupModel final : public IGameBalancingSetupModel {
 public:
  using Dependencies = platform::di::Deps<GameBalancingProvider, networking::IGameSessionSystem,
                                          Orvendal::BalanceStorage::IStorageItemInstance, Orvendal::BalanceStorage::StoragePreloader>;
  StorageSetupModel(std::shared_ptr<GameBalancingProvider> gameBalancingProvider,
                    std::shared_ptr<networking::IGameSessionSystem> gameSession,
                    std::shared_ptr<Orvendal::BalanceStorage::IStorageItemInstance> storageItemInstance,
                    std::shared_ptr<Orvendal::BalanceStorage::StoragePreloader> storagePreloader);

  void SetupAbTestData(const std::string& branchName) override;
  // The removals and the write run at the call, on the main thread; the
  // preload runs on the worker pool and the task completes back on the main
  // thread. Without updated rows neither the version nor the store file is
  // written, so the removals stay in memory and the next start-up asks again
  // from the old version. A write that fails leaves the store file as it
  // was (it is replaced whole), so nothing trusted is lost.
  platform::async::Task<> SetupAsync(const OptionalList<int64_t>& deleted, const std::optional<UpdatedRows>& updated,
                                     int32_t version) override;

 private:
  std::shared_ptr<GameBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<networking::IGameSessionSystem> _gameSession;
  std::shared_ptr<Orvendal::BalanceStorage::IStorageItemInstance> _storageItemInstance;
  std::shared_ptr<Orvendal::BalanceStorage::StoragePreloader> _storagePreloader;
};

// Asks the server for a storage sync or the list of storage branches. Nothing
// in this build sends either; a refused request fails with the error
// container's exception, which carries the result code.
class NetworkingStorageHandler final {
 public:
  using Dependencies = platform::di::Deps<Orvendal::Exapmle::Networking::CustomNetwork, Orvendal::BalanceStorage::IStorageContext>;
  NetworkingStorageHandler(std::shared_ptr<Orvendal::Exapmle::Networking::CustomNetwork> customNetwork,
                           std::shared_ptr<Orvendal::BalanceStorage::IStorageContext> storageContext);

  // Sends the locally held store's version; applies nothing itself.
  platform::async::Task<::Common::Protocol::RequestAndResponse::SyncStorageResponse> SyncStorage();
  platform::async::Task<::Common::Protocol::RequestAndResponse::StorageBranchListResponse> StorageBranchListGet();

 private:
  std::shared_ptr<Orvendal::Exapmle::Networking::CustomNetwork> _customNetwork;
  std::shared_ptr<Orvendal::BalanceStorage::IStorageContext> _storageContext;
};

class StorageSetupModelInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::services::balancing

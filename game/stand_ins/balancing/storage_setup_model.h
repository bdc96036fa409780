#pragma once
// Stand-in for the game balancing subsystem's storage set-up model, which
// the start-up's storage step calls with the Startup reply's store delta; the
// balancing subsystem replaces it with its own.
#include <memory>
#include <string>

#include "game/stand_ins/balancing_services.h"
#include "game/stand_ins/startup_services.h"
#include "libs/storage/storage_item_instance.h"
#include "libs/storage/storage_preloader.h"
#include "platform/di/di_container.h"

namespace game::networking {
class IGameSessionSystem;
}

namespace game::stand_ins {

class StorageSetupModel final : public IGameBalancingSetupModel {
 public:
  using Dependencies = platform::di::Deps<GameBalancingProvider, networking::IGameSessionSystem,
                                          Orvendal::BalanceStorage::IStorageItemInstance, Orvendal::BalanceStorage::StoragePreloader>;
  StorageSetupModel(std::shared_ptr<GameBalancingProvider> gameBalancingProvider,
                    std::shared_ptr<networking::IGameSessionSystem> gameSession,
                    std::shared_ptr<Orvendal::BalanceStorage::IStorageItemInstance> storageItemInstance,
                    std::shared_ptr<Orvendal::BalanceStorage::StoragePreloader> storagePreloader);

  void SetupAbTestData(const std::string& branchName) override;
  // Removes the deleted rows, writes the updated ones under `version` (the
  // store file with them), preloads every table, then the lookups read the
  // synced tables. A failure fails the game session and the task with it.
  Task<> SetupAsync(const OptionalList<int64_t>& deleted, const std::optional<UpdatedRows>& updated,
                    int32_t version) override;

 private:
  std::shared_ptr<GameBalancingProvider> _gameBalancingProvider;
  std::shared_ptr<networking::IGameSessionSystem> _gameSession;
  std::shared_ptr<Orvendal::BalanceStorage::IStorageItemInstance> _storageItemInstance;
  std::shared_ptr<Orvendal::BalanceStorage::StoragePreloader> _storagePreloader;
};

class StorageSetupModelInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override { Container().Bind<IGameBalancingSetupModel>().To<StorageSetupModel>().AsSingle(); }
};

}  // namespace game::stand_ins

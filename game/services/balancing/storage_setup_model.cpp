/*
 * Applies a balance-store delta in one coroutine and offers two server requests about the store.
 * SetupAsync changes the local store first and preloads the tables after it, so the preload works
 * on the new rows. An exception from any of these steps is kept, passed to the game session and
 * then rethrown to the awaiting caller. The request handler is separate: it returns the server's
 * answer and leaves the store alone.
 */
#include "game/services/balancing/storage_setup_model.h"

#include "game/networking/game_session_system.h"
#include "game/networking/send_or_throw.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "libs/storage/row_bytes.h"
#include "libs/storage/storage_initializer.h"
#include "libs/storage/storage_item_instance.h"
#include "libs/storage/storage_preloader.h"
#include "shared_model/protocol/operations/account_operations.h"
#include "shared_model/storage/storage_helper.h"

namespace game::services::balancing {

namespace BS = Orvendal::BalanceStorage;
namespace RAR = ::Common::Protocol::RequestAndResponse;

StorageSetupModel::StorageSetupModel(std::shared_ptr<GameBalancingProvider> gameBalancingProvider,
                                     std::shared_ptr<networking::IGameSessionSystem> gameSession,
                                     std::shared_ptr<BS::IStorageItemInstance> storageItemInstance,
                                     std::shared_ptr<BS::StoragePreloader> storagePreloader)
    : _gameBalancingProvider(std::move(gameBalancingProvider)),
      _gameSession(std::move(gameSession)),
      _storageItemInstance(std::move(storageItemInstance)),
      _storagePreloader(std::move(storagePreloader)) {}

// Sets only the branch name on the balancing provider's test data and is independent of
// SetupAsync.
void StorageSetupModel::SetupAbTestData(const std::string& branchName) {
  _gameBalancingProvider->ABTestData->StorageBranchName().SetValue(branchName);
}

platform::async::Task<> StorageSetupModel::SetupAsync(const OptionalList<int64_t>& deleted,
                                                      const std::optional<UpdatedRows>& updated, int32_t version) {
  // Stays null on success. It carries the exception out of the catch block, so one object serves
  // both the session and the rethrow.
  std::exception_ptr failure;
  try {
    // Removal first: a key both deleted and updated ends up with its new bytes.
    if (deleted) _storageItemInstance->Remove(*deleted);
    // A dictionary that is present but empty still calls Set with the version; only an absent one
    // skips the write.
    if (updated) {
      BS::UpdatedRows rows;
      rows.reserve(updated->size());
      for (const auto& [key, bytes] : *updated)
        rows.emplace_back(key, BS::MakeRowBytes(std::vector<uint8_t>(bytes.begin(), bytes.end())));
      _storageItemInstance->Set(rows, version);
    }
    // Both reference parameters are read before this suspension. Reading them after it would
    // require the caller to keep them alive until the task ends.
    co_await _storagePreloader->PreloadAsync(::Common::Storage::StorageHelper::Types());
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // The session is invalidated before the rethrow, which leaves the function.
    _gameSession->InvalidateSession(failure);
    std::rethrow_exception(failure);
  }
}

NetworkingStorageHandler::NetworkingStorageHandler(std::shared_ptr<Orvendal::Exapmle::Networking::CustomNetwork> customNetwork,
                                                   std::shared_ptr<BS::IStorageContext> storageContext)
    : _customNetwork(std::move(customNetwork)), _storageContext(std::move(storageContext)) {}

platform::async::Task<RAR::SyncStorageResponse> NetworkingStorageHandler::SyncStorage() {
  // The version is read at the time of the call, so the request reflects any update applied before
  // it.
  RAR::SyncStorageRequest request;
  request.Version = _storageContext->BranchVersion();
  return networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.SyncStorageOp; }, std::move(request));
}

platform::async::Task<RAR::StorageBranchListResponse> NetworkingStorageHandler::StorageBranchListGet() {
  return networking::SendOrThrow(*_customNetwork, [](const auto& o) { return o.StorageBranchListOp; }, RAR::StorageBranchListRequest{});
}

// The handler is bound under its own type, while the set-up model can be resolved only through its
// interface.
void StorageSetupModelInstaller::InstallBindings() {
  Container().Bind<NetworkingStorageHandler>().AsSingle();
  Container().Bind<IGameBalancingSetupModel>().To<StorageSetupModel>().AsSingle();
}

}  // namespace game::services::balancing

/*
 * Applies a store delta in stages: deletions, updated rows, a preload of the tables, and finally a
 * reload of the balance lookups. The stages share one storage instance, and each relies on the one
 * before it having finished.
 */
#include "game/stand_ins/balancing/storage_setup_model.h"

#include "game/networking/game_session_system.h"
#include "libs/storage/row_bytes.h"
#include "shared_model/storage/storage_helper.h"

namespace game::stand_ins {

namespace BS = Orvendal::BalanceStorage;

StorageSetupModel::StorageSetupModel(std::shared_ptr<GameBalancingProvider> gameBalancingProvider,
                                     std::shared_ptr<networking::IGameSessionSystem> gameSession,
                                     std::shared_ptr<BS::IStorageItemInstance> storageItemInstance,
                                     std::shared_ptr<BS::StoragePreloader> storagePreloader)
    : _gameBalancingProvider(std::move(gameBalancingProvider)),
      _gameSession(std::move(gameSession)),
      _storageItemInstance(std::move(storageItemInstance)),
      _storagePreloader(std::move(storagePreloader)) {}

void StorageSetupModel::SetupAbTestData(const std::string& branchName) { _gameBalancingProvider->StorageBranchName = branchName; }

Task<> StorageSetupModel::SetupAsync(const OptionalList<int64_t>& deleted, const std::optional<UpdatedRows>& updated,
                                     int32_t version) {
  std::exception_ptr failure;
  try {
    // An absent list skips its stage, so a call without any delta still preloads and reloads.
    if (deleted) _storageItemInstance->Remove(*deleted);
    if (updated) {
      BS::UpdatedRows rows;
      rows.reserve(updated->size());
      for (const auto& [key, bytes] : *updated) rows.emplace_back(key, BS::MakeRowBytes(std::vector<uint8_t>(bytes.begin(), bytes.end())));
      _storageItemInstance->Set(rows, version);
    }
    co_await _storagePreloader->PreloadAsync(::Common::Storage::StorageHelper::Types());
  } catch (...) {
    // The exception is kept so that the session and the awaiting caller receive the same one.
    failure = std::current_exception();
  }
  if (failure) {
    _gameSession->InvalidateSession(failure);
    std::rethrow_exception(failure);
  }
  // Reached only on success, so after a failure the lookups keep what they held before.
  _gameBalancingProvider->Tables->ReloadFromStore();
}

}  // namespace game::stand_ins

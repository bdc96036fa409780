#pragma once
// The providers screens ask for assets: each turns its own kind of key into
// an asset, mostly through a dynamic asset identifier (the asset's key in a
// repository and the repositories to search, in order) and the repository
// loaders. Every provider also preloads; start-up calls the empty-key form.
#include <memory>
#include <string>
#include <vector>

#include "game/services/dynamic_assets/asset_repositories.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/exceptions.h"

namespace game::services::dynamic_assets {

using platform::async::Task;

template <class TRepoKey, class TAssetKey>
struct DynamicAssetIdentifier {
  DynamicAssetIdentifier(TAssetKey asset, std::vector<TRepoKey> repositories)
      : Asset(std::move(asset)), Repositories(std::move(repositories)) {}
  TAssetKey Asset;
  std::vector<TRepoKey> Repositories;
  bool operator==(const DynamicAssetIdentifier&) const = default;
};
using AssetIdentifier = DynamicAssetIdentifier<std::string, std::string>;

// The preload start-up runs, with no keys.
class IAssetPreloader {
 public:
  virtual ~IAssetPreloader() = default;
  virtual Task<> PreloadAsync() = 0;
};

template <class TAsset, class TKey>
class IAssetProvider : public platform::IDisposable {
 public:
  virtual Task<std::shared_ptr<TAsset>> GetAssetAsync(TKey key) = 0;
};

template <class TAsset, class TKey>
class AssetProviderBase : public IAssetProvider<TAsset, TKey>, public IAssetPreloader {
 public:
  using Interfaces = platform::di::Contracts<IAssetProvider<TAsset, TKey>, IAssetPreloader, platform::IDisposable>;
  using AssetType = TAsset;
  using KeyType = TKey;
  void Dispose() override {}
  virtual Task<> PreloadAsync(std::vector<TKey> keys) = 0;
  Task<> PreloadAsync() final { return PreloadAsync(std::vector<TKey>{}); }

 protected:
  AssetProviderBase() = default;
};

// Through the game's log, as a warning line of the error object.
void WarnPreloadFailure(const std::exception_ptr& error);

// "Was not able to load asset [a] from repositories [r1, r2]".
platform::KeyNotFoundException AssetNotFound(const AssetIdentifier& identifier);

// The repositories in order through the loader; the first asset found is the
// answer and later repositories are not loaded. A loader's or repository's
// failure ends the search with it; none found fails with AssetNotFound.
// `found` is told the repository that held it.
template <class TRepo, class TAsset, class TLoader>
Task<std::shared_ptr<TAsset>> SearchByIdentifier(std::shared_ptr<TLoader> loader, AssetIdentifier identifier,
                                                 std::string* foundIn = nullptr) {
  for (const auto& address : identifier.Repositories) {
    std::shared_ptr<TRepo> repository = co_await loader->LoadRepositoryAsync(address);
    std::shared_ptr<TAsset> asset = co_await repository->GetAssetAsync(identifier.Asset);
    if (asset) {
      if (foundIn) *foundIn = address;
      co_return asset;
    }
  }
  throw AssetNotFound(identifier);
}

// Loads each atlas in turn, waiting for one before the next; a failure is
// one warning and the list goes on.
template <class TLoader>
Task<> PreloadRepositoriesInTurn(std::shared_ptr<TLoader> loader, std::vector<std::string> addresses) {
  for (const auto& address : addresses) {
    try {
      co_await loader->LoadRepositoryAsync(address);
    } catch (...) {
      WarnPreloadFailure(std::current_exception());
    }
  }
}

// Starts the asset's load in every listed repository without waiting for
// it; a failure to get a repository is a warning and the next follows. A
// later failure of a started load reaches the unobserved-error sink.
template <class TLoader>
Task<> StartInEveryRepository(std::shared_ptr<TLoader> loader, AssetIdentifier key) {
  for (const auto& address : key.Repositories) {
    try {
      auto repository = co_await loader->LoadRepositoryAsync(address);
      repository->GetAssetAsync(key.Asset).Forget();
    } catch (...) {
      WarnPreloadFailure(std::current_exception());
    }
  }
}

}  // namespace game::services::dynamic_assets

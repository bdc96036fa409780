#pragma once
// Repositories map keys to assets of one type; repository loaders map an
// address to a repository and cache what they loaded. A direct repository
// turns each key into an address of its own under a prefix and caches one
// load per address; an asset-backed repository answers from one loaded
// asset (an atlas, a pack), whose load its loader caches per address while
// handing out a new small repository object on every request.
//
// Every cache is guarded by its own non-recursive reader-writer lock:
// look-ups read, load-or-create writes and looks again first, so one
// address is loaded (one repository created) once. No lock is held across a
// wait. A failed load stays cached and fails every later request alike.
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/addressables.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/exceptions.h"

namespace game::services::dynamic_assets {

// The cached value under `key`: looked up under the read lock, else made
// under the write lock unless another caller stored one meanwhile.
template <class Map, class Make>
typename Map::mapped_type FindOrAdd(std::shared_mutex& lock, Map& cache, const std::string& key, Make make) {
  {
    std::shared_lock read(lock);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
  }
  std::unique_lock write(lock);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  return cache.emplace(key, make()).first->second;
}

// The container that owns a repository, loader or provider disposes it.
template <class TAsset, class TKey>
class IAssetsRepository : public platform::IDisposable {
 public:
  // Null where the repository has nothing under the key.
  virtual platform::async::Task<std::shared_ptr<TAsset>> GetAssetAsync(TKey key) = 0;
};

template <class TRepo, class TAsset, class TKey>
class IAssetRepositoryLoader : public platform::IDisposable {
 public:
  // May complete without suspending its caller.
  virtual platform::async::Task<std::shared_ptr<TRepo>> LoadRepositoryAsync(std::string address) = 0;
};

template <class TAsset, class TKey>
class AssetRepositoryBase : public IAssetsRepository<TAsset, TKey> {
 public:
  void Dispose() override {}
};

template <class TRepo, class TAsset, class TKey>
class AssetRepositoryLoaderBase : public IAssetRepositoryLoader<TRepo, TAsset, TKey> {
 public:
  void Dispose() override {}
};

// The asset a direct repository loads for one key, at prefix "/" name.
template <class TAsset, class TKey>
class DirectAssetRepositoryBase : public AssetRepositoryBase<TAsset, TKey> {
 public:
  using Handle = platform::assets::AsyncOperationHandle<TAsset>;
  using LoadCache = std::map<std::string, Handle>;

  // A failed load fails the task with the load's error.
  platform::async::Task<std::shared_ptr<TAsset>> GetAssetAsync(TKey key) override {
    const std::string name = KeyToString(key);
    auto handle = GetCachedHandle(_address.empty() ? name : _address + "/" + name);
    co_await handle.Task();
    if (auto error = handle.OperationException()) std::rethrow_exception(error);
    co_return handle.Result();
  }

  void Dispose() override {
    std::unique_lock lock(_lock);
    for (auto& [address, handle] : _loadCache) platform::assets::Addressables::Release(handle);
    _loadCache.clear();
  }

  // The live map of load addresses to their handles, read without the lock:
  // callers read it on the main thread, where every load is started.
  const LoadCache& GetCachedAssets() const { return _loadCache; }
  // The entries as they stand, copied under the read lock, in address
  // order: safe to walk while other loads start.
  std::vector<std::pair<std::string, Handle>> SnapshotCachedAssets() const {
    std::shared_lock lock(_lock);
    return {_loadCache.begin(), _loadCache.end()};
  }
  const std::string& Address() const { return _address; }

 protected:
  explicit DirectAssetRepositoryBase(std::string address) : _address(std::move(address)) {}
  virtual std::string KeyToString(const TKey& key) const = 0;

 private:
  Handle GetCachedHandle(const std::string& address) {
    return FindOrAdd(_lock, _loadCache, address, [&] { return platform::assets::Addressables::LoadAssetAsync<TAsset>(address); });
  }

  mutable std::shared_mutex _lock;
  LoadCache _loadCache;
  std::string _address;
};

// One repository per address, made on first request, without suspending.
template <class TRepo, class TAsset, class TKey>
class DirectAssetRepositoryLoaderBase : public AssetRepositoryLoaderBase<TRepo, TAsset, TKey> {
 public:
  platform::async::Task<std::shared_ptr<TRepo>> LoadRepositoryAsync(std::string address) override {
    return platform::async::Task<std::shared_ptr<TRepo>>::FromResult(GetCachedRepository(address));
  }

  // Disposes every repository made, which releases their loads.
  void Dispose() override {
    std::unique_lock lock(_lock);
    for (auto& [address, repository] : _loadCache) repository->Dispose();
    _loadCache.clear();
  }

  // A copy, in address order.
  std::vector<std::shared_ptr<TRepo>> GetCachedRepositories() const {
    std::shared_lock lock(_lock);
    std::vector<std::shared_ptr<TRepo>> out;
    out.reserve(_loadCache.size());
    for (const auto& [address, repository] : _loadCache) out.push_back(repository);
    return out;
  }

 protected:
  virtual std::shared_ptr<TRepo> CreateRepository(const std::string& address) = 0;

 private:
  std::shared_ptr<TRepo> GetCachedRepository(const std::string& address) {
    return FindOrAdd(_lock, _loadCache, address, [&] { return CreateRepository(address); });
  }

  mutable std::shared_mutex _lock;
  std::map<std::string, std::shared_ptr<TRepo>> _loadCache;
};

// The backing asset's load is shared per address; each request wraps it in
// a new repository. `TRepo::TypeName` and `TRepo::BackingTypeName` name the
// two types in the not-found message.
template <class TBackingAsset, class TRepo, class TAsset, class TKey>
class AssetBackedRepositoryLoaderBase : public AssetRepositoryLoaderBase<TRepo, TAsset, TKey> {
 public:
  using Handle = platform::assets::AsyncOperationHandle<TBackingAsset>;

  platform::async::Task<std::shared_ptr<TRepo>> LoadRepositoryAsync(std::string address) override {
    auto handle = GetCachedHandle(address);
    co_await handle.Task();
    auto backingAsset = handle.Result();
    if (!backingAsset)
      throw platform::KeyNotFoundException("Repository " + std::string(TRepo::TypeName) + " backing asset " +
                                           std::string(TRepo::BackingTypeName) + " at address " + address + " not found");
    co_return CreateRepository(std::move(backingAsset));
  }

  // The repositories handed out hold the assets only as long as they live.
  void Dispose() override {
    std::unique_lock lock(_lock);
    for (auto& [address, handle] : _loadCache) platform::assets::Addressables::Release(handle);
    _loadCache.clear();
  }

 protected:
  virtual std::shared_ptr<TRepo> CreateRepository(std::shared_ptr<TBackingAsset> backingAsset) = 0;

 private:
  Handle GetCachedHandle(const std::string& address) {
    return FindOrAdd(_lock, _loadCache, address,
                     [&] { return platform::assets::Addressables::LoadAssetAsync<TBackingAsset>(address); });
  }

  mutable std::shared_mutex _lock;
  std::map<std::string, Handle> _loadCache;
};

// Rebuilds the pack's map on every repository it makes; a broken pack fails the load.
template <class TPack, class TRepo, class TAsset>
class PackRepositoryLoader : public AssetBackedRepositoryLoaderBase<TPack, TRepo, TAsset, std::string> {
 public:
  using Interfaces = platform::di::Contracts<IAssetRepositoryLoader<TRepo, TAsset, std::string>, platform::IDisposable>;

 protected:
  std::shared_ptr<TRepo> CreateRepository(std::shared_ptr<TPack> pack) override {
    pack->Load();
    return std::make_shared<TRepo>(std::move(pack));
  }
};

template <class TAsset>
struct AssetPackEntry {
  AssetPackEntry(std::string key, std::shared_ptr<TAsset> asset) : Key(std::move(key)), Asset(std::move(asset)) {}
  std::string Key;
  std::shared_ptr<TAsset> Asset;
};

// An editor-authored list of key and asset pairs; Load builds the key map.
template <class TAsset>
class AssetsPackBase : public platform::engine::Object {
 public:
  explicit AssetsPackBase(std::string name) : Object(std::move(name)) {}
  std::vector<AssetPackEntry<TAsset>> _assets;

  // InvalidOperationException for a duplicate or empty key, naming the pack;
  // the earlier map stays.
  void Load() {
    std::map<std::string, std::shared_ptr<TAsset>> map;
    for (const auto& entry : _assets) {
      if (entry.Key.empty()) throw platform::InvalidOperationException("The pack " + name() + " has an entry without a key.");
      if (!map.emplace(entry.Key, entry.Asset).second)
        throw platform::InvalidOperationException("The pack " + name() + " has the key '" + entry.Key + "' twice.");
    }
    _assetsMap = std::move(map);
  }
  // Null for a key the pack lacks.
  std::shared_ptr<TAsset> GetAsset(const std::string& key) const {
    auto it = _assetsMap.find(key);
    return it == _assetsMap.end() ? nullptr : it->second;
  }

 private:
  std::map<std::string, std::shared_ptr<TAsset>> _assetsMap;
};

}  // namespace game::services::dynamic_assets

/*
 * Starts, serves and collects audio objects, and searches audio clips across repositories. Audio
 * objects share the one repository with the empty address, so a load started by PreloadAsync is
 * the same cached load that GetAssetAsync awaits and GetLoadedAudioObjects gathers. Clips go
 * through a separate loader and shared search helpers.
 */
#include "game/services/dynamic_assets/audio_object_provider.h"

#include "platform/async/when_all.h"

namespace game::services::dynamic_assets {

using platform::assets::Addressables;

Task<> AudioObjectProvider::PreloadAsync(std::vector<std::string>) {
  const std::string label(BaseAudioLabel);
  try {
    auto locations = co_await Addressables::LoadResourceLocationsAsync(label, typeid(AudioObject));
    // The empty address adds no prefix, so a location's address is used unchanged as the load
    // address.
    auto repository = co_await _directAudioObjectRepositoryLoader->LoadRepositoryAsync("");
    // Started, not waited for: the handles stay cached in the repository.
    for (const auto& location : locations) repository->GetAssetAsync(location.address).Forget();
  } catch (...) {
    // Covers the listing and the starting only; the error of a started load stays in its cached
    // handle and shows when that handle is next awaited.
    throw platform::KeyNotFoundException("Was not able to load audio objects with label - [" + label + "]");
  }
}

Task<std::shared_ptr<AudioObject>> AudioObjectProvider::GetAssetAsync(std::string key) {
  auto repository = co_await _directAudioObjectRepositoryLoader->LoadRepositoryAsync("");
  auto object = co_await repository->GetAssetAsync(key);
  if (!object) throw platform::KeyNotFoundException("Was not able to load asset [" + key + "] from repositories");
  co_return object;
}

Task<audio::AudioObjects> AudioObjectProvider::GetLoadedAudioObjects() {
  audio::AudioObjects loaded;
  for (const auto& repository : _directAudioObjectRepositoryLoader->GetCachedRepositories()) {
    // A copy: a load started while this waits must not move the walk.
    for (const auto& [address, handle] : repository->SnapshotCachedAssets()) {
      co_await handle.Task();
      if (auto error = handle.OperationException()) std::rethrow_exception(error);
      // Stored even when the result is null, whereas GetAssetAsync throws for null.
      loaded[address] = handle.Result();
    }
  }
  co_return loaded;
}

Task<std::shared_ptr<AudioClip>> DirectAudioClipProvider::GetAssetAsync(AssetIdentifier key) {
  return SearchByIdentifier<DirectAudioRepository, AudioClip>(_directAudioRepositoryLoader, std::move(key));
}

Task<> DirectAudioClipProvider::PreloadAsync(std::vector<AssetIdentifier> keys) {
  std::vector<Task<>> preloads;
  // One task per key, so the joined task covers the whole list.
  for (auto& key : keys) preloads.push_back(StartInEveryRepository(_directAudioRepositoryLoader, std::move(key)));
  return platform::async::WhenAll(std::move(preloads));
}

}  // namespace game::services::dynamic_assets

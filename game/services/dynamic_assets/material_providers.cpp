/*
 * Loads materials and rod templates through repository loaders. The direct provider tries an
 * identifier's repositories in order, the rod provider asks one fixed repository by rod id, and
 * the rod selector provider first maps a rarity and variant to an identifier. Their preloads take
 * a list of keys, gather a task for each and wait for them together.
 */
#include "game/services/dynamic_assets/material_providers.h"

#include "platform/async/when_all.h"

namespace game::services::dynamic_assets {

Task<std::shared_ptr<Material>> DirectMaterialProvider::GetAssetAsync(const std::string& id) {
  return GetAssetAsync(AssetIdentifier(id, {""}));
}

Task<std::shared_ptr<Material>> DirectMaterialProvider::GetAssetAsync(AssetIdentifier key) {
  for (const auto& address : key.Repositories) {
    // Checked per repository: an identifier without repositories fails as not found.
    if (key.Asset.empty()) throw platform::Exception("You try to load material without name");
    auto material = co_await GetMaterialAsset(address, key.Asset);
    // A material that IsDefaultMaterial accepts counts as a miss and moves the search on, whereas
    // an exception from a load ends it.
    if (!IsDefaultMaterial(material)) co_return material;
  }
  throw AssetNotFound(key);
}

Task<std::shared_ptr<Material>> DirectMaterialProvider::GetMaterialAsset(std::string repository, std::string asset) {
  auto directRepository = co_await _directMaterialRepositoryLoader->LoadRepositoryAsync(std::move(repository));
  co_return co_await directRepository->GetAssetAsync(std::move(asset));
}

Task<> DirectMaterialProvider::PreloadAssetIdentifier(AssetIdentifier key) {
  for (const auto& address : key.Repositories) {
    try {
      co_await GetMaterialAsset(address, key.Asset);
    } catch (...) {
      // Unlike GetAssetAsync, a preload visits each repository of the key, so a failure is only
      // reported and the rest still load.
      WarnPreloadFailure(std::current_exception());
    }
  }
}

Task<> DirectMaterialProvider::PreloadAsync(std::vector<AssetIdentifier> keys) {
  std::vector<Task<>> preloads;
  // Each task owns its key. This method is not a coroutine, so keys is gone when it returns,
  // possibly before the loads finish.
  for (auto& key : keys) preloads.push_back(PreloadAssetIdentifier(std::move(key)));
  return platform::async::WhenAll(std::move(preloads));
}

Task<std::shared_ptr<GameObject>> GameRodPrefabProvider::GetAssetAsync(int32_t key) {
  auto repository = co_await _loader->LoadRepositoryAsync(std::string(DefaultRepo));
  co_return co_await repository->GetAssetAsync(key);
}

Task<> GameRodPrefabProvider::PreloadAsync(std::vector<int32_t> keys) {
  auto repository = co_await _loader->LoadRepositoryAsync(std::string(DefaultRepo));
  std::vector<Task<std::shared_ptr<GameObject>>> requests;
  for (const auto rodId : keys) requests.push_back(repository->GetAssetAsync(rodId));
  // Awaited here, not returned, so that the local repository outlives the requests made on it.
  co_await platform::async::WhenAll(std::move(requests));
}

AssetIdentifier RodSelectorMaterialsProvider::GetAssetIdentifier(const RarityVariant& rarityVariant) {
  static constexpr const char* Sector = "Materials/RodsSelector/Sector";
  static constexpr const char* Details = "Materials/RodsSelector/Details";
  static constexpr const char* DetailsAux = "Materials/RodsSelector/DetailsAux";
  const auto rarity = ToString(rarityVariant.Rarity);
  // The locked variants ignore the rarity: LockedRod is "LockedRodIcon" in the Sector folder
  // whatever the rarity, while Sector takes the rarity's name as the asset name.
  switch (rarityVariant.Variant) {
    case RodSelectorMaterialVariant::LockedSector: return AssetIdentifier("Locked", {Sector});
    case RodSelectorMaterialVariant::LockedRod: return AssetIdentifier("LockedRodIcon", {Sector});
    case RodSelectorMaterialVariant::LockedDetails: return AssetIdentifier("Locked", {Details});
    case RodSelectorMaterialVariant::LockedDetailsAux: return AssetIdentifier("Locked", {DetailsAux});
    case RodSelectorMaterialVariant::Sector: return AssetIdentifier(rarity, {Sector});
    case RodSelectorMaterialVariant::Rod: throw platform::InvalidOperationException("Default rod has no special material");
    case RodSelectorMaterialVariant::Details: return AssetIdentifier(rarity, {Details});
    case RodSelectorMaterialVariant::DetailsAux: return AssetIdentifier(rarity, {DetailsAux});
  }
  // Reached by a value outside the cases above, such as one cast from an integer.
  throw platform::InvalidOperationException("Non-exhaustive switch expression failed to match its input. Unmatched value was " +
                                            std::to_string(static_cast<int32_t>(rarityVariant.Variant)) + ".");
}

Task<std::shared_ptr<Material>> RodSelectorMaterialsProvider::GetAssetAsync(RarityVariant key) {
  auto identifier = GetAssetIdentifier(key);
  co_return co_await SearchByIdentifier<DirectMaterialRepository, Material>(_directMaterialRepositoryLoader, std::move(identifier));
}

Task<> RodSelectorMaterialsProvider::PreloadAsync(std::vector<RarityVariant> keys) {
  std::vector<Task<>> preloads;
  try {
    for (const auto& key : keys) preloads.push_back(StartInEveryRepository(_directMaterialRepositoryLoader, GetAssetIdentifier(key)));
  } catch (...) {
    // GetAssetIdentifier throws for the Rod variant, and outside a coroutine that would escape
    // straight to the caller. Here it becomes a failed task, seen on awaiting as with
    // GetAssetAsync; one such key fails the whole preload.
    return Task<>::FromException(std::current_exception());
  }
  return platform::async::WhenAll(std::move(preloads));
}

}  // namespace game::services::dynamic_assets

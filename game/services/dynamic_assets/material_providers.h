#pragma once
// Single assets straight from catalogue addresses through the direct
// repositories: materials by name in repositories (or by address alone),
// the in-game rod templates by rod id, and the rod selector's materials by
// part and rarity. None is preloaded at start-up.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/dynamic_assets/asset_provider_base.h"
#include "game/services/dynamic_assets/direct_repositories.h"
#include "platform/di/dependencies.h"
#include "shared_model/enums/item_type.h"

namespace game::services::dynamic_assets {

using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;

class DirectMaterialProvider final : public AssetProviderBase<Material, AssetIdentifier> {
 public:
  using Dependencies = platform::di::Deps<DirectMaterialRepositoryLoader>;
  explicit DirectMaterialProvider(std::shared_ptr<DirectMaterialRepositoryLoader> directMaterialRepositoryLoader)
      : _directMaterialRepositoryLoader(std::move(directMaterialRepositoryLoader)) {}

  // The material at exactly the catalogue address `id`.
  Task<std::shared_ptr<Material>> GetAssetAsync(const std::string& id);
  // The first repository holding the material; a load error ends the search.
  Task<std::shared_ptr<Material>> GetAssetAsync(AssetIdentifier key) override;
  // Every repository of every identifier, at once; errors are warnings.
  Task<> PreloadAsync(std::vector<AssetIdentifier> keys) override;
  using AssetProviderBase::PreloadAsync;

 private:
  Task<std::shared_ptr<Material>> GetMaterialAsset(std::string repository, std::string asset);
  static bool IsDefaultMaterial(const std::shared_ptr<Material>& material) { return !material; }
  Task<> PreloadAssetIdentifier(AssetIdentifier key);

  std::shared_ptr<DirectMaterialRepositoryLoader> _directMaterialRepositoryLoader;
};

class GameRodPrefabProvider final : public AssetProviderBase<GameObject, int32_t> {
 public:
  static constexpr std::string_view DefaultRepo = "Assets/DynamicAssets/Rods";
  using Dependencies = platform::di::Deps<DirectGameRodPrefabRepositoryLoader>;
  explicit GameRodPrefabProvider(std::shared_ptr<DirectGameRodPrefabRepositoryLoader> loader) : _loader(std::move(loader)) {}

  // "Assets/DynamicAssets/Rods/<rod sprite id>.prefab", as it loads (none included).
  Task<std::shared_ptr<GameObject>> GetAssetAsync(int32_t key) override;
  // Every rod at once; fails with the first failure.
  Task<> PreloadAsync(std::vector<int32_t> keys) override;
  using AssetProviderBase::PreloadAsync;

 private:
  std::shared_ptr<DirectGameRodPrefabRepositoryLoader> _loader;
};

enum class RodSelectorMaterialVariant : int32_t {
  LockedSector = 0,
  LockedRod = 1,
  LockedDetails = 2,
  LockedDetailsAux = 3,
  Sector = 4,
  Rod = 5,
  Details = 6,
  DetailsAux = 7
};

struct RarityVariant {
  RarityVariant(RodSelectorMaterialVariant variant, ItemRarity rarity) : Variant(variant), Rarity(rarity) {}
  RodSelectorMaterialVariant Variant;
  ItemRarity Rarity;
  bool operator==(const RarityVariant&) const = default;
};

class RodSelectorMaterialsProvider final : public AssetProviderBase<Material, RarityVariant> {
 public:
  using Dependencies = platform::di::Deps<DirectMaterialRepositoryLoader>;
  explicit RodSelectorMaterialsProvider(std::shared_ptr<DirectMaterialRepositoryLoader> directMaterialRepositoryLoader)
      : _directMaterialRepositoryLoader(std::move(directMaterialRepositoryLoader)) {}

  Task<std::shared_ptr<Material>> GetAssetAsync(RarityVariant key) override;
  // Starts each key's material load in turn; a key without an identifier
  // (Rod, or no variant) fails it at once, the earlier loads going on.
  Task<> PreloadAsync(std::vector<RarityVariant> keys) override;
  using AssetProviderBase::PreloadAsync;

  static AssetIdentifier GetAssetIdentifier(const RarityVariant& rarityVariant);

 private:
  std::shared_ptr<DirectMaterialRepositoryLoader> _directMaterialRepositoryLoader;
};

}  // namespace game::services::dynamic_assets

#pragma once
// The icons of the chest contents lines. The kind of a line decides the
// sprite's name and the one atlas that holds it: the kinds that depend only
// on the rarity take their name from a designer table, the rod parts from
// their part's sprite names, a currency from its member's name and a booster
// from its table row. The identifier is built inside the returned task, so a
// bad key fails the task, never the call.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/services/dynamic_assets/asset_provider_base.h"
#include "game/services/dynamic_assets/chest_info_sprite_key.h"
#include "game/services/dynamic_assets/direct_repositories.h"
#include "platform/di/dependencies.h"

namespace game::services::dynamic_assets {

struct SpriteKeyToName {
  ChestInfoIconType IconType = ChestInfoIconType::None;
  ::Common::Base::Types::Enums::ItemRarity Rarity = ::Common::Base::Types::Enums::ItemRarity::None;
  std::string Name;
  bool operator==(const SpriteKeyToName&) const = default;
};

// The designer's table of the icons named by kind and rarity, searched in
// its order.
class ChestInfoSpriteNameProvider {
 public:
  std::vector<SpriteKeyToName> Elements;

  // The first element's name; with none, the error line "No such sprite name
  // exist." in the engine log and the empty name.
  std::string GetSpriteName(ChestInfoIconType iconType, ::Common::Base::Types::Enums::ItemRarity rarity) const;

  // Designer JSON: {"Elements": [{"IconType": 5, "Rarity": 3, "Name": "..."}]},
  // the kinds and rarities as their numbers; no "Elements" is an empty
  // table, a missing or mistyped field of an element a FormatException that
  // names it.
  static std::shared_ptr<ChestInfoSpriteNameProvider> FromJson(const nlohmann::json& values);
};

class ChestInfoSpriteProvider final : public AssetProviderBase<Sprite, ChestInfoSpriteKey> {
 public:
  static constexpr const char* ChestInfoIconsAtlas = "Sprites/ChestInfoIcons";
  static constexpr const char* CurrenciesAtlas = "Sprites/Currencies";
  static constexpr const char* RodPartsBigAtlas = "Sprites/RodPartsBig";
  static constexpr const char* BoostersAtlas = "Sprites/Boosters";

  using Dependencies = platform::di::Deps<LowercaseSpriteAtlasRepositoryLoader, ChestInfoSpriteNameProvider>;
  ChestInfoSpriteProvider(std::shared_ptr<LowercaseSpriteAtlasRepositoryLoader> loader,
                          std::shared_ptr<ChestInfoSpriteNameProvider> chestInfoSpriteNameProvider)
      : _lowercaseSpriteAtlasRepositoryLoader(std::move(loader)),
        _chestInfoSpriteNameProvider(std::move(chestInfoSpriteNameProvider)) {}

  // The first atlas of the key's identifier that holds its sprite; an atlas
  // that fails to load fails the task with no other atlas tried.
  Task<std::shared_ptr<Sprite>> GetAssetAsync(ChestInfoSpriteKey key) override;
  // The keys are not used: the four atlases one after the other, a failing
  // atlas being one warning.
  Task<> PreloadAsync(std::vector<ChestInfoSpriteKey> keys) override;
  using AssetProviderBase::PreloadAsync;

  // The sprite's name and the atlas to search; InvalidOperationException
  // "Can not produce sprite for ChestInfoIconType: {0}" for a kind outside 1
  // to 8, KeyNotFoundException for a rod part key of another item kind.
  AssetIdentifier GetAssetIdentifier(const ChestInfoSpriteKey& key) const;

 private:
  std::shared_ptr<LowercaseSpriteAtlasRepositoryLoader> _lowercaseSpriteAtlasRepositoryLoader;
  std::shared_ptr<ChestInfoSpriteNameProvider> _chestInfoSpriteNameProvider;
};

}  // namespace game::services::dynamic_assets

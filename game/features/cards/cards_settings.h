#pragma once
// The card colours, text colours and sprites per rarity, the rod card's
// colour and sprite and the opacity of locked items: designer values read
// from a JSON file. Sprites are catalogue references, loaded on first use.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/player_state/cards/cards_settings_accessor.h"
#include "platform/assets/asset_reference.h"
#include "platform/di/dependencies.h"

namespace game::features::cards {

using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;

struct RarityColorPair {
  ItemRarity Rarity{};
  platform::engine::Color Color;
};
// `Color` holds a sprite reference: the designers' field keeps its name.
struct RaritySpritePair {
  ItemRarity Rarity{};
  std::shared_ptr<platform::assets::AssetReferenceSprite> Color;
};

class CardsSettings final : public player_state::ICardsSettingsAccessor {
 public:
  using Interfaces = platform::di::Contracts<player_state::ICardsSettingsAccessor>;
  static constexpr const char* FileName = "CardsSettings.json";

  // InvalidOperationException naming the file when it is missing or unreadable.
  static std::shared_ptr<CardsSettings> Load(const std::filesystem::path& file);
  static std::shared_ptr<CardsSettings> FromJson(const nlohmann::json& values);

  const std::map<ItemRarity, int32_t>& RarityIndex() override;
  platform::engine::Color RodCardColor() const override { return _rodCardColor; }
  std::shared_ptr<platform::engine::Sprite> RodCardSprite() override;
  int32_t OrderIndex(ItemRarity rarity) override;
  platform::engine::Color GetColorForRarity(ItemRarity rarity) const override { return ColorOf(_rarityColors, rarity); }
  platform::engine::Color GetTextColorForRarity(ItemRarity rarity) const override { return ColorOf(_rarityTextColors, rarity); }
  std::shared_ptr<platform::engine::Sprite> GetSpriteForRarity(ItemRarity rarity) override { return SpriteOf(_raritySprites, rarity); }
  float ItemLockedAlpha() const override { return _itemLockedAlpha; }
  std::shared_ptr<platform::engine::Sprite> GetBackSpriteForRarity(ItemRarity rarity) override {
    return SpriteOf(_rarityBackSprites, rarity);
  }
  std::shared_ptr<platform::engine::Sprite> GetBgSpriteForRarity(ItemRarity rarity) override {
    return SpriteOf(_rarityBgSprites, rarity);
  }

 private:
  static platform::engine::Color ColorOf(const std::vector<RarityColorPair>& pairs, ItemRarity rarity);
  // Null for a rarity without a pair.
  static std::shared_ptr<platform::engine::Sprite> SpriteOf(const std::vector<RaritySpritePair>& pairs, ItemRarity rarity);

  std::vector<RarityColorPair> _rarityColors;
  std::vector<RarityColorPair> _rarityTextColors;
  std::vector<RaritySpritePair> _raritySprites;
  std::vector<RaritySpritePair> _rarityBackSprites;
  std::vector<RaritySpritePair> _rarityBgSprites;
  platform::engine::Color _rodCardColor;
  std::shared_ptr<platform::assets::AssetReferenceSprite> _rodCardSprite;
  float _itemLockedAlpha = 1;
  std::optional<std::map<ItemRarity, int32_t>> _rarityIndex;
};

}  // namespace game::features::cards

#pragma once
// The designer-set appearance of cards per rarity, as the card and flying
// views read it.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/engine/asset_types.h"
#include "platform/engine/value_types.h"
#include "shared_model/enums/item_type.h"

namespace game::player_state {

class ICardsSettingsAccessor {
 public:
  using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
  virtual ~ICardsSettingsAccessor() = default;
  // Rarity to its position in the colour list; a rarity listed twice fails.
  virtual const std::map<ItemRarity, int32_t>& RarityIndex() = 0;
  virtual platform::engine::Color RodCardColor() const = 0;
  virtual std::shared_ptr<platform::engine::Sprite> RodCardSprite() = 0;
  // Unlisted rarities sort after all listed ones.
  virtual int32_t OrderIndex(ItemRarity rarity) = 0;
  // (0, 0, 0, 0) for an unlisted rarity.
  virtual platform::engine::Color GetColorForRarity(ItemRarity rarity) const = 0;
  virtual platform::engine::Color GetTextColorForRarity(ItemRarity rarity) const = 0;
  virtual std::shared_ptr<platform::engine::Sprite> GetSpriteForRarity(ItemRarity rarity) = 0;
  // A card's frame and background pictures; null for an unlisted rarity.
  virtual std::shared_ptr<platform::engine::Sprite> GetBackSpriteForRarity(ItemRarity rarity) = 0;
  virtual std::shared_ptr<platform::engine::Sprite> GetBgSpriteForRarity(ItemRarity rarity) = 0;
  // The opacity of a card the player cannot use yet.
  virtual float ItemLockedAlpha() const = 0;
};

}  // namespace game::player_state

#pragma once
// What a chest contents line shows, as the key of its icon: the summaries
// compute it, the chest-info sprite provider turns it into a picture. Apart
// from the providers so that a view naming a line does not compile them.
#include <cstdint>
#include <memory>

#include "game/services/dynamic_assets/asset_provider_base.h"
#include "platform/engine/asset_types.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/structs/item_keys.h"

namespace game::services::dynamic_assets {

enum class ChestInfoIconType : int32_t {
  None = 0,
  TotalCards = 1,
  TotalRodParts = 2,
  TotalRods = 3,
  Currency = 4,
  CardsByRarity = 5,
  RodParts = 6,
  Boosters = 7,
  RodsByRarity = 8,
};

struct ChestInfoSpriteKey {
  ChestInfoIconType IconType = ChestInfoIconType::None;
  ::Common::Base::Types::Enums::ItemRarity Rarity = ::Common::Base::Types::Enums::ItemRarity::None;
  ::Common::Base::Types::Structs::ItemTypeItemId ItemType{};
  bool operator==(const ChestInfoSpriteKey&) const = default;
};

using IChestInfoSpriteProvider = IAssetProvider<platform::engine::Sprite, ChestInfoSpriteKey>;

}  // namespace game::services::dynamic_assets

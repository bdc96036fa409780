#pragma once
// The four rod parts: their item types, the rod parameter each one upgrades,
// their sprites, and the one-integer code (part index x 1000 + id) that a
// rod-part reward card carries. An id of 0 is written as 1: rod-part ids are
// rarities, and rarity 0 is no real part.
#include <cstdint>
#include <string>

#include "shared_model/enums/item_type.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {

class CardDataUtils {
 public:
  using ItemType = ::Common::Base::Types::Enums::ItemType;
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;
  using RodParameterType = ::Common::Base::Types::Enums::RodParameterType;

  // KeyNotFoundException for a type that is no rod part.
  static int32_t EncodeRodPart(ItemType type, int16_t id);
  static int32_t EncodeRodPart(const ItemTypeItemId& item) { return EncodeRodPart(item.ItemType, item.ItemId); }
  static int32_t EncodeRodPart(const ItemValue& item) { return EncodeRodPart(item.Type, item.Id); }
  // InvalidOperationException (no matching element) for a part index outside 1 to 4.
  static ItemTypeItemId DecodeRodPart(int32_t code);
  static ItemType RodPartIntIdToItemType(int32_t partIndex);
  static ItemType DecodeRodPartItemType(int32_t code) { return RodPartIntIdToItemType(code / 1000); }
  static int16_t DecodeRodPartItemId(int32_t code) { return static_cast<int16_t>(code % 1000); }
  static std::string ToRodPartStringId(ItemType type);
  static std::string ToTotalRodPartStringId(ItemType type);
  static RodParameterType RodPartToRodParameter(ItemType type);
  // Exactly the item types 16 to 19.
  static bool IsRodPart(ItemType type) { return (static_cast<uint8_t>(type) & ~3u) == 16u; }
};

}  // namespace game::player_state

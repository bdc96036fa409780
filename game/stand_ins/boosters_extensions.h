#pragma once
// The booster flag of a booster storage id and the rod-part card helpers,
// until the cards and boosters subsystem exists and replaces these with its
// own extensions and card utilities.
#include <cstdint>
#include <string>

#include "platform/system/exceptions.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/structs/item_keys.h"

namespace game::stand_ins {

struct BoostersExtensions {
  // An id outside 1..15 names no flag: None, never a shift out of range.
  static ::Common::Base::Types::Enums::BoosterTypeEnum ParseAsBooster(int16_t id) {
    if (id < 1 || id > 15) return ::Common::Base::Types::Enums::BoosterTypeEnum::None;
    return static_cast<::Common::Base::Types::Enums::BoosterTypeEnum>(static_cast<int16_t>(1 << (id - 1)));
  }
};

struct CardDataUtils {
  using ItemType = ::Common::Base::Types::Enums::ItemType;
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

  // A part encoded as part index x 1000 + id (1 reel, 2 pole, 3 handle, 4
  // line); InvalidOperationException (no matching part) for another index.
  static ItemTypeItemId DecodeRodPart(int32_t encodedRodPart) {
    static constexpr ItemType parts[] = {ItemType::ReelRodPart, ItemType::PoleRodPart, ItemType::HandleRodPart,
                                         ItemType::LineRodPart};
    const int32_t index = encodedRodPart / 1000;
    if (index < 1 || index > 4) throw platform::InvalidOperationException("Sequence contains no matching element");
    return ItemTypeItemId(parts[index - 1], static_cast<int16_t>(encodedRodPart % 1000));
  }
  // KeyNotFoundException for a type that is no rod part.
  static std::string ToRodPartStringId(ItemType type) {
    switch (type) {
      case ItemType::ReelRodPart: return "rod_part_speed_icon";
      case ItemType::PoleRodPart: return "rod_part_power_icon";
      case ItemType::HandleRodPart: return "rod_part_booster_icon";
      case ItemType::LineRodPart: return "rod_part_combo_icon";
      default:
        throw platform::KeyNotFoundException("The given key '" + ToString(type) + "' was not present in the dictionary.");
    }
  }
};

// A simple reward card: a currency, a booster or a rod part.
enum class SimpleCardType : int32_t { HardCurrency = 0, SoftCurrency = 1, Booster = 2, RodPart = 3, Unknown = 4 };

struct SimpleCardData {
  SimpleCardType CardType = SimpleCardType::Unknown;
  // The currency id, the booster id, or the encoded rod part.
  int32_t CardId = 0;
  int32_t Amount = 0;
  bool operator==(const SimpleCardData&) const = default;
};

}  // namespace game::stand_ins

#pragma once
// Item identity, amounts and the small item-side table keys.
// Wire bytes are shared with the server and the stored balance data: never reorder members.
#include <cstdint>

#include "shared_model/enums/item_type.h"
#include "shared_model/enums/shop_item_type.h"
#include "libs/serializer/key_struct.h"

namespace Common::Base::Types::Structs {

// One catalogue item: its kind and its id within the table of that kind.
struct ItemTypeItemId {
  Enums::ItemType ItemType{};
  int16_t ItemId = 0;
  ORV_STRUCT_RECORD(ItemTypeItemId, "Common.Base.Types.Structs")
  ORV_M(ItemType, 0, Required)
  ORV_M(ItemId, 1, Required)
  ORV_KEY_STRUCT(ItemTypeItemId)
  ORV_KEY_STRUCT_PARSE(ItemTypeItemId, Strict)
};

// An amount of one item: a count, or a booster's effect value.
struct ItemValue {
  Enums::ItemType Type{};
  int16_t Id = 0;
  int32_t Value = 0;
  ORV_STRUCT_RECORD(ItemValue, "Common.Base.Types.Structs")
  ORV_M(Type, 0, Required)
  ORV_M(Id, 1, Required)
  ORV_M(Value, 2, Required)
  ORV_KEY_STRUCT(ItemValue)
  ORV_KEY_STRUCT_PARSE(ItemValue, Lenient)

  ItemValue(Enums::CurrencyItemType currency, int32_t value)
      : Type(Enums::ItemType::Currency), Id(static_cast<int16_t>(currency)), Value(value) {}
  bool IsCurrency() const { return Type == Enums::ItemType::Currency; }
  // Explicit: an amount compared with an identity must not silently drop its value.
  explicit operator ItemTypeItemId() const { return ItemTypeItemId(Type, Id); }
};

struct ItemIdCount {
  int16_t ItemId = 0;
  int32_t Count = 0;
  ORV_STRUCT_RECORD(ItemIdCount, "Common.Base.Types.Structs")
  ORV_M(ItemId, 0, Required)
  ORV_M(Count, 1, Required)
  ORV_KEY_STRUCT(ItemIdCount)
  ORV_KEY_STRUCT_PARSE(ItemIdCount, Strict)
};

// One level of one lure or rod: the key of the upgrade and modifier tables.
struct ItemLevel {
  int16_t Id = 0;
  uint8_t Level = 0;
  ORV_STRUCT_RECORD(ItemLevel, "Common.Base.Types.Structs")
  ORV_M(Id, 0, Required)
  ORV_M(Level, 1, Required)
  ORV_KEY_STRUCT(ItemLevel)
  ORV_KEY_STRUCT_PARSE(ItemLevel, Strict)
};

struct OfferCondition {
  Enums::OfferAppearConditionEnum Condition{};
  int32_t Value = 0;
  ORV_STRUCT_RECORD(OfferCondition, "Common.Base.Types.Structs")
  ORV_M(Condition, 0, Required)
  ORV_M(Value, 1, Required)
  ORV_KEY_STRUCT(OfferCondition)
  ORV_KEY_STRUCT_PARSE(OfferCondition, Lenient)
};

struct ShopItemKey {
  Enums::ShopItemType Type{};
  uint8_t Index = 0;
  ORV_STRUCT_RECORD(ShopItemKey, "Common.Base.Types.Structs")
  ORV_M(Type, 0, Required)
  ORV_M(Index, 1, Required)
  ORV_KEY_STRUCT(ShopItemKey)
  ORV_KEY_STRUCT_PARSE(ShopItemKey, Lenient)
};

struct ChestRewardIndex {
  int16_t Id = 0;
  uint8_t Index = 0;
  uint8_t SubIndex = 0;
  ORV_STRUCT_RECORD(ChestRewardIndex, "Common.Base.Types.Structs")
  ORV_M(Id, 0, Required)
  ORV_M(Index, 1, Required)
  ORV_M(SubIndex, 2, Required)
  ORV_KEY_STRUCT(ChestRewardIndex)
  ORV_KEY_STRUCT_PARSE(ChestRewardIndex, Strict)
};

struct FreeChestScheduler {
  uint8_t Day = 0;
  uint8_t Index = 0;
  ORV_STRUCT_RECORD(FreeChestScheduler, "Common.Base.Types.Structs")
  ORV_M(Day, 0, Required)
  ORV_M(Index, 1, Required)
  ORV_KEY_STRUCT(FreeChestScheduler)
  ORV_KEY_STRUCT_PARSE(FreeChestScheduler, Strict)
};

}  // namespace Common::Base::Types::Structs

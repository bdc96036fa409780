#pragma once
// A reward card that is neither a lure nor a rod: a currency, a booster or
// rod parts. A plain mutable object, filled field by field by the reward
// screens, turned back into the item it stands for here.
#include <cstdint>

#include "shared_model/structs/item_keys.h"

namespace game::player_state {

enum class SimpleCardType : int32_t { HardCurrency = 0, SoftCurrency = 1, Booster = 2, RodPart = 3, Unknown = 4 };

struct SimpleCardData {
  SimpleCardType CardType = SimpleCardType::HardCurrency;
  // The booster id, the rod-part code, or the currency id (which the
  // conversions do not read: the type names the currency).
  int32_t CardId = 0;
  int32_t CardAmount = 0;
  bool operator==(const SimpleCardData&) const = default;
};

class SimpleCardDataUtils {
 public:
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;
  // Unknown, or a value outside the enumeration, gives the empty identity;
  // a rod-part code without a valid part index fails as the decoder does.
  static ItemTypeItemId ToItemTypeItemId(const SimpleCardData& card);
  static ItemValue ToItemValue(const SimpleCardData& card);
};

}  // namespace game::player_state

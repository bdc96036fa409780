#pragma once
// The shop catalogue's items as the player state reads them, until the shop
// subsystem exists and replaces these with its own models. Prices are
// decimals held in fixed point, never in a binary float. The fake catalogue
// answers from a list and writes the shop's not-found line for a miss.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/event.h"
#include "shared_model/enums/shop_item_type.h"
#include "shared_model/structs/item_keys.h"

namespace game::stand_ins {

using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

// A decimal with four places after the point.
class FixedDecimal {
 public:
  static constexpr int64_t Scale = 10000;
  constexpr FixedDecimal() = default;
  static constexpr FixedDecimal FromUnits(int64_t units) { return FixedDecimal(units); }
  static constexpr FixedDecimal FromInt(int64_t value) { return FixedDecimal(value * Scale); }

  constexpr int64_t Units() const { return _units; }
  // Toward zero, saturated at the int32 bounds.
  constexpr int32_t TruncateToInt() const {
    const int64_t whole = _units / Scale;
    return whole > INT32_MAX ? INT32_MAX : whole < INT32_MIN ? INT32_MIN : static_cast<int32_t>(whole);
  }
  friend constexpr auto operator<=>(const FixedDecimal&, const FixedDecimal&) = default;

 private:
  constexpr explicit FixedDecimal(int64_t units) : _units(units) {}
  int64_t _units = 0;
};

enum class PriceType : uint8_t { Soft = 0, Hard = 1, RealMoney = 2, Ad = 3 };
enum class PurchaseType : uint8_t { Regular = 0, IAP = 1, Free = 2 };

struct ShopPriceModel {
  PriceType Type = PriceType::Soft;
  FixedDecimal Value;
  std::string ValueString;
};

class ShopItemModel {
 public:
  virtual ~ShopItemModel() = default;
  int16_t Id = 0;
  std::string Name;
  // The entry's picture name.
  std::string SpriteId;
  ShopItemType Category = ShopItemType::None;
  std::vector<::Common::Base::Types::Structs::ItemValue> Payload;
  std::vector<::Common::Base::Types::Structs::ItemValue> PurchasedItems;
  stand_ins::PurchaseType PurchaseType = PurchaseType::Regular;
  ShopPriceModel Price;
  bool IsChest = false;
  bool IsPurchased = false;
  // Raised with the item once it has been bought.
  platform::Event<const ShopItemModel&> Purchased;
  // Raised with the new value when the item is switched on or off.
  platform::Event<bool> EnabledChanged;
  platform::Event<> PurchaseFailed;

  bool Enabled = true;
  // Raises EnabledChanged when the value changes.
  void SetEnabled(bool enabled) {
    if (enabled == Enabled) return;
    Enabled = enabled;
    EnabledChanged(enabled);
  }
  void OnPurchaseFailed() { PurchaseFailed(); }
  // For logs: "ShopItem #id name (category, purchase type, price type value)".
  std::string ToString() const;
};

class OfferShopItemModel final : public ShopItemModel {
 public:
  bool PopupShown = false;
  // The shop keeps the mark in the local preferences once it exists.
  void OnPopupShown() { PopupShown = true; }
};

class IShopModel {
 public:
  virtual ~IShopModel() = default;
  // Null, after the not-found line in the engine log, when the catalogue has no such item.
  virtual std::shared_ptr<ShopItemModel> GetItem(int32_t internalId, ShopItemType category) const = 0;
};

class FakeShopModel final : public IShopModel {
 public:
  std::shared_ptr<ShopItemModel> GetItem(int32_t internalId, ShopItemType category) const override;
  std::vector<std::shared_ptr<ShopItemModel>> items;
};

}  // namespace game::stand_ins

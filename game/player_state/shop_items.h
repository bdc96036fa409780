#pragma once
// The shop catalogue's items as everyone holds them: the shop screen,
// purchasing, the offers, the tutorial and the analytics share the same
// objects, and an item's events tell them when it is bought, when a purchase
// failed and when it is switched on or off. Prices are decimals held in fixed
// point, never in a binary float. The offers model keeps the player's offers
// and their shop items; the catalogue face is what the player state reads.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/event.h"
#include "shared_model/enums/shop_item_type.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/structs/item_keys.h"

namespace Common::Storage::GridStorageItems {
class ShopConfigGRSI;
class PurchaseGRSI;
}  // namespace Common::Storage::GridStorageItems

namespace game::player_state {

class UserInventory;

using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;
using ShopItemKey = ::Common::Base::Types::Structs::ShopItemKey;

// A decimal with four places after the point.
class FixedDecimal {
 public:
  static constexpr int64_t Scale = 10000;
  constexpr FixedDecimal() = default;
  static constexpr FixedDecimal FromUnits(int64_t units) { return FixedDecimal(units); }
  static constexpr FixedDecimal FromInt(int64_t value) { return FixedDecimal(value * Scale); }
  // Rounded to the nearest unit, so 1715.1984 stays 1715.1984.
  static FixedDecimal FromDouble(double value);

  constexpr int64_t Units() const { return _units; }
  // Toward zero, saturated at the int32 bounds.
  constexpr int32_t TruncateToInt() const {
    const int64_t whole = _units / Scale;
    return whole > INT32_MAX ? INT32_MAX : whole < INT32_MIN ? INT32_MIN : static_cast<int32_t>(whole);
  }
  // Plain decimal text without trailing zeros: "150", "0.99", "-2.5".
  std::string ToString() const;
  friend constexpr auto operator<=>(const FixedDecimal&, const FixedDecimal&) = default;

 private:
  constexpr explicit FixedDecimal(int64_t units) : _units(units) {}
  int64_t _units = 0;
};

enum class PriceType : int32_t { Soft = 0, Hard = 1, NoCurrency = 2, Ad = 3 };
enum class PurchaseType : int32_t { Regular = 0, Free = 2 };

class ShopPriceModel {
 public:
  PriceType Type = PriceType::NoCurrency;
  FixedDecimal Value;
  std::string ValueString;

  // The currency id of a price kind; 0 for NoCurrency and anything unknown.
  static int16_t ItemTypeFromPriceType(PriceType kind);
  // Currency, the kind's id, the value truncated.
  explicit operator ::Common::Base::Types::Structs::ItemValue() const;
};

class ShopItemModel {
 public:
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;

  ShopItemModel() = default;
  // A shop-config row's item: Regular, priced by the row (no price when the
  // row's price is not a currency).
  ShopItemModel(ShopItemKey key, const ::Common::Storage::GridStorageItems::ShopConfigGRSI& row);
  virtual ~ShopItemModel() = default;
  ShopItemModel(const ShopItemModel&) = delete;
  ShopItemModel& operator=(const ShopItemModel&) = delete;

  platform::Event<const ShopItemModel&> Purchased;
  platform::Event<const ShopItemModel&> PurchaseFailed;
  platform::Event<> EnabledChanged;

  int16_t Id = 0;
  std::vector<ItemValue> Payload;
  // What the last purchase granted.
  std::vector<ItemValue> PurchasedItems;
  std::string SpriteId;
  ShopItemType Category = ShopItemType::None;
  std::string Name;
  std::string Description;
  player_state::PurchaseType PurchaseType = PurchaseType::Regular;
  ShopPriceModel Price;
  // Set by the ad-currency tab for Ad-priced items.
  bool CanWatchAd = false;

  bool IsPurchased() const { return _isPurchased; }
  // Raises Purchased, except for an offer that was already purchased.
  void SetIsPurchased(bool purchased);
  bool Enabled() const { return _enabled; }
  // Raises EnabledChanged only on a change.
  void SetEnabled(bool enabled);

  // Multi-line debug text: section, name, description, payload, price, purchase type.
  virtual std::string ToString() const;
  virtual void OnPurchased() { SetIsPurchased(true); }
  // The buy button's rule.
  virtual bool CanBuyWithMoneyOrResources(const UserInventory& inventory) const;
  // Whether to offer buying the missing currency.
  virtual bool CanBuyResources(const UserInventory& inventory) const;
  void OnPurchaseFailed() { PurchaseFailed(*this); }
  bool IsChest() const;

  // The price text without a localisation: empty for Ad, nothing for a blank
  // NoCurrency text, else the plain amount.
  std::optional<std::string> PlainPriceText() const;
  // "{kind} {value}" per payload entry, joined by ",\n".
  std::string PlainPayloadText() const;

  // Nothing when the item is not a currency.
  static std::optional<ShopPriceModel> PriceFromItemValue(const ItemValue& itemValue);
  // ArgumentOutOfRangeException naming "currencyType" for a currency that is not Soft, Hard or Ad.
  static PriceType PriceTypeFromCurrencyType(int16_t currencyType);
  static ShopItemType ShopItemTypeFromPurchaseType(::Common::Base::Types::Enums::PurchaseTypeEnum kind);

 private:
  bool _isPurchased = false;
  bool _enabled = true;
};

// Something with an end time that a timer view counts down to.
class ITimeTrackable {
 public:
  using TimeFormatting = std::function<std::string(int32_t secondsLeft)>;
  virtual ~ITimeTrackable() = default;
  virtual int32_t EndTime() const = 0;
  virtual const TimeFormatting& TimeFormattingAction() const = 0;
  virtual void SetTimeFormattingAction(TimeFormatting action) = 0;
};

class OfferShopItemModel final : public ShopItemModel, public ITimeTrackable {
 public:
  static constexpr const char* SavePrefix = "offers";

  OfferShopItemModel() = default;
  // A regular offer from its purchase row: Free, no price, expiring at the
  // offer's time or else at the end of today.
  OfferShopItemModel(int16_t id, const ::Common::Storage::GridStorageItems::PurchaseGRSI& row,
                     const ::Common::Protocol::Data::UserOfferDTO& offer);
  // A lure offer: Regular, priced by its rarity, expiring at the end of today.
  // A lure id below 1 is raised to 1, in the record too.
  OfferShopItemModel(ShopItemKey key, ::Common::Protocol::Data::LureOfferDTO& offer);

  int32_t ExpiresAt = 0;
  float Discount = 0;
  // Whether the offer's popup was shown on this device.
  bool PopupShown = false;

  int32_t EndTime() const override { return ExpiresAt; }
  const TimeFormatting& TimeFormattingAction() const override { return _timeFormattingAction; }
  void SetTimeFormattingAction(TimeFormatting action) override { _timeFormattingAction = std::move(action); }

  bool CanBuyWithMoneyOrResources(const UserInventory& inventory) const override;

  // "offers_{Id}", the local preference present while the popup has been shown.
  std::string SaveKey() const;
  void OnPopupShown();
  void SavePopupShown() const;
  void LoadPopupShown();

 private:
  TimeFormatting _timeFormattingAction;
};

// The catalogue as the player state and the fishing round read it.
class IShopModel {
 public:
  virtual ~IShopModel() = default;
  // Null, after the not-found line in the engine log, when the catalogue has no such item.
  virtual std::shared_ptr<ShopItemModel> GetItem(int32_t id, ShopItemType category) const = 0;
  virtual const std::vector<std::shared_ptr<ShopItemModel>>& Items() const = 0;
  virtual platform::Event<>& ItemsUpdated() = 0;
};

// The catalogue's miss line, written by every catalogue alike.
void LogShopItemNotFound(int32_t id, ShopItemType category);

// The player's offers: the last records received and their shop items,
// regular offers first, then lure offers; each list is replaced whole.
class OffersModel final {
 public:
  platform::Event<> RegularOfferShopItemsUpdated;
  platform::Event<> LureOfferShopItemsUpdated;

  std::vector<::Common::Protocol::Data::UserOfferDTO> RegularOffers;
  std::vector<::Common::Protocol::Data::LureOfferDTO> LureOffers;
  std::vector<std::shared_ptr<OfferShopItemModel>> ShopItems;

  // Inserts at `index` counted from the first item of the section, then
  // raises that section's event; a position outside the list appends.
  void InsertRegularOfferShopItems(int32_t index, const std::vector<std::shared_ptr<OfferShopItemModel>>& items);
  void InsertLureOfferShopItems(int32_t index, const std::vector<std::shared_ptr<OfferShopItemModel>>& items);

 private:
  void Insert(ShopItemType section, int32_t index, const std::vector<std::shared_ptr<OfferShopItemModel>>& items);
};

}  // namespace game::player_state

/*
 * Turns config rows and offer records into shop items, decides whether the player can buy them,
 * and keeps offers grouped by section. A price comes in as an item value, is held as fixed-point
 * units plus a text, and goes back to a whole-number item value when the inventory is asked
 * whether it covers the cost. Both offer constructors must set the id before loading the popup
 * flag, because the preference key is built from it. State is written before an event is raised,
 * so handlers read the new value.
 */
#include "game/player_state/shop_items.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "game/player_state/user_inventory.h"
#include "libs/foundation/custom_date.h"
#include "libs/serializer/enum_decl.h"
#include "platform/engine/log_console.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/shop_tables_2.h"

namespace game::player_state {

namespace Grids = ::Common::Storage::GridStorageItems;
namespace Enums = ::Common::Base::Types::Enums;
using ::Common::Base::Types::Structs::ItemTypeItemId;
using ::Common::Base::Types::Structs::ItemValue;
using Orvendal::Common::CustomDate;

FixedDecimal FixedDecimal::FromDouble(double value) {
  // Rounding matters because a product such as 0.99 * 10000 may land just below 9900 in binary,
  // and a plain cast would then lose a unit. Halves go away from zero.
  return FixedDecimal(static_cast<int64_t>(std::llround(value * static_cast<double>(Scale))));
}

std::string FixedDecimal::ToString() const {
  // The sign is split off first, since -0.5 has a whole part of 0 and would otherwise lose its
  // minus. For -25000 units the magnitude gives 2 and 5000, hence "-2.5".
  const int64_t magnitude = _units < 0 ? -_units : _units;
  std::string text = (_units < 0 ? "-" : "") + std::to_string(magnitude / Scale);
  int64_t fraction = magnitude % Scale;
  if (fraction == 0) return text;
  // Padding to four digits keeps the leading zeros: 500 units become "0500", then "05", so the
  // text is "0.05". The fraction is not zero here, so the trimming loop stops at a nonzero digit.
  std::string digits = fmt::format("{:04}", fraction);
  while (digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

int16_t ShopPriceModel::ItemTypeFromPriceType(PriceType kind) {
  switch (kind) {
    case PriceType::Soft:
      return static_cast<int16_t>(Enums::CurrencyItemType::Soft);
    case PriceType::Hard:
      return static_cast<int16_t>(Enums::CurrencyItemType::Hard);
    case PriceType::Ad:
      return static_cast<int16_t>(Enums::CurrencyItemType::Ad);
    default:
      return 0;
  }
}

ShopPriceModel::operator ItemValue() const {
  return ItemValue(Enums::ItemType::Currency, ItemTypeFromPriceType(Type), Value.TruncateToInt());
}

// A price that is not a currency leaves the default model, NoCurrency with an empty text, for
// which PlainPriceText gives nothing. A currency other than Soft, Hard or Ad makes the constructor
// throw.
ShopItemModel::ShopItemModel(ShopItemKey key, const Grids::ShopConfigGRSI& row)
    : Id(key.Index),
      Payload(row.Resources()),
      SpriteId(row.SpriteId()),
      Category(key.Type),
      Name(row.Name()),
      Description(row.Description()),
      PurchaseType(PurchaseType::Regular),
      Price(PriceFromItemValue(row.Price()).value_or(ShopPriceModel{})) {}

void ShopItemModel::SetIsPurchased(bool purchased) {
  // Compared before the flag is overwritten. Items outside Offers raise Purchased on every call,
  // so buying the same item again is still announced.
  const bool unchanged = purchased == _isPurchased;
  _isPurchased = purchased;
  if (unchanged && Category == ShopItemType::Offers) return;
  Purchased(*this);
}

void ShopItemModel::SetEnabled(bool enabled) {
  if (enabled == _enabled) return;
  _enabled = enabled;
  EnabledChanged();
}

bool ShopItemModel::CanBuyWithMoneyOrResources(const UserInventory& inventory) const {
  // Ad items depend on the CanWatchAd flag alone; the inventory is not asked. For the rest, any
  // purchase type but Regular passes whatever the player holds.
  if (Price.Type == PriceType::Ad) return CanWatchAd;
  return inventory.HasEnough(static_cast<ItemValue>(Price)) || PurchaseType != PurchaseType::Regular;
}

bool ShopItemModel::CanBuyResources(const UserInventory& inventory) const {
  if (Price.Type == PriceType::Ad) return false;
  // For items not priced in Ad this is the exact opposite of the base class's buy rule, so one of
  // the two holds.
  return PurchaseType == PurchaseType::Regular && !inventory.HasEnough(static_cast<ItemValue>(Price));
}

// The first payload entry alone decides; a chest further back does not count.
bool ShopItemModel::IsChest() const { return !Payload.empty() && Payload.front().Type == Enums::ItemType::Chests; }

std::optional<std::string> ShopItemModel::PlainPriceText() const {
  switch (Price.Type) {
    case PriceType::Ad:
      return std::string();
    case PriceType::NoCurrency: {
      // An empty text counts as blank too, as all_of is true for an empty range. The unsigned char
      // parameter is needed because isspace is undefined for negative values.
      const bool blank = std::all_of(Price.ValueString.begin(), Price.ValueString.end(),
                                     [](unsigned char c) { return std::isspace(c) != 0; });
      if (!blank) return Price.ValueString;
      return std::nullopt;
    }
    default:
      return Price.Value.ToString();
  }
}

std::string ShopItemModel::PlainPayloadText() const {
  std::string text;
  for (const ItemValue& entry : Payload) {
    if (!text.empty()) text += ",\n";
    text += fmt::format("{0} {1}", Orvendal::EnumToString(entry.Type), entry.Value);
  }
  return text;
}

std::string ShopItemModel::ToString() const {
  return fmt::format("ShopItem #{0}\nCategory: {1}\nName: {2}\nDescription: {3}\nPayload: {4}\nPrice: {5}\nPurchaseType: {6}",
                     Id, Orvendal::EnumToString(Category), Name, Description, PlainPayloadText(),
                     PlainPriceText().value_or(""), PurchaseType == PurchaseType::Free ? "Free" : "Regular");
}

std::optional<ShopPriceModel> ShopItemModel::PriceFromItemValue(const ItemValue& itemValue) {
  // The id can be read as a currency id only after this check. A Soft value of 150 gives 1500000
  // units and the text "150".
  if (itemValue.Type != Enums::ItemType::Currency) return std::nullopt;
  ShopPriceModel price;
  price.Type = PriceTypeFromCurrencyType(itemValue.Id);
  price.Value = FixedDecimal::FromInt(itemValue.Value);
  price.ValueString = std::to_string(itemValue.Value);
  return price;
}

PriceType ShopItemModel::PriceTypeFromCurrencyType(int16_t currencyType) {
  switch (static_cast<Enums::CurrencyItemType>(currencyType)) {
    case Enums::CurrencyItemType::Soft:
      return PriceType::Soft;
    case Enums::CurrencyItemType::Hard:
      return PriceType::Hard;
    case Enums::CurrencyItemType::Ad:
      return PriceType::Ad;
    default:
      throw platform::ArgumentOutOfRangeException("currencyType",
                                                  "No price kind for currency " + std::to_string(currencyType));
  }
}

ShopItemType ShopItemModel::ShopItemTypeFromPurchaseType(Enums::PurchaseTypeEnum kind) {
  switch (kind) {
    case Enums::PurchaseTypeEnum::Gems:
      return ShopItemType::Currencies;
    case Enums::PurchaseTypeEnum::Offer:
      return ShopItemType::Offers;
    default:
      return ShopItemType::None;
  }
}

// The price is left at its NoCurrency default. BoughtAt is tested only for presence; its time is
// not kept in the item.
OfferShopItemModel::OfferShopItemModel(int16_t id, const Grids::PurchaseGRSI& row,
                                       const ::Common::Protocol::Data::UserOfferDTO& offer) {
  Id = id;
  Payload = row.Resources();
  Name = row.Name();
  Description = row.Description();
  SpriteId = row.SpriteId();
  Category = ShopItemTypeFromPurchaseType(row.Type());
  PurchaseType = PurchaseType::Free;
  ExpiresAt = offer.ExpireAt.value_or(CustomDate::EndOfDay());
  if (offer.BoughtAt) SetIsPurchased(true);
  Discount = row.Discount();
  LoadPopupShown();
}

OfferShopItemModel::OfferShopItemModel(ShopItemKey key, ::Common::Protocol::Data::LureOfferDTO& offer) {
  Category = ShopItemType::Lures;
  Id = key.Index;
  PurchaseType = PurchaseType::Regular;
  // Must come before the payload and the config lookup, which both use the id: 0 becomes 1, 7
  // stays 7.
  offer.LureId = std::max<int16_t>(offer.LureId, 1);
  Payload = {ItemValue(Enums::ItemType::Lure, offer.LureId, offer.LureCount)};
  const auto& lure = Grids::LureGSI::Instance()->Get(ItemTypeItemId(Enums::ItemType::Lure, offer.LureId));
  // Without a lure row the name and description stay empty, and without a rarity row the price
  // stays NoCurrency; the offer is still built.
  if (lure) {
    Name = lure->Name();
    Description = lure->Description();
  }
  const auto& rarity = Grids::Shop::ShopLureOfferGSI::Instance()->Get(offer.Rarity);
  if (rarity) Price = PriceFromItemValue(rarity->Price()).value_or(ShopPriceModel{});
  ExpiresAt = CustomDate::EndOfDay();
  if (offer.BoughtAt) SetIsPurchased(true);
  LoadPopupShown();
}

bool OfferShopItemModel::CanBuyWithMoneyOrResources(const UserInventory& inventory) const {
  // Adds the enabled switch to the buy rule only; CanBuyResources is inherited unchanged and does
  // not look at it.
  return Enabled() && ShopItemModel::CanBuyWithMoneyOrResources(inventory);
}

std::string OfferShopItemModel::SaveKey() const { return fmt::format("{0}_{1}", SavePrefix, Id); }

void OfferShopItemModel::OnPopupShown() {
  // Set before saving, because SavePopupShown reads this field to choose between writing and
  // deleting the key.
  PopupShown = true;
  SavePopupShown();
}

void OfferShopItemModel::SavePopupShown() const {
  auto& preferences = platform::storage::PreferencesHolder::Current();
  // The key's presence is the stored flag: loading asks only whether it exists, so false is saved
  // by deleting it.
  if (PopupShown)
    preferences.SetString(SaveKey(), "");
  else
    preferences.DeleteKey(SaveKey());
  preferences.Save();
}

void OfferShopItemModel::LoadPopupShown() { PopupShown = platform::storage::PreferencesHolder::Current().HasKey(SaveKey()); }

void LogShopItemNotFound(int32_t id, ShopItemType category) {
  platform::engine::EngineLog::LogError(
      fmt::format("Could not find item with id {0} and category {1}. returning null!", id, Orvendal::EnumToString(category)));
}

void OffersModel::InsertRegularOfferShopItems(int32_t index, const std::vector<std::shared_ptr<OfferShopItemModel>>& items) {
  Insert(ShopItemType::Offers, index, items);
  RegularOfferShopItemsUpdated();
}

void OffersModel::InsertLureOfferShopItems(int32_t index, const std::vector<std::shared_ptr<OfferShopItemModel>>& items) {
  Insert(ShopItemType::Lures, index, items);
  LureOfferShopItemsUpdated();
}

void OffersModel::Insert(ShopItemType section, int32_t index, const std::vector<std::shared_ptr<OfferShopItemModel>>& items) {
  // Edits a copy, so a caller may pass ShopItems itself as the items; inserting a vector's own
  // range into itself is undefined.
  auto updated = ShopItems;
  const auto first = std::find_if(updated.begin(), updated.end(), [section](const auto& item) { return item->Category == section; });
  // With two offers followed by two lures, index 1 for Lures gives 2 + 1 = 3, between the lures;
  // index 2 gives 4, the end of the list.
  const int64_t position = first == updated.end() ? -1 : static_cast<int64_t>(first - updated.begin()) + index;
  // No item of the section yet, or a position before the start or past the end: appended.
  if (position < 0 || position > static_cast<int64_t>(updated.size()))
    updated.insert(updated.end(), items.begin(), items.end());
  else
    updated.insert(updated.begin() + position, items.begin(), items.end());
  ShopItems = std::move(updated);
}

}  // namespace game::player_state

/*
 * Answers questions about cards, lures, rods, boosters and chests by reading the shared storage
 * tables. A card row points at a lure or rod through its card type and item id, and
 * CardTypeConverter translates between the two type enums on the way. Lookups by something other
 * than the table key scan the rows and take the first match, while lookups by key go straight to
 * the row. Upgrade prices are fetched as a list first, and the price helpers then pick single
 * amounts out of it. The rod sprite list is the one result kept between calls.
 */
#include "game/services/balancing/game_balancing_provider.h"

// The facade's card, lure, rod, item, booster and chest accessors.
#include "platform/system/exceptions.h"
#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/rod_tables_1.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::services::balancing {

namespace Grids = ::Common::Storage::GridStorageItems;
using Enums::CardType;
using Enums::ChestTypeEnum;
using Enums::CurrencyItemType;
using Enums::ItemType;

// Lure and Rod are the only card types with an item type. Another value throws, so a new card type
// needs a case here and in AsCardType, its inverse.
Enums::ItemType CardTypeConverter::AsItemType(CardType cardType) {
  switch (cardType) {
    case CardType::Lure:
      return ItemType::Lure;
    case CardType::Rod:
      return ItemType::Rod;
    default:
      throw platform::ArgumentOutOfRangeException(
          "cardType", "Specified argument was out of the range of valid values. Actual value was " +
                          std::to_string(static_cast<int>(cardType)) + ".");
  }
}

// Throws for item types that have no card form, Currency and Boosters among them. Check the type
// first when it may be something else.
Enums::CardType CardTypeConverter::AsCardType(ItemType cardType) {
  switch (cardType) {
    case ItemType::Rod:
      return CardType::Rod;
    case ItemType::Lure:
      return CardType::Lure;
    default:
      throw platform::ArgumentOutOfRangeException("cardType");
  }
}

// Cards, lures, rods, items, boosters and chests.

int16_t GameBalancingProvider::GetCardIdByItemId(ItemType type, int16_t itemId) const {
  // The key holds the card's own id, while the row holds the id of the lure or rod it stands for.
  // The converter runs on each row visited, so a row of an unsupported card type met before the
  // match makes the whole lookup throw.
  for (const auto& [key, row] : Grids::CardGSI::Instance()->Values())
    if (CardTypeConverter::AsItemType(row->CardType()) == type && row->ItemId() == itemId) return key.ItemId;
  // No card stands for this item. Callers must test for -1 before using the result as a card id.
  return -1;
}

// The opposite direction of GetCardIdByItemId: takes a card's key and gives the lure or rod behind
// it.
ItemTypeItemId GameBalancingProvider::GetLureOrRodItemFromCardItem(const ItemTypeItemId& id) const {
  const auto& row = Grids::CardGSI::Instance()->Get(id);
  return ItemTypeItemId(CardTypeConverter::AsItemType(row->CardType()), row->ItemId());
}

// Takes the first card entry and does not add up several: a list with card entries of 10 and 5
// gives 10. The card's id is not compared, so the list is expected to belong to one item.
int32_t GameBalancingProvider::GetCardsNeededToUpgradeItem(const std::vector<ItemValue>& priceList) const {
  for (const auto& price : priceList)
    if (price.Type == ItemType::Card) return price.Value;
  // Zero means that the list asks for no cards, and it is also the answer for an empty list.
  return 0;
}

// Currency entries share one item type, so the id has to match too. With Hard at 5 and Soft at 200
// in the list, asking for Soft skips the first entry and returns 200; a currency not in the list
// gives 0.
int32_t GameBalancingProvider::GetCurrencyNeededToUpgradeItem(const std::vector<ItemValue>& priceList,
                                                              CurrencyItemType currencyType) const {
  for (const auto& price : priceList)
    if (price.Type == ItemType::Currency && price.Id == static_cast<int16_t>(currencyType)) return price.Value;
  return 0;
}

int32_t GameBalancingProvider::GetCardsNeededToUpgrade(const std::vector<ItemValue>& priceList) const {
  return GetCardsNeededToUpgradeItem(priceList);
}

int32_t GameBalancingProvider::GetHardCurrencyNeededToUpgrade(const std::vector<ItemValue>& priceList) const {
  return GetCurrencyNeededToUpgradeItem(priceList, CurrencyItemType::Hard);
}

int32_t GameBalancingProvider::GetSoftCurrencyNeededToUpgrade(const std::vector<ItemValue>& priceList) const {
  return GetCurrencyNeededToUpgradeItem(priceList, CurrencyItemType::Soft);
}

// Returns the lures behind the cards, not the card ids. Rows are filtered by card type before
// conversion, so the converter cannot throw here, and two cards for the same lure would give it
// twice.
std::vector<ItemTypeItemId> GameBalancingProvider::GetLureIds() const {
  std::vector<ItemTypeItemId> lures;
  for (const auto& [key, row] : Grids::CardGSI::Instance()->Values())
    if (row->CardType() == CardType::Lure) lures.emplace_back(CardTypeConverter::AsItemType(row->CardType()), row->ItemId());
  return lures;
}

// An empty optional means that the table has no row for this lure and level, for example a level
// past the last one. That differs from a row whose price list is empty.
std::optional<std::vector<ItemValue>> GameBalancingProvider::GetPriceNeededForLureToGetLevel(int16_t lureId, uint8_t level) const {
  std::shared_ptr<Grids::LureUpgradeGRSI> row;
  if (!Grids::LureUpgradeGSI::Instance()->TryGet(ItemLevel{lureId, level}, row)) return std::nullopt;
  return row->UpgradePrice();
}

// Returns full keys, lure id and level together, in the table's own order. An unknown lure gives
// an empty list.
std::vector<ItemLevel> GameBalancingProvider::GetLevelsForLure(int16_t lureId) const {
  std::vector<ItemLevel> levels;
  for (const auto& key : Grids::LureUpgradeGSI::Instance()->Keys())
    if (key.Id == lureId) levels.push_back(key);
  return levels;
}

// Built on the first call and then returned by reference, so later table changes do not show up in
// a list already built. The strings are sprite ids, not rod ids.
const std::vector<std::string>& GameBalancingProvider::GetRods() const {
  if (!_rodsCached) {
    std::vector<std::string> rods;
    for (const auto& [key, row] : Grids::RodGSI::Instance()->Values()) rods.push_back(row->SpriteId());
    // Stored only once the list is complete, so an exception during the loop leaves the cache
    // empty and the next call builds it again.
    _rodsCached = std::move(rods);
  }
  return *_rodsCached;
}

// Boosters and Currency are the two types served from tables. Other types give an empty list, not
// an error.
std::vector<ItemTypeItemId> GameBalancingProvider::GetItems(ItemType type) const {
  std::vector<ItemTypeItemId> items;
  if (type == ItemType::Boosters) {
    const auto& keys = Grids::BoosterGSI::Instance()->Keys();
    items.assign(keys.begin(), keys.end());
  } else if (type == ItemType::Currency) {
    const auto& keys = Grids::CurrencyItemGSI::Instance()->Keys();
    items.assign(keys.begin(), keys.end());
  }
  return items;
}

std::vector<ItemTypeItemId> GameBalancingProvider::GetItems(const std::vector<ItemType>& types) const {
  std::vector<ItemTypeItemId> items;
  for (const ItemType type : types) {
    const auto some = GetItems(type);
    // Keeps the order of the requested types and does not remove repeats: passing Currency twice
    // lists the currencies twice.
    items.insert(items.end(), some.begin(), some.end());
  }
  return items;
}

float GameBalancingProvider::GetBoosterEffectValue(int16_t boosterId) const {
  return Grids::BoosterGSI::Instance()->Get(ItemTypeItemId(ItemType::Boosters, boosterId))->EffectValue();
}

// Turns a multiplier into a percentage change: 1.25 gives 25, 1 gives 0 and 0.8 gives -20.
float GameBalancingProvider::GetCalculatedBoosterEffectValue(int16_t boosterId) const {
  return GetBoosterEffectValue(boosterId) * 100 - 100;
}

std::string GameBalancingProvider::GetBoosterName(int16_t boosterId) const {
  return Grids::BoosterGSI::Instance()->Get(ItemTypeItemId(ItemType::Boosters, boosterId))->Name();
}

// Type, rarity and location must all match. The result is null when no row does, so check it
// before use.
std::shared_ptr<ChestRow> GameBalancingProvider::GetChest(ChestTypeEnum type, Enums::ItemRarity rarity, int32_t LocationId) const {
  for (const auto& [key, row] : Grids::Chest::ChestGSI::Instance()->Values())
    if (row->Type() == type && row->Rarity() == rarity && row->LocationId() == LocationId) return row;
  return nullptr;
}

// Rarity is ignored here, unlike in GetChest: the first Location chest of the area wins, in table
// order.
std::shared_ptr<ChestRow> GameBalancingProvider::GetAreaRewardChest(int32_t Areaid) const {
  for (const auto& [key, row] : Grids::Chest::ChestGSI::Instance()->Values())
    if (row->Type() == ChestTypeEnum::Location && row->LocationId() == Areaid) return row;
  return nullptr;
}

std::shared_ptr<ChestRow> GameBalancingProvider::GetChest(const ItemTypeItemId& itemTypeItemId) const {
  return Grids::Chest::ChestGSI::Instance()->Get(itemTypeItemId);
}

// Passes on the null case of GetAreaRewardChest as an empty optional, and otherwise copies out
// just the sprite id.
std::optional<player_state::AreaRewardChest> GameBalancingProvider::GetAreaRewardChestDescription(int32_t areaId) const {
  const auto chest = GetAreaRewardChest(areaId);
  if (!chest) return std::nullopt;
  return player_state::AreaRewardChest{chest->SpriteId()};
}

}  // namespace game::services::balancing

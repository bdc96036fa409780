#include "game/services/dynamic_assets/sprite_providers.h"

#include "platform/async/when_all.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::services::dynamic_assets {

namespace Grids = ::Common::Storage::GridStorageItems;
namespace Enums = ::Common::Base::Types::Enums;
using Enums::ItemType;

namespace {

constexpr const char* Currencies = "Sprites/Currencies";
constexpr const char* CurrenciesSmall = "Sprites/CurrenciesSmall";
constexpr const char* Boosters = "Sprites/Boosters";
constexpr const char* BoostersSmall = "Sprites/BoostersSmall";
constexpr const char* BoostersGrey = "Sprites/BoostersGrey";
constexpr const char* Chests = "Sprites/Chests";
constexpr const char* ChestsSmall = "Sprites/ChestsSmall";
constexpr const char* ChestsWithReflections = "Sprites/ChestsWithReflections";
constexpr const char* ChestsReflections = "Sprites/ChestsReflections";
constexpr const char* RodPartsBig = "Sprites/RodPartsBig";
constexpr const char* ShopOffers = "Sprites/ShopOffers";
constexpr const char* ShopPacks = "Sprites/ShopPacks";
constexpr const char* QuestEventsIcons = "Sprites/QuestEventsIcons";
constexpr const char* QuestEventsProgressBars = "Sprites/QuestEventsProgressBars";
constexpr const char* Areas = "Areas";

AssetIdentifier One(std::string asset, const char* repository) { return AssetIdentifier(std::move(asset), {repository}); }
AssetIdentifier FromLoadData(const BaseSpriteLoadData& data) { return AssetIdentifier(data.Sprite(), {data.Atlas()}); }

[[noreturn]] void ThrowNotSupported(const std::string& kind, int32_t id) {
  throw platform::InvalidOperationException("Can not produce reward sprite for item " + kind + " " + std::to_string(id));
}
[[noreturn]] void ThrowNotSupported(ItemType type, int32_t id) { ThrowNotSupported(Enums::ToString(type), id); }

// A currency id's name; empty for an id that names no currency, which the
// search then fails to find.
std::string CurrencyName(int32_t id) {
  if (id < 0 || id > 255) return {};
  return std::string(Orvendal::EnumName(static_cast<Enums::CurrencyItemType>(id)).value_or(""));
}

// The row of a table's dictionary of all rows; KeyNotFoundException without one.
template <class Map, class Key>
const auto& RowOf(const Map& rows, const Key& key) {
  const auto* row = rows.Find(key);
  if (!row || !*row) throw platform::KeyNotFoundException();
  return *row;
}

// The identifiers every item picture shares, one atlas each.
struct ItemIdentifiers {
  const ItemPictureSources& sources;

  static AssetIdentifier Currency(int16_t id) { return One(CurrencyName(id), Currencies); }
  AssetIdentifier Rod(int16_t rodId) const {
    return FromLoadData(sources.RodCards->GetData(sources.Items->GetRodSpritePath(rodId)));
  }
  AssetIdentifier Lure(int16_t cardId) const {
    const auto row = Grids::CardGSI::Instance()->Get(ItemTypeItemId(ItemType::Card, cardId));
    const auto cardType = row ? row->CardType() : Enums::CardType::None;
    const int16_t itemId = row ? row->ItemId() : 0;
    if (cardType == Enums::CardType::Lure)
      return FromLoadData(sources.LureCards->GetData(sources.Items->GetFishLocation(itemId), itemId, true));
    if (cardType == Enums::CardType::Rod) return Rod(itemId);
    throw platform::ArgumentOutOfRangeException();
  }
  // KeyNotFoundException for a chest without a row.
  static AssetIdentifier Chest(const ItemTypeItemId& item) {
    return One(RowOf(Grids::Chest::ChestGSI::Instance()->Values(), item)->SpriteId(), ChestsWithReflections);
  }
  // A booster without a row reads the table's default row.
  static std::string BoosterSpriteId(int16_t id) {
    const auto row = Grids::BoosterGSI::Instance()->Get(ItemTypeItemId(ItemType::Boosters, id));
    return row ? row->SpriteId() : std::string();
  }
  static AssetIdentifier Booster(int16_t id) { return One(BoosterSpriteId(id), Boosters); }
  // KeyNotFoundException for an area without a row.
  static AssetIdentifier Location(int16_t areaId) {
    return One(RowOf(Grids::Location::LocationGSI::Instance()->Values(), areaId)->SpriteId(), Areas);
  }

  AssetIdentifier ForItem(const ItemTypeItemId& item) const {
    switch (item.ItemType) {
      case ItemType::Currency: return Currency(item.ItemId);
      case ItemType::Rod: return Rod(item.ItemId);
      case ItemType::Lure: return Lure(item.ItemId);
      case ItemType::Chests: return Chest(item);
      case ItemType::Boosters: return Booster(item.ItemId);
      default: ThrowNotSupported(item.ItemType, item.ItemId);
    }
  }

  AssetIdentifier ForRewards(const std::vector<ItemValue>& items) const {
    if (items.empty()) throw platform::InvalidOperationException("No items provided");
    const auto& first = items.front();
    if (items.size() >= 2 && first.Type == ItemType::Boosters) return One(sources.Items->BoosterPackName, ShopPacks);
    if (first.Value >= 2) {
      switch (first.Type) {
        case ItemType::Boosters: return Booster(first.Id);
        case ItemType::Lure: return Lure(first.Id);
        case ItemType::Currency: return Currency(first.Id);
        default: ThrowNotSupported(first.Type, first.Id);
      }
    }
    switch (first.Type) {
      case ItemType::Currency: return Currency(first.Id);
      case ItemType::Lure: return Lure(first.Id);
      case ItemType::Chests: return Chest(ItemTypeItemId(first.Type, first.Id));
      case ItemType::Boosters: return Booster(first.Id);
      case ItemType::LocationReward: return Location(first.Id);
      default: ThrowNotSupported(first.Type, first.Id);
    }
  }
};

// Computes the identifier inside the task, then searches for it.
template <class F>
Task<SpritePtr> Request(std::shared_ptr<SpriteLoader> loader, F identifierOf) {
  co_return co_await SearchSprite(std::move(loader), identifierOf());
}

}  // namespace

Task<SpritePtr> SearchSprite(std::shared_ptr<SpriteLoader> loader, AssetIdentifier identifier, std::string* foundIn) {
  return SearchByIdentifier<LowercaseSpriteAtlasRepository, Sprite>(std::move(loader), std::move(identifier), foundIn);
}

Task<SpritePtr> AtlasSpriteProvider::GetAssetAsync(AssetIdentifier key) {
  return SearchSprite(_lowercaseSpriteAtlasRepositoryLoader, std::move(key));
}

Task<> AtlasSpriteProvider::PreloadAsync(std::vector<AssetIdentifier> keys) {
  std::vector<Task<>> preloads;
  for (auto& key : keys) preloads.push_back(PreloadRepositoriesInTurn(_lowercaseSpriteAtlasRepositoryLoader, std::move(key.Repositories)));
  co_await platform::async::WhenAll(std::move(preloads));
}

Task<SpritePtr> BoosterSpriteProvider::GetAssetAsync(BoosterSpriteKey key) {
  return Request(_lowercaseSpriteAtlasRepositoryLoader, [key] {
    static constexpr const char* atlases[] = {Boosters, BoostersSmall, BoostersGrey};
    const auto variant = static_cast<int32_t>(key.second);
    if (variant < 0 || variant > 2) throw platform::ArgumentOutOfRangeException();
    return One(std::string(Orvendal::EnumName(key.first).value_or("")), atlases[variant]);
  });
}

std::vector<std::string> BoosterSpriteProvider::PreloadList() const { return {Boosters, BoostersSmall, BoostersGrey}; }

Task<SpritePtr> ChestSpriteProvider::GetAssetAsync(ChestSpriteKey key) {
  return Request(_lowercaseSpriteAtlasRepositoryLoader, [key] {
    static constexpr const char* atlases[] = {Chests, ChestsSmall, ChestsWithReflections, ChestsReflections};
    const auto variation = static_cast<int32_t>(key.second);
    if (variation < 0 || variation > 3) throw platform::ArgumentOutOfRangeException();
    return One(key.first.SpriteId, atlases[variation]);
  });
}

Task<SpritePtr> ChestSpriteProvider::GetAssetAsync(const Grids::Chest::ChestGRSI& row, ChestVariation variation) {
  return GetAssetAsync(ChestSpriteKey{player_state::ChestDescription{-1, row.SpriteId()}, variation});
}

Task<SpritePtr> ChestSpriteProvider::GetAssetAsync(const player_state::ChestData& chest, ChestVariation variation) {
  return GetAssetAsync(
      ChestSpriteKey{player_state::ChestDescription{chest.StorageId, chest.SpriteId.value_or("")}, variation});
}

std::vector<std::string> ChestSpriteProvider::PreloadList() const {
  return {Chests, ChestsSmall, ChestsWithReflections, ChestsReflections};
}

Task<SpritePtr> ItemSpriteProvider::GetAssetAsync(ItemTypeItemId key) {
  return Request(_lowercaseSpriteAtlasRepositoryLoader, [this, key] { return ItemIdentifiers{_sources}.ForItem(key); });
}

namespace {
std::vector<std::string> ItemAtlases() { return {Currencies, Boosters, RodPartsBig, ChestsWithReflections, ShopOffers, ShopPacks}; }
}  // namespace

std::vector<std::string> ItemSpriteProvider::PreloadList() const { return ItemAtlases(); }

Task<std::shared_ptr<SpriteWithLayout>> ItemSpriteLayoutDefinitionProvider::GetAssetAsync(LayoutSpriteKey key) {
  auto pack = co_await _layoutDefinitionsPackRepositoryLoader->LoadRepositoryAsync(key.first);
  auto identifier = ItemIdentifiers{_sources}.ForItem(key.second);
  std::string foundIn;
  auto sprite = co_await SearchSprite(_lowercaseSpriteAtlasRepositoryLoader, std::move(identifier), &foundIn);
  auto layout = co_await pack->GetAssetAsync(foundIn);
  co_return std::make_shared<SpriteWithLayout>(std::move(sprite), *layout);
}

Task<> ItemSpriteLayoutDefinitionProvider::PreloadAsync(std::vector<LayoutSpriteKey>) {
  return PreloadRepositoriesInTurn(_lowercaseSpriteAtlasRepositoryLoader, ItemAtlases());
}

Task<SpritePtr> MultipleItemSpriteProvider::GetAssetAsync(std::vector<ItemValue> key) {
  return Request(_lowercaseSpriteAtlasRepositoryLoader,
                 [this, key = std::move(key)] { return ItemIdentifiers{_sources}.ForRewards(key); });
}

std::vector<std::string> MultipleItemSpriteProvider::PreloadList() const {
  return {Currencies, Boosters, ChestsWithReflections, ShopOffers, ShopPacks, Areas};
}

Task<SpritePtr> ShopItemSpriteProvider::GetAssetAsync(ShopItemKey key) {
  return Request(_lowercaseSpriteAtlasRepositoryLoader, [key = std::move(key)] {
    switch (key->Category) {
      case player_state::ShopItemType::Boosters:
      case player_state::ShopItemType::Packs:
      case player_state::ShopItemType::Currencies:
      case player_state::ShopItemType::Offers:
      case player_state::ShopItemType::Lures:
        return AssetIdentifier(key->SpriteId, {ShopPacks, ShopOffers, ChestsWithReflections});
      default: ThrowNotSupported(Enums::ToString(key->Category), key->Id);
    }
  });
}

std::vector<std::string> ShopItemSpriteProvider::PreloadList() const { return {ChestsWithReflections, ShopOffers, ShopPacks}; }

Task<SpritePtr> SimpleCardSpriteProvider::GetAssetAsync(player_state::SimpleCardData key) {
  return Request(_lowercaseSpriteAtlasRepositoryLoader, [key] {
    using player_state::SimpleCardType;
    switch (key.CardType) {
      case SimpleCardType::HardCurrency:
      case SimpleCardType::SoftCurrency: return ItemIdentifiers::Currency(static_cast<int16_t>(key.CardId));
      case SimpleCardType::Booster: return ItemIdentifiers::Booster(static_cast<int16_t>(key.CardId));
      case SimpleCardType::RodPart:
        return One(player_state::CardDataUtils::ToRodPartStringId(player_state::CardDataUtils::DecodeRodPart(key.CardId).ItemType),
                   RodPartsBig);
      case SimpleCardType::Unknown: ThrowNotSupported("Unknown", key.CardId);
    }
    throw platform::ArgumentOutOfRangeException();
  });
}

std::vector<std::string> SimpleCardSpriteProvider::PreloadList() const { return {CurrenciesSmall, BoostersSmall}; }

Task<SpritePtr> RodSpriteProvider::GetAssetAsync(ItemTypeItemId key) {
  return Request(_lowercaseSpriteAtlasRepositoryLoader, [this, key] {
    if (key.ItemType != ItemType::Rod) ThrowNotSupported(key.ItemType, key.ItemId);
    return ItemIdentifiers{_sources}.Rod(key.ItemId);
  });
}

Task<SpritePtr> QuestEventsSpriteProvider::GetAssetAsync(QuestEventSpriteKey key) {
  return Request(_lowercaseSpriteAtlasRepositoryLoader, [key = std::move(key)] {
    switch (key.first) {
      case QuestEventIconCategory::EventIcon: return One(key.second, QuestEventsIcons);
      case QuestEventIconCategory::ProgressBarType: return One(key.second, QuestEventsProgressBars);
    }
    throw platform::ArgumentOutOfRangeException();
  });
}

std::vector<std::string> QuestEventsSpriteProvider::PreloadList() const { return {QuestEventsIcons, QuestEventsProgressBars}; }

Task<SpritePtr> StarProgressSpriteProvider::GetAssetAsync(ItemTypeItemId key) {
  return Request(_lowercaseSpriteAtlasRepositoryLoader, [key] {
    switch (key.ItemType) {
      case ItemType::Currency: return ItemIdentifiers::Currency(key.ItemId);
      case ItemType::Chests: return ItemIdentifiers::Chest(key);
      case ItemType::Boosters: return ItemIdentifiers::Booster(key.ItemId);
      case ItemType::LocationReward: return ItemIdentifiers::Location(key.ItemId);
      default: ThrowNotSupported(key.ItemType, key.ItemId);
    }
  });
}

Task<SpritePtr> StarProgressSpriteProvider::GetAssetAsync(ItemTypeItemId key, platform::async::CancellationToken token) {
  auto sprite = co_await GetAssetAsync(key);
  token.ThrowIfCancellationRequested();
  co_return sprite;
}

std::vector<std::string> StarProgressSpriteProvider::PreloadList() const {
  return {Currencies, Boosters, ChestsWithReflections, Areas};
}

}  // namespace game::services::dynamic_assets

#pragma once
// What a chest may hold, summed up from its reward slots in the balance: the
// least numbers of lure cards, rod parts (per part kind) and rods it gives,
// the ranges of soft and hard currency, the cards it is sure to give grouped
// by rarity, and its boosters. The client computes it only to show it; the
// server decides what a chest really holds when it opens.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/player_state/cards/cards_settings_accessor.h"
#include "game/services/dynamic_assets/chest_info_sprite_key.h"
#include "libs/game_utils/range.h"
#include "platform/di/dependencies.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/structs/item_keys.h"

namespace Common::Storage::GridStorageItems::Chest {
class ChestRewardsGRSI;
}

namespace game::ui {

using ChestInfoIconType = services::dynamic_assets::ChestInfoIconType;

// One line of a summary; the default line is all zero.
struct ChestItemData {
  using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
  using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

  ChestInfoIconType IconType = ChestInfoIconType::None;
  Quellbay::Utils::IntRange Amount{};
  ItemRarity Rarity = ItemRarity::None;
  ItemTypeItemId ItemType{};

  ChestItemData() = default;
  ChestItemData(ChestInfoIconType iconType, Quellbay::Utils::IntRange amount, ItemRarity rarity, ItemTypeItemId itemType)
      : IconType(iconType), Amount(amount), Rarity(rarity), ItemType(itemType) {}
  bool operator==(const ChestItemData&) const = default;
};

class ChestContentModel {
 public:
  // The empty summary: default lines, no lists.
  ChestContentModel() = default;
  ChestContentModel(ChestItemData totalCards, std::vector<ChestItemData> totalRodParts, ChestItemData totalRods,
                    ChestItemData softCurrency, ChestItemData hardCurrency, std::vector<ChestItemData> cards,
                    std::vector<ChestItemData> boosters)
      : _totalCards(totalCards),
        _totalRodParts(std::move(totalRodParts)),
        _totalRods(totalRods),
        _softCurrency(softCurrency),
        _hardCurrency(hardCurrency),
        _cards(std::move(cards)),
        _boosters(std::move(boosters)) {}

  const ChestItemData& TotalCards() const { return _totalCards; }
  const std::vector<ChestItemData>& TotalRodParts() const { return _totalRodParts; }
  const ChestItemData& TotalRods() const { return _totalRods; }
  const ChestItemData& SoftCurrency() const { return _softCurrency; }
  const ChestItemData& HardCurrency() const { return _hardCurrency; }
  // The guaranteed cards: lures, then rods, then rod parts, each by rarity.
  const std::vector<ChestItemData>& Cards() const { return _cards; }
  const std::vector<ChestItemData>& Boosters() const { return _boosters; }
  bool operator==(const ChestContentModel&) const = default;

 private:
  ChestItemData _totalCards;
  std::vector<ChestItemData> _totalRodParts;
  ChestItemData _totalRods;
  ChestItemData _softCurrency;
  ChestItemData _hardCurrency;
  std::vector<ChestItemData> _cards;
  std::vector<ChestItemData> _boosters;
};

// Reads the chest rewards table afresh on every call and keeps nothing.
class ChestContentModelFactory {
 public:
  using Row = std::shared_ptr<const ::Common::Storage::GridStorageItems::Chest::ChestRewardsGRSI>;
  // The rows of one reward slot, alternatives of each other, in table order.
  using Slot = std::vector<Row>;
  using Slots = std::vector<Slot>;

  using Dependencies = platform::di::Deps<player_state::ICardsSettingsAccessor>;
  explicit ChestContentModelFactory(std::shared_ptr<player_state::ICardsSettingsAccessor> cardsSettings);
  virtual ~ChestContentModelFactory() = default;

  // A chest without rows gives the all-zero summary; id 0 is a warning.
  virtual ChestContentModel Create(int chestId);

  // The chest's rows grouped by slot index, slots in order of first appearance.
  static Slots GetAllRewards(int chestId);
  static ChestItemData GetTotalCards(const Slots& slots);
  static std::vector<ChestItemData> GetTotalRodParts(const Slots& slots);
  static ChestItemData GetTotalRods(const Slots& slots);
  static ChestItemData GetSoftCurrency(const Slots& slots);
  static ChestItemData GetHardCurrency(const Slots& slots);
  std::vector<ChestItemData> GetGuaranteedCards(const Slots& slots) const;
  std::vector<ChestItemData> GetLureCards(const Slots& slots) const;
  std::vector<ChestItemData> GetRodCards(const Slots& slots) const;
  std::vector<ChestItemData> GetRodParts(const Slots& slots) const;
  static std::vector<ChestItemData> GetBoosters(const Slots& slots);

 private:
  std::shared_ptr<player_state::ICardsSettingsAccessor> _cardsSettings;
};

}  // namespace game::ui

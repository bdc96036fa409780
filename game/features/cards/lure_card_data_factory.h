#pragma once
// Builds the record of one lure from the balance tables, the localisation
// and the inventory, and refreshes a record after the inventory changed.
// Every value is computed on each build; only the highest lure level of the
// upgrade table is cached. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/player_state/cards/lure_card_data.h"
#include "platform/di/dependencies.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {
class UserInventory;
class ItemConsts;
}  // namespace game::player_state
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace Common::Storage::GridStorageItems {
class LureUpgradeGRSI;
}

namespace game::features::cards {

using player_state::LureCardData;
using player_state::LureCardPtr;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

template <class T>
class AbstractCardDataFactory {
 public:
  static constexpr float RoundWeightTo = 1;
  static constexpr float RoundPointsTo = 10;

  AbstractCardDataFactory(std::shared_ptr<player_state::UserInventory> userInventory,
                          std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
                          std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                          std::shared_ptr<player_state::ItemConsts> itemConsts)
      : _userInventory(std::move(userInventory)),
        _gameBalancingProvider(std::move(gameBalancingProvider)),
        _localisationDataProvider(std::move(localisationDataProvider)),
        _itemConsts(std::move(itemConsts)) {}
  virtual ~AbstractCardDataFactory() = default;

  virtual std::shared_ptr<const T> SetupCard(int16_t itemId) = 0;

 protected:
  const std::shared_ptr<player_state::UserInventory> _userInventory;
  const std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;
  const std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  const std::shared_ptr<player_state::ItemConsts> _itemConsts;
};

// Nearest multiple of `nearest`, exact halves to the even neighbour, in single
// precision; a step within 0.1 of 1 rounds to a whole number, a step of 0 or
// less leaves the value as it is.
float RoundToNearest(float value, float nearest);
// The experience item (Personal, 2), whatever the amount.
bool IsAreaPointReward(const ItemValue& reward);

class LureCardDataFactory : public AbstractCardDataFactory<LureCardData> {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory, services::balancing::GameBalancingProvider,
                                          services::localisation::LocalisationDataProvider, player_state::ItemConsts>;
  using AbstractCardDataFactory::AbstractCardDataFactory;

  LureCardPtr SetupCard(int16_t itemId) override;
  // A copy with every inventory-dependent field recomputed; the tags and
  // texts are the given card's, so an unchanged state comes out equal.
  LureCardPtr ActualizeCardData(const LureCardData& card);
  // The highest level among all keys of the lure upgrade table, read once.
  int32_t MaxCardLevel();
  // How many further levels the owned cards and currencies buy one after another.
  int32_t GetAvailableLevelsCount(int16_t itemId, int16_t cardId, int32_t intLevel);

  struct Localisation {
    std::string ItemName, Description, Location, Rarity, Level;
    player_state::ItemRarity RarityEnum{};
    player_state::TagList Tags;
  };
  Localisation GetLureLocalisation(int16_t itemId, int32_t level) const;
  player_state::LureUpgradeInfo SetupPriceAndUpgrades(int16_t itemId, int16_t cardId, int32_t level);
  player_state::LureStatsRange GetStatsRange(int16_t itemId, int32_t level);
  player_state::LureHighScoresInfo GetHighScores(int16_t itemId) const;
  player_state::LureFishingZoneInfo GetFishingZone(int16_t itemId, int32_t level);
  std::shared_ptr<const ::Common::Storage::GridStorageItems::LureUpgradeGRSI> GetLureUpgrade(int16_t itemId, uint8_t level);
  std::pair<float, float> GetPercent(int32_t level);

 private:
  bool IsEquipped(int16_t itemId, int32_t level) const;

  std::optional<int32_t> _maxCardLevel;
};

}  // namespace game::features::cards

#pragma once
// The balancing facade as the player state reads it. The facade sits above
// this module and implements these readers; the player state never includes
// it. Result types are the facade's own.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/player_state/fish_config.h"
#include "game/player_state/fishing_configs.h"
#include "game/player_state/rod_config.h"
#include "libs/serializer/collection_types.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {

using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

// The fish and rod configurations, as their families give them.
using FishConfigPtr = std::shared_ptr<const IFishConfig>;
using RodConfigPtr = std::shared_ptr<const IRodConfig>;
using FishConfigs = Orvendal::Types::Dictionary<ItemTypeItemId, FishConfigPtr>;
using RodConfigs = Orvendal::Types::Dictionary<ItemTypeItemId, RodConfigPtr>;
// Area id to the area's sprite id.
using AreaSprites = Orvendal::Types::Dictionary<int32_t, std::string>;

// The area's reward chest (the first chest row of kind Location of the area),
// as the area rewards show it.
struct AreaRewardChest {
  std::string SpriteId;
};

class IGameBalancingProvider {
 public:
  virtual ~IGameBalancingProvider() = default;
  // A fish missing from its table reads the table's default row.
  virtual FishConfigPtr GetFishBalancing(int16_t fishId) const = 0;
  // Keyed by the fish's identity, in fish-table order; a new map each call.
  virtual FishConfigs GetAllFishes() const = 0;
  virtual RodConfigPtr GetRodBalancing(int32_t rodId) const = 0;
  // Keyed by the rod's identity, in rod-table order; a new map each call.
  virtual RodConfigs GetAllRods() const = 0;
  // Every area, implemented or not; built once and the same map afterwards.
  virtual const AreaSprites& GetAllAreas() const = 0;
  // None when the area has no chest of kind Location.
  virtual std::optional<AreaRewardChest> GetAreaRewardChestDescription(int32_t areaId) const = 0;
  virtual int32_t GetStarsNeededToUnlockArea(int32_t areaId) const = 0;
};

// The tuning values the round, duel, tutorial and claim state read.
class IGameRulesBalancing {
 public:
  virtual ~IGameRulesBalancing() = default;
  virtual bool PowerMoveEnabled() const = 0;
  virtual float FishHPCoefficient() const = 0;
  virtual double CalculateComboCoefficient(int32_t comboBonus, int32_t rodId) const = 0;
  // Seconds.
  virtual int32_t GetDuelDuration(::Common::Base::Types::Enums::DuelType duelType) const = 0;
  virtual int16_t TutorialOfferId() const = 0;
  // The lure or rod a card stands for.
  virtual ItemTypeItemId GetLureOrRodItemFromCardItem(const ItemTypeItemId& cardItem) const = 0;
};

class IFishingResultBalancingProvider {
 public:
  virtual ~IFishingResultBalancingProvider() = default;
  virtual FishingResultStats CalculateFishingResultStats(int16_t fishId, double points, double comboCoef,
                                                         std::optional<double> lurePercent, int16_t locationId) const = 0;
  virtual int32_t CalculateFishWeight(double points, int16_t fishId, int16_t locationId,
                                      std::optional<double> lurePercent) const = 0;
};

}  // namespace game::player_state

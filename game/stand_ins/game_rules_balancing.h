#pragma once
// The tuning values the round, duel, tutorial and claim state read from the
// balancing facade, until the balancing subsystem provides them; it replaces
// this interface with its own provider. The fake holds plain fields.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/stand_ins/fishing_configs.h"
#include "libs/serializer/collection_types.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/structs/item_keys.h"

namespace game::stand_ins {

using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

class IGameRulesBalancing {
 public:
  virtual ~IGameRulesBalancing() = default;
  virtual bool PowerMoveEnabled() const = 0;
  virtual float FishHPCoefficient() const = 0;
  virtual double CalculateComboCoefficient(int32_t comboBonus, int32_t rodId) const = 0;
  virtual int32_t GetDuelDuration(::Common::Base::Types::Enums::DuelType duelType) const = 0;
  virtual int32_t TutorialOfferId() const = 0;
  // The lure or rod a card stands for.
  virtual ItemTypeItemId GetLureOrRodItemFromCardItem(const ItemTypeItemId& cardItem) const = 0;
};

class FakeGameRulesBalancing final : public IGameRulesBalancing {
 public:
  bool PowerMoveEnabled() const override { return powerMoveEnabled; }
  float FishHPCoefficient() const override { return fishHPCoefficient; }
  double CalculateComboCoefficient(int32_t comboBonus, int32_t) const override { return 1.0 + 0.1 * comboBonus; }
  int32_t GetDuelDuration(::Common::Base::Types::Enums::DuelType duelType) const override {
    const int32_t* seconds = duelDurations.Find(duelType);
    return seconds ? *seconds : 0;
  }
  int32_t TutorialOfferId() const override { return tutorialOfferId; }
  // A card without an entry stands for nothing (kind None).
  ItemTypeItemId GetLureOrRodItemFromCardItem(const ItemTypeItemId& cardItem) const override {
    const ItemTypeItemId* item = cardItems.Find(cardItem.ItemId);
    return item ? *item : ItemTypeItemId{};
  }

  bool powerMoveEnabled = true;
  float fishHPCoefficient = 1;
  Orvendal::Types::Dictionary<::Common::Base::Types::Enums::DuelType, int32_t> duelDurations;
  int32_t tutorialOfferId = 0;
  // Card id to the item it stands for.
  Orvendal::Types::Dictionary<int16_t, ItemTypeItemId> cardItems;
};

// The weight of a landed fish, computed by the fishing-result balancing; the
// fake answers from a function the test sets (0 without one).
class IFishingResultBalancingProvider {
 public:
  virtual ~IFishingResultBalancingProvider() = default;
  virtual int32_t CalculateFishWeight(double points, int16_t fishId, int16_t locationId,
                                      std::optional<double> lurePercent) const = 0;
};

class FakeFishingResultBalancingProvider final : public IFishingResultBalancingProvider {
 public:
  int32_t CalculateFishWeight(double points, int16_t fishId, int16_t locationId,
                              std::optional<double> lurePercent) const override {
    return weight ? weight(points, fishId, locationId, lurePercent) : 0;
  }
  std::function<int32_t(double, int16_t, int16_t, std::optional<double>)> weight;
};

}  // namespace game::stand_ins

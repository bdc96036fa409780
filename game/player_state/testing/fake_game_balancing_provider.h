#pragma once
// The balancing facade as the player state reads it, with rows held in
// memory: filled by hand or from a JSON fixture. The JSON form:
//   {"fishes": [{"id": 1, "location": 2}], "rods": [{"id": 1, "locations": [3], "sprite": "r1"}],
//    "areas": [{"id": 1, "sprite": "a1", "stars": 0, "chest": "c1"}]}
// An area without "chest" has no reward chest.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/player_state/game_balancing_provider.h"

namespace game::player_state::testing {

class FakeGameBalancingProvider final : public IGameBalancingProvider {
 public:
  static std::shared_ptr<FakeGameBalancingProvider> FromJsonFile(const std::string& path);

  // A fish or rod the fake does not hold is null.
  FishConfigPtr GetFishBalancing(int16_t fishId) const override;
  FishConfigs GetAllFishes() const override { return fishes; }
  RodConfigPtr GetRodBalancing(int32_t rodId) const override;
  RodConfigs GetAllRods() const override { return rods; }
  const AreaSprites& GetAllAreas() const override { return areas; }
  std::optional<AreaRewardChest> GetAreaRewardChestDescription(int32_t areaId) const override;
  int32_t GetStarsNeededToUnlockArea(int32_t areaId) const override;

  void AddFish(int16_t id, int16_t locationId);
  void AddRod(int16_t id, std::vector<int16_t> locations, std::string sprite);

  FishConfigs fishes;
  RodConfigs rods;
  AreaSprites areas;
  Orvendal::Types::Dictionary<int32_t, AreaRewardChest> chests;
  Orvendal::Types::Dictionary<int32_t, int32_t> starsToUnlock;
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
  int16_t TutorialOfferId() const override { return tutorialOfferId; }
  // A card without an entry stands for nothing (kind None).
  ItemTypeItemId GetLureOrRodItemFromCardItem(const ItemTypeItemId& cardItem) const override {
    const ItemTypeItemId* item = cardItems.Find(cardItem.ItemId);
    return item ? *item : ItemTypeItemId{};
  }

  bool powerMoveEnabled = true;
  float fishHPCoefficient = 1;
  Orvendal::Types::Dictionary<::Common::Base::Types::Enums::DuelType, int32_t> duelDurations;
  int16_t tutorialOfferId = 0;
  // Card id to the item it stands for.
  Orvendal::Types::Dictionary<int16_t, ItemTypeItemId> cardItems;
};

// Answers the weight from a function the test sets (0 without one).
class FakeFishingResultBalancingProvider final : public IFishingResultBalancingProvider {
 public:
  std::shared_ptr<const FishingResultStats> CalculateFishingResultStats(int16_t, double, double, std::optional<double>,
                                                                        int16_t) const override {
    return nullptr;
  }
  int32_t CalculateFishWeight(double points, int16_t fishId, int16_t locationId,
                              std::optional<double> lurePercent) const override {
    return weight ? weight(points, fishId, locationId, lurePercent) : 0;
  }
  std::function<int32_t(double, int16_t, int16_t, std::optional<double>)> weight;
};

}  // namespace game::player_state::testing

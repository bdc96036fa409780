/*
 * Stands in for the game's balance tables, rules and fishing-result maths, so that player-state
 * code can run on rows a test chooses. A provider starts empty or from FromJsonFile, and rows can
 * still be added or changed afterwards because its tables are public and its getters read them at
 * call time. The fish and rod classes carry just the values given to their constructors and answer
 * the rest with zeros and empties. The two other fakes work the same way: a test sets public
 * fields, and the const overrides read them back, with a fallback where an entry or function is
 * absent.
 */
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
#include <utility>
#include <vector>

#include "game/player_state/game_balancing_provider.h"

namespace game::player_state::testing {

// A fish of a home area and picture; every other value is 0 or empty.
class FakeFishConfig final : public IFishConfig {
 public:
  // The location is required, while the sprite may be left out and is then the empty string. Both
  // are fixed at construction, since the class has no setters.
  explicit FakeFishConfig(int16_t locationId, std::string sprite = {}) : _locationId(locationId), _sprite(std::move(sprite)) {}
  std::string Name() const override { return {}; }
  std::string Description() const override { return {}; }
  TranslatedTexts NameTranslate() const override { return {}; }
  TranslatedTexts DescriptionTranslate() const override { return {}; }
  int32_t MinWeight() const override { return 0; }
  int32_t MaxWeight() const override { return 0; }
  int32_t MinHP() const override { return 0; }
  int32_t MaxHP() const override { return 0; }
  ItemRarity Rarity() const override { return ItemRarity::None; }
  int16_t LocationId() const override { return _locationId; }
  uint8_t Probability() const override { return 0; }
  float AggressivenessChance() const override { return 0; }
  std::vector<ItemValue> Rewards() const override { return {}; }
  std::vector<int16_t> Tags() const override { return {}; }
  float RestingSpeedDecreasingMin() const override { return 0; }
  float RestingSpeedDecreasingMax() const override { return 0; }
  float TensionPowerToForceResting() const override { return 0; }
  float PassiveFishRestingTimeMin() const override { return 0; }
  float PassiveFishRestingTimeMax() const override { return 0; }
  float PassiveFishResistingTimeMin() const override { return 0; }
  float PassiveFishResistingTimeMax() const override { return 0; }
  float AggressiveFishRestingTimeMin() const override { return 0; }
  float AggressiveFishRestingTimeMax() const override { return 0; }
  float AggressiveFishResistingTimeMin() const override { return 0; }
  float AggressiveFishResistingTimeMax() const override { return 0; }
  float ResistingSpeedDecreasingMin() const override { return 0; }
  float ResistingSpeedDecreasingMax() const override { return 0; }
  float StartState() const override { return 0; }
  float StartSpeedDecreasingMin() const override { return 0; }
  float StartSpeedDecreasingMax() const override { return 0; }
  float FishStartTimeMin() const override { return 0; }
  float FishStartTimeMax() const override { return 0; }
  // Returns a reference to the member, so it is valid just as long as this config lives. A caller
  // that keeps the text longer has to hold the config or take its own copy.
  const std::string& SpriteId() const override { return _sprite; }
  float TwickStart() const override { return 0; }
  float TwickEnd() const override { return 0; }
  float TwickDuration() const override { return 0; }
  float TwickCycle() const override { return 0; }
  float TimeStartMin() const override { return 0; }
  uint8_t TapStartMin() const override { return 0; }
  float TapTimeDuration() const override { return 0; }
  // The interface wants a reference here, so a temporary empty vector would dangle. The member
  // that stays empty gives the reference something to point at, and TagNames does the same with
  // _noTags.
  const std::vector<FishState>& StatesDisabled() const override { return _noStates; }
  float TwickStartDuration() const override { return 0; }
  float TwickEndDuration() const override { return 0; }
  const std::vector<std::string>& TagNames() const override { return _noTags; }

 private:
  int16_t _locationId;
  std::string _sprite;
  std::vector<FishState> _noStates;
  std::vector<std::string> _noTags;
};

// A rod of its areas and picture; every other value is 0 or empty.
class FakeRodConfig final : public IRodConfig {
 public:
  // Both arguments are taken by value and moved into place, so a caller may pass temporaries such
  // as {3} and "r1". Unlike the fish, a rod has no default sprite.
  FakeRodConfig(std::vector<int16_t> locations, std::string sprite)
      : _locations(std::move(locations)), _sprite(std::move(sprite)) {}
  const std::vector<int16_t>& LocationsId() const override { return _locations; }
  const std::string& SpriteId() const override { return _sprite; }
  float RodSpeedTap() const override { return 0; }
  float RodTapSpeedingDuration() const override { return 0; }
  int32_t RodMaxTapAccumulation() const override { return 0; }
  float RodSpeedHold() const override { return 0; }
  float HoldActivateTime() const override { return 0; }
  float TimeCycle() const override { return 0; }
  // Empty for a fake rod, so code that indexes into the coefficients has to check the size first.
  const std::vector<float>& TapCoefficients() const override { return _noCoefficients; }
  int32_t ZoneIdDecreasing() const override { return 0; }
  float ZoneIdDecreasingDeltaMin() const override { return 0; }
  float ZoneIdDecreasingDeltaMax() const override { return 0; }
  ItemRarity Rarity() const override { return ItemRarity::None; }
  int32_t ComboId() const override { return 0; }
  int32_t ComboConfigId() const override { return 0; }
  int32_t LongHoldMechanicsConfigId() const override { return 0; }
  int32_t WellDoneTextId() const override { return 0; }

 private:
  std::vector<int16_t> _locations;
  std::string _sprite;
  std::vector<float> _noCoefficients;
};

class FakeGameBalancingProvider final : public IGameBalancingProvider {
 public:
  // The result is shared and not const, so a test can load the fixture and then add or overwrite
  // single rows before or after handing the provider to the code under test.
  static std::shared_ptr<FakeGameBalancingProvider> FromJsonFile(const std::string& path);

  // A fish or rod the fake does not hold is null.
  FishConfigPtr GetFishBalancing(int16_t fishId) const override;
  FishConfigs GetAllFishes() const override { return fishes; }
  // Takes a 32-bit id although AddRod stores rods under 16-bit ones, so an id above 32767 cannot
  // match a rod added through AddRod.
  RodConfigPtr GetRodBalancing(int32_t rodId) const override;
  RodConfigs GetAllRods() const override { return rods; }
  // Hands out a reference to the public table itself, so a later change to areas is visible
  // through a reference the caller kept, and the provider must outlive that reference.
  const AreaSprites& GetAllAreas() const override { return areas; }
  std::optional<AreaRewardChest> GetAreaRewardChestDescription(int32_t areaId) const override;
  int32_t GetStarsNeededToUnlockArea(int32_t areaId) const override;

  void AddFish(int16_t id, int16_t locationId, std::string sprite = {});
  void AddRod(int16_t id, std::vector<int16_t> locations, std::string sprite);

  // The tables are independent of each other: writing a row straight into one does not touch the
  // rest. A test that adds an area by hand also fills chests and starsToUnlock if the code it runs
  // asks for them.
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
  // Grows by a tenth per combo point and ignores the second argument: a bonus of 0 gives 1.0 and a
  // bonus of 3 gives about 1.3. There is no clamp, so a bonus of -10 gives about 0.
  double CalculateComboCoefficient(int32_t comboBonus, int32_t) const override { return 1.0 + 0.1 * comboBonus; }
  int32_t GetDuelDuration(::Common::Base::Types::Enums::DuelType duelType) const override {
    // Find yields a pointer that is null for a duel type without an entry. Such a type gets a
    // duration of 0, so a test that needs a running duel has to add its type to duelDurations.
    const int32_t* seconds = duelDurations.Find(duelType);
    return seconds ? *seconds : 0;
  }
  int16_t TutorialOfferId() const override { return tutorialOfferId; }
  // A card without an entry stands for nothing (kind None).
  ItemTypeItemId GetLureOrRodItemFromCardItem(const ItemTypeItemId& cardItem) const override {
    // The lookup uses the id alone and ignores the card's item type, so two cards of different
    // types with the same id stand for the same item.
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
  // Ignores its arguments and returns default stats. Weight is the one result a test can steer in
  // this fake.
  FishingResultStats CalculateFishingResultStats(int16_t, double, double, std::optional<double>, int16_t) const override {
    return {};
  }
  int32_t CalculateFishWeight(double points, int16_t fishId, int16_t locationId,
                              std::optional<double> lurePercent) const override {
    // Calling an empty std::function throws std::bad_function_call, hence the test before the
    // call. All four arguments go through unchanged, so the function can also be used to check
    // what the caller passed.
    return weight ? weight(points, fishId, locationId, lurePercent) : 0;
  }
  std::function<int32_t(double, int16_t, int16_t, std::optional<double>)> weight;
};

}  // namespace game::player_state::testing

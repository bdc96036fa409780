#pragma once
// What a fish is to the fight, as its balancing family gives it, the random
// draws the fight makes from its ranges and the twitch set-up the round state
// keeps of it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "libs/serializer/collection_types.h"
#include "shared_model/enums/fishing_configs.h"
#include "shared_model/enums/item_type.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {

using FishState = ::Common::Base::Types::Enums::FishState;
using ItemRarity = ::Common::Base::Types::Enums::ItemRarity;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;
// Language code to text.
using TranslatedTexts = Orvendal::Types::Dictionary<std::string, std::string>;

class IFishConfig {
 public:
  virtual ~IFishConfig() = default;
  virtual std::string Name() const = 0;
  virtual std::string Description() const = 0;
  virtual TranslatedTexts NameTranslate() const = 0;
  virtual TranslatedTexts DescriptionTranslate() const = 0;
  virtual int32_t MinWeight() const = 0;
  virtual int32_t MaxWeight() const = 0;
  virtual int32_t MinHP() const = 0;
  virtual int32_t MaxHP() const = 0;
  virtual ItemRarity Rarity() const = 0;
  virtual int16_t LocationId() const = 0;
  virtual uint8_t Probability() const = 0;
  virtual float AggressivenessChance() const = 0;
  virtual std::vector<ItemValue> Rewards() const = 0;
  virtual std::vector<int16_t> Tags() const = 0;
  virtual float RestingSpeedDecreasingMin() const = 0;
  virtual float RestingSpeedDecreasingMax() const = 0;
  virtual float TensionPowerToForceResting() const = 0;
  virtual float PassiveFishRestingTimeMin() const = 0;
  virtual float PassiveFishRestingTimeMax() const = 0;
  virtual float PassiveFishResistingTimeMin() const = 0;
  virtual float PassiveFishResistingTimeMax() const = 0;
  virtual float AggressiveFishRestingTimeMin() const = 0;
  virtual float AggressiveFishRestingTimeMax() const = 0;
  virtual float AggressiveFishResistingTimeMin() const = 0;
  virtual float AggressiveFishResistingTimeMax() const = 0;
  virtual float ResistingSpeedDecreasingMin() const = 0;
  virtual float ResistingSpeedDecreasingMax() const = 0;
  virtual float StartState() const = 0;
  virtual float StartSpeedDecreasingMin() const = 0;
  virtual float StartSpeedDecreasingMax() const = 0;
  virtual float FishStartTimeMin() const = 0;
  virtual float FishStartTimeMax() const = 0;
  virtual const std::string& SpriteId() const = 0;
  virtual float TwickStart() const = 0;
  virtual float TwickEnd() const = 0;
  virtual float TwickDuration() const = 0;
  virtual float TwickCycle() const = 0;
  virtual float TimeStartMin() const = 0;
  virtual uint8_t TapStartMin() const = 0;
  virtual float TapTimeDuration() const = 0;
  virtual const std::vector<FishState>& StatesDisabled() const = 0;
  virtual float TwickStartDuration() const = 0;
  virtual float TwickEndDuration() const = 0;
  // The names of the fish's tags, in the order of Tags.
  virtual const std::vector<std::string>& TagNames() const = 0;
};

// The twitch set-up of the hooked fish.
struct TwickSettings {
  float StartTwick = 0;
  float EndTwick = 0;
  float TotalDuration = 0;
  float StartDuration = 0;
  float EndDuration = 0;
  float CycleDelay = 0;
  float MinHoldTime = 0;
  int32_t ConsequentTaps = 0;
  float TapWindow = 0;
  std::optional<std::vector<FishState>> BlacklistedStates;
  bool operator==(const TwickSettings&) const = default;
};

// Each draw is uniform between the two values, both ends included (the
// engine's random).
struct FishConfigExtension {
  static float GetRandomRestingSpeedDecreasing(const IFishConfig& config);
  static float GetRandomResistingSpeedDecreasing(const IFishConfig& config);
  static float GetRandomPassiveFishRestingTime(const IFishConfig& config);
  static float GetRandomPassiveFishResistingTime(const IFishConfig& config);
  static float GetRandomAggressiveFishRestingTime(const IFishConfig& config);
  static float GetRandomAggressiveFishResistingTime(const IFishConfig& config);
  static float GetRandomStartSpeedDecreasing(const IFishConfig& config);
  static float GetRandomFishStartTime(const IFishConfig& config);
  static float GetRandValue(float a, float b);
  // The blacklist is a copy: changing it leaves the configuration alone.
  static TwickSettings GetTwickSettings(const IFishConfig& config);
};

}  // namespace game::player_state

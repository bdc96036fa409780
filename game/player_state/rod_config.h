#pragma once
// What a rod is to the fight, as its balancing family gives it: where it may
// be used, its picture and the tap, hold and zone behaviour of its first line
// level.
#include <cstdint>
#include <string>
#include <vector>

#include "shared_model/enums/item_type.h"

namespace game::player_state {

class IRodConfig {
 public:
  virtual ~IRodConfig() = default;
  virtual const std::vector<int16_t>& LocationsId() const = 0;
  virtual const std::string& SpriteId() const = 0;
  virtual float RodSpeedTap() const = 0;
  virtual float RodTapSpeedingDuration() const = 0;
  virtual int32_t RodMaxTapAccumulation() const = 0;
  virtual float RodSpeedHold() const = 0;
  virtual float HoldActivateTime() const = 0;
  virtual float TimeCycle() const = 0;
  virtual const std::vector<float>& TapCoefficients() const = 0;
  virtual int32_t ZoneIdDecreasing() const = 0;
  virtual float ZoneIdDecreasingDeltaMin() const = 0;
  virtual float ZoneIdDecreasingDeltaMax() const = 0;
  virtual ::Common::Base::Types::Enums::ItemRarity Rarity() const = 0;
  virtual int32_t ComboId() const = 0;
  virtual int32_t ComboConfigId() const = 0;
  virtual int32_t LongHoldMechanicsConfigId() const = 0;
  virtual int32_t WellDoneTextId() const = 0;
};

struct IRodConfigExtensions {
  // Seconds: the tap speeding duration times the most taps accumulated.
  static float GetMaxTapAccumulationTime(const IRodConfig& config) {
    return config.RodTapSpeedingDuration() * static_cast<float>(config.RodMaxTapAccumulation());
  }
};

}  // namespace game::player_state

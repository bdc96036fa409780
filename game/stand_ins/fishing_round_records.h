#pragma once
// What the fishing round's state machine hands the round state, until that
// subsystem exists and replaces these: the hooked fish of a cast reply, the
// result of a pull, and the player's current location.
#include <cstdint>
#include <optional>

#include "platform/reactive/reactive_property.h"

namespace game::stand_ins {

struct FishStats {
  int16_t FishId = 0;
  int32_t Weight = 0;
  int32_t Length = 0;
  int32_t Hp = 0;
  double Points = 0;
  bool IsAggressive = false;
  double SimilarFishChance = 0;
  float AimFailProbability = 0;
  int16_t HardcodeSchedulerId = 0;
  std::optional<double> LurePercent;
};

struct FishRewards {
  double Points = 0;
  int32_t Gold = 0;
  uint8_t Stars = 0;
  uint8_t NewStars = 0;
  std::optional<double> NewLurePercent;
};

class ILocationsData {
 public:
  virtual ~ILocationsData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int16_t>& CurrentLocation() const = 0;
};

class FakeLocationsData final : public ILocationsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<int16_t>& CurrentLocation() const override { return location; }
  platform::reactive::ReactiveProperty<int16_t> location{0};
};

}  // namespace game::stand_ins

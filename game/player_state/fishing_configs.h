#pragma once
// The round's own tuning, as the fishing state holds it: the fishing process
// values its balancing family reads once the store has synced, and the three
// power decreases the pulling fight draws for the hooked fish at each pull.
#include <cstdint>

namespace game::player_state {

class IFishingProcessConfig {
 public:
  virtual ~IFishingProcessConfig() = default;
  virtual int32_t ThrowRetryPrice() const = 0;
  virtual float PassiveFishMoveSpeed() const = 0;
  virtual float AggressiveFishMoveSpeed() const = 0;
  virtual float FishVerticalSpeedMultiplier() const = 0;
  virtual int32_t MaxTaps() const = 0;
  virtual float TapWindow() const = 0;
  virtual float IdlePlayingTime() const = 0;
  virtual float SwitchToNextStateTime() const = 0;
  virtual float BasePoints() const = 0;
};

class IGeneratedFishingConfig {
 public:
  virtual ~IGeneratedFishingConfig() = default;
  virtual float ResistingPowerDecreasing() const = 0;
  virtual void SetResistingPowerDecreasing(float value) = 0;
  virtual float RestingPowerDecreasing() const = 0;
  virtual void SetRestingPowerDecreasing(float value) = 0;
  virtual float StartStatePowerDecreasing() const = 0;
  virtual void SetStartStatePowerDecreasing(float value) = 0;
};

// A plain holder: the pulling fight fills it at the start of each pull.
class GeneratedFishingConfig final : public IGeneratedFishingConfig {
 public:
  float ResistingPowerDecreasing() const override { return _resistingPowerDecreasing; }
  void SetResistingPowerDecreasing(float value) override { _resistingPowerDecreasing = value; }
  float RestingPowerDecreasing() const override { return _restingPowerDecreasing; }
  void SetRestingPowerDecreasing(float value) override { _restingPowerDecreasing = value; }
  float StartStatePowerDecreasing() const override { return _startStatePowerDecreasing; }
  void SetStartStatePowerDecreasing(float value) override { _startStatePowerDecreasing = value; }

 private:
  float _resistingPowerDecreasing = 0;
  float _restingPowerDecreasing = 0;
  float _startStatePowerDecreasing = 0;
};

// What a landed fish is worth.
struct FishingResultStats {
  int32_t Points = 0;
  int32_t Gold = 0;
  int32_t Stars = 0;
  int32_t Weight = 0;
  bool operator==(const FishingResultStats&) const = default;
};

}  // namespace game::player_state

#pragma once
// What the fly mechanics read of the flying-item effect settings: the
// variants a flight's caller names and the three records' getters. The
// settings asset itself belongs to the interface toolkit; the balancing
// facade only forwards these queries.
#include <cstdint>
#include <functional>

#include "libs/game_utils/easing.h"

namespace game::services::balancing {

enum class FlyToResourceGroupEffectVariant : int32_t {
  Default = 0,
  ProgressionPopup = 1,
  ChestReward = 2,
  SuccessfulFishing = 3,
  QuestPoints = 4,
};
enum class ChestFlyToChestSlotEffectVariant : int32_t { Default = 0, ChestReward = 1 };
enum class LureCardFlyToLureButtonEffectVariant : int32_t { Default = 0, ChestReward = 1 };

// An easing that may evaluate a designer's curve, so it can hold state.
using FlyEasingFunction = std::function<float(float)>;

class ITailedElementFlyMechanicsBalancingConfig {
 public:
  virtual ~ITailedElementFlyMechanicsBalancingConfig() = default;
  virtual float Duration() const = 0;
  virtual FlyEasingFunction Easing() const = 0;
  virtual FlyEasingFunction TailDistanceEasing() const = 0;
  virtual FlyEasingFunction ScaleMultiplierEasing() const = 0;
  virtual int32_t IconsTailSize() const = 0;
  virtual float Delay() const = 0;
  virtual float FinalScale() const = 0;
  virtual float AudioTime() const = 0;
};

class IChestToChestSlotFlyMechanicsBalancingConfig {
 public:
  virtual ~IChestToChestSlotFlyMechanicsBalancingConfig() = default;
  virtual float Duration() const = 0;
  virtual float VerticalOffset() const = 0;
  virtual float Delay() const = 0;
  virtual Quellbay::Utils::EasingFunctions Easing() const = 0;
};

class ILureCardToLureButtonFlyMechanicsBalancingConfig {
 public:
  virtual ~ILureCardToLureButtonFlyMechanicsBalancingConfig() = default;
  virtual float Duration() const = 0;
  virtual float AdditionalDuration() const = 0;
  virtual float Delay() const = 0;
  virtual Quellbay::Utils::EasingFunctions Easings() const = 0;
  virtual float FinalScale() const = 0;
  virtual float StartScale() const = 0;
};

struct IChestToChestSlotFlyMechanics {
  using IBalancingConfig = IChestToChestSlotFlyMechanicsBalancingConfig;
};
struct ILureCardToLureButtonFlyMechanics {
  using IBalancingConfig = ILureCardToLureButtonFlyMechanicsBalancingConfig;
};

}  // namespace game::services::balancing

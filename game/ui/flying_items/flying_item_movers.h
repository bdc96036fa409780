#pragma once
// Where a flying item is at each progress of its flight. Every mover
// captures the controller's world position and local scale on its first
// Update(0) and moves from there.
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/flying_items/flying_item_interfaces.h"
#include "libs/game_utils/easing.h"
#include "platform/engine/value_types.h"

namespace game::ui {

class FlyingItemMoverBase : public IFlyingItemMover {
 public:
  explicit FlyingItemMoverBase(std::shared_ptr<IFlyingItemController> controller) : _controller(std::move(controller)) {}
  void Update(float progress) override;
  void Dispose() override {}

 protected:
  virtual void StoreStartParameters();
  virtual void Move(float progress) = 0;

  std::shared_ptr<IFlyingItemController> _controller;
  platform::engine::Vector3 _startPosition;
  platform::engine::Vector3 _startScale;
  bool _started = false;
};

// Straight to a target fixed when the flight is built. The scale easing is a
// multiplier applied to the interpolated scale, evaluated on the eased
// position value; the controller receives that eased value as its progress.
class LinearFlyingItemMover : public FlyingItemMoverBase {
 public:
  LinearFlyingItemMover(std::shared_ptr<IFlyingItemController> controller, platform::engine::Vector3 targetPosition,
                        platform::engine::Vector3 targetScale, FlyEasing positionEasingMethod,
                        FlyEasing scaleEasingMethod);

 protected:
  void Move(float progress) override;

 private:
  platform::engine::Vector3 _targetPosition;
  platform::engine::Vector3 _targetScale;
  FlyEasing _positionEasingMethod;
  FlyEasing _scaleEasingMethod;
};

// Follows a target that may move during the flight: both getters are read on
// every step.
class LinearFlyingItemContinuousMover : public FlyingItemMoverBase {
 public:
  using Getter = std::function<platform::engine::Vector3()>;
  LinearFlyingItemContinuousMover(std::shared_ptr<IFlyingItemController> controller, Getter targetPositionGetter,
                                  Getter targetScaleGetter, FlyEasing positionEasingMethod, FlyEasing scaleEasingMethod);

 protected:
  void Move(float progress) override;

 private:
  Getter _targetPositionGetter;
  Getter _targetScaleGetter;
  FlyEasing _positionEasingMethod;
  FlyEasing _scaleEasingMethod;
};

// Through a sequence of points, an equal share of the time per segment and
// linear inside it; the easing shapes only the scale.
class FlyMultiplePointsMover : public FlyingItemMoverBase {
 public:
  // ArgumentException without a target position.
  FlyMultiplePointsMover(std::shared_ptr<IFlyingItemController> controller,
                         const std::vector<platform::engine::Vector3>& targetPositions,
                         platform::engine::Vector3 targetScale, Quellbay::Utils::EasingFunctions easing);

 protected:
  void StoreStartParameters() override;
  void Move(float progress) override;

 private:
  std::vector<platform::engine::Vector3> _targetPositions;
  float _step;
  platform::engine::Vector3 _targetScale;
  Quellbay::Utils::EasingDelegate _easingMethod;
};

}  // namespace game::ui

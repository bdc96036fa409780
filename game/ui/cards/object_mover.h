#pragma once
// Flies an icon from a start position to a target given by the subclass: the
// icon follows the pace curve (kept between the two ends) and grows or
// shrinks along the size curve, in unscaled time, then disappears with the
// mover.
#include <functional>
#include <memory>

#include "platform/engine/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/value_types.h"

namespace game::ui {

class ObjectMover : public platform::engine::Component {
 public:
  ObjectMover() = default;
  ObjectMover(const ObjectMover& other)
      : Component(other),
        _icon(other._icon),
        _sizeCurve(other._sizeCurve),
        _paceCurve(other._paceCurve),
        animationDuration(other.animationDuration) {}

  // Editor-set.
  std::shared_ptr<platform::engine::Transform> _icon;
  platform::engine::AnimationCurve _sizeCurve;
  platform::engine::AnimationCurve _paceCurve;
  float animationDuration = 1;

  // The target is read once, when the flight starts.
  void MoveToTargetFromPosition(platform::engine::Vector3 startPosition, std::function<void()> onComplete = nullptr);

 protected:
  virtual platform::engine::Vector3 TargetPosition() const = 0;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_icon); }
};

}  // namespace game::ui

/*
 * Builds the start, update and end steps of a flight as callbacks and hands them to a tween
 * routine run on this component. The completion callback comes last, after the icon and the mover
 * are switched off, so it may start another flight.
 */
#include "game/ui/cards/object_mover.h"

#include <algorithm>

#include "libs/game_utils/tween_callbacker.h"

namespace game::ui {

namespace engine = platform::engine;
using Quellbay::Utils::EasingFunctions;
using Quellbay::Utils::TweenCallbacker;

void ObjectMover::MoveToTargetFromPosition(engine::Vector3 startPosition, std::function<void()> onComplete) {
  const engine::Vector3 target = TargetPosition();
  // A finished flight leaves the mover inactive, so it is switched on again before the routine
  // starts.
  gameObject().SetActive(true);
  auto icon = _icon;
  auto onStart = [icon, startPosition] {
    if (!icon) return;
    icon->gameObject().SetActive(true);
    icon->SetPosition(startPosition);
  };
  auto onUpdate = [this, icon, startPosition, target](float t) {
    if (!icon) return;
    // A pace of 0.25 puts the icon a quarter of the way along. Only the pace is clamped; the size
    // may go above 1.
    const float pace = std::clamp(_paceCurve.Evaluate(t), 0.0f, 1.0f);
    icon->SetPosition(startPosition + (target - startPosition) * pace);
    const float size = _sizeCurve.Evaluate(t);
    icon->SetLocalScale({size, size, size});
  };
  auto onEnd = [this, icon, target, onComplete = std::move(onComplete)] {
    if (icon) {
      // Lands the icon exactly on the target even when the pace curve does not end at 1.
      icon->SetPosition(target);
      icon->gameObject().SetActive(false);
    }
    gameObject().SetActive(false);
    if (onComplete) onComplete();
  };
  StartRoutine(TweenCallbacker::Tween(std::move(onStart), std::move(onUpdate), std::move(onEnd), animationDuration,
                                      EasingFunctions::Linear, true));
}

}  // namespace game::ui

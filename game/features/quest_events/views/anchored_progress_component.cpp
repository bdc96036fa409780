/*
 * Turns one float into a pair of anchors, so the fill resizes with its parent. SetValue stores and
 * draws at once, and Animate feeds that same method from a tween, so both kinds of change share
 * one drawing path. Render also records what it drew, for IsChanged to compare.
 */
#include "game/features/quest_events/views/anchored_progress_component.h"

#include <string>

#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/tween.h"

namespace game::features::quest_events {

void AnchoredProgressComponent::SetValue(float value) {
  _value = value;
  Render();
}

void AnchoredProgressComponent::Render() {
  if (!_rect) _rect = gameObject().GetComponent<platform::engine::RectTransform>();
  _renderedValue = _value;
  _renderedMode = _mode;
  const float v = _value;
  const auto min = _rect->anchorMin();
  const auto max = _rect->anchorMax();
  switch (_mode) {
    case EMode::Left:
      // With _value 0.25 the fill spans x from 0.75 to 1, growing leftwards from the right edge.
      _rect->SetAnchorMin({1 - v, min.y});
      _rect->SetAnchorMax({1, 1});
      break;
    case EMode::Right:
      _rect->SetAnchorMin({0, 0});
      _rect->SetAnchorMax({v, max.y});
      break;
    case EMode::Up:
      _rect->SetAnchorMin({0, 0});
      _rect->SetAnchorMax({max.x, v});
      break;
    case EMode::Down:
      _rect->SetAnchorMin({min.x, 1 - v});
      _rect->SetAnchorMax({1, 1});
      break;
    default:
      throw platform::ArgumentOutOfRangeException("_mode", "Unknown fill mode " + std::to_string(static_cast<int32_t>(_mode)));
  }
}

std::shared_ptr<platform::ui::Tween> AnchoredProgressComponent::Animate(float targetValue, float time) {
  // Killed without completing, the old tween leaves _value where it was, and the new one starts
  // from there.
  if (_tween) _tween->Kill(false);
  auto self = platform::engine::SharedOf(*this);
  std::weak_ptr<AnchoredProgressComponent> weak = self;
  _tween = platform::ui::Tweens::Float(_value, targetValue, time, [weak](float value) {
    // The component owns the tween, so a strong capture here would form an ownership cycle.
    if (auto fill = weak.lock()) fill->SetValue(value);
  });
  _tween->SetTarget(self);
  return _tween;
}

void AnchoredProgressComponent::OnDestroy() {
  if (_tween) _tween->Kill(false);
}

}  // namespace game::features::quest_events

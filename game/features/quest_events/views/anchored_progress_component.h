#pragma once
// A fill drawn by moving the layout anchors of its own rectangle: the value
// is the filled share of the parent along the mode's direction. Values
// outside 0 to 1 are drawn as they are.
#include <cstdint>
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/engine/game_object.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Tween;
}

namespace game::features::quest_events {

class AnchoredProgressComponent final : public platform::engine::Component {
 public:
  enum class EMode : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<>;

  AnchoredProgressComponent() = default;
  // A copy draws its own rectangle, from scratch.
  AnchoredProgressComponent(const AnchoredProgressComponent& other)
      : Component(other), _value(other._value), _mode(other._mode) {}

  // Set in the layout.
  float _value = 0;
  EMode _mode = EMode::Right;

  float Value() const { return _value; }
  // Draws at once.
  void SetValue(float value);
  float GetValue() const { return _value; }
  // ArgumentOutOfRangeException for a mode outside the four.
  void Render();
  // Replaces the running value tween (not completed) by one to
  // `targetValue` over `time` seconds that draws at every step.
  std::shared_ptr<platform::ui::Tween> Animate(float targetValue, float time);
  bool IsChanged() const { return _renderedValue != _value || _renderedMode != _mode; }
  float RenderedValue() const { return _renderedValue; }

 protected:
  void OnEnable() override { Render(); }
  void OnDestroy() override;

 private:
  std::shared_ptr<platform::engine::RectTransform> _rect;
  float _renderedValue = -1;
  EMode _renderedMode = EMode::Right;
  std::shared_ptr<platform::ui::Tween> _tween;
};

}  // namespace game::features::quest_events

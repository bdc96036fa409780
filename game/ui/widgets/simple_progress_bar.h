#pragma once
// The plain bar of the interface: SimpleUiProgressbarController turns a
// progress 0..1 into the size delta of a fill stretched over the bar
// (horizontal or vertical, optionally from the far end) and tells where
// along the bar a value lies. The fishing bars and the lure cards use it.
#include <memory>

#include "platform/engine/game_object.h"

namespace platform::engine {
class RectTransform;
}

namespace game::ui {

class ISimpleProgressBar {
 public:
  virtual ~ISimpleProgressBar() = default;
  virtual float Progress() const = 0;
  virtual void SetProgress(float value) = 0;
};

class SimpleUiProgressbarController : public platform::engine::Component, public ISimpleProgressBar {
 public:
  // Editor-set: the fill's rectangle, anchored over the bar.
  std::shared_ptr<platform::engine::RectTransform> _fill;
  bool _reverseFill = false;
  bool _verticalFill = false;

  // The bar's own height when vertical, else its width.
  float Size() const;
  std::shared_ptr<platform::engine::RectTransform> RectTransform() const;
  float Progress() const override { return _value; }
  // Clamped to [0, 1]; the fill falls short of the bar by (1 - value) x Size.
  void SetProgress(float value) override;
  // The fill offset SetProgress would give `value`, changing nothing.
  float GetPositionAtValue(float value) const;
  // A copied bar fills its own rectangle, not the original's.
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_fill); }

 private:
  mutable std::weak_ptr<platform::engine::RectTransform> _rectTransform;
  float _value = 0;
};

}  // namespace game::ui

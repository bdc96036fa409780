#pragma once
// The layout handle of a card view, as the pools, the flights and the
// screens that lay cards out use it.
#include <memory>

namespace platform::engine {
class RectTransform;
}

namespace game::ui {

class ICardController {
 public:
  virtual ~ICardController() = default;
  // The card's rectangle; the first call keeps its layout as the default.
  virtual std::shared_ptr<platform::engine::RectTransform> RectTransform() = 0;
  // The card fills its parent.
  virtual void FixRect() = 0;
  virtual void ResetToDefault() = 0;
};

// Scale 1, pivot in the middle, no offset, anchors at the parent's corners,
// no size difference and no rotation: `rect` fills its parent.
void FillParent(platform::engine::RectTransform& rect);

}  // namespace game::ui

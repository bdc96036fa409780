#pragma once
// The main screen's collections button as the hub's red dot reads it; the
// collections feature implements it.
#include <memory>
#include <string>

#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}

namespace game::fishing {

class ICollectionsButtonView {
 public:
  virtual ~ICollectionsButtonView() = default;
  // Raised by a press of the button.
  virtual platform::Event<>& Clicked() = 0;
  // The flag last set by ToggleRedDot; the hub draws the dot itself.
  virtual bool RedDotActive() const = 0;
  // Where the red dot sits.
  virtual std::shared_ptr<platform::engine::RectTransform> Rect() const = 0;
  virtual void SetProgress(std::string progressString) = 0;
  virtual void ToggleBlinking(bool value) = 0;
  virtual void ToggleRedDot(bool value) = 0;
};

}  // namespace game::fishing

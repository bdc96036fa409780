#pragma once
// The main screen's quest events button as the hub, its red dots and the
// tutorial read it; the quest events feature implements it.
#include <memory>
#include <string>

#include "platform/async/task.h"
#include "platform/system/date_time.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}

namespace game::ui {

class IQuestEventsButtonView {
 public:
  virtual ~IQuestEventsButtonView() = default;
  // Raised by a press of the button.
  virtual platform::Event<>& Clicked() = 0;
  // The flag last set by ToggleRedDot; the hub draws the dot itself.
  virtual bool RedDotActive() const = 0;
  virtual bool ButtonActive() const = 0;
  // Where the red dot sits and the tutorial points.
  virtual std::shared_ptr<platform::engine::RectTransform> Rect() const = 0;
  virtual void ToggleRedDot(bool value) = 0;
  virtual void SetTitle(std::string eventTitle) = 0;
  virtual platform::async::Task<> SetImageAsync(std::string imageId) = 0;
  virtual platform::async::Task<> SetIconAsync(std::string iconId) = 0;
  virtual void EnableTimer() = 0;
  virtual void DisableTimer() = 0;
  // The countdown runs to `dateTime` from the next tick.
  virtual void UpdateTimeLeft(platform::DateTime dateTime, std::string prefix) = 0;
  virtual void SetVisible(bool isVisible) = 0;
  virtual void SetAnimationActive(bool value) = 0;
};

}  // namespace game::ui

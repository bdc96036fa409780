#pragma once
// Stand-ins for what the red dots of the hub read of subsystems built later
// (the subsystem in each comment): the buttons they sit on, the counts and
// flags that decide them, and the screen dimming of the tutorial toolkit.
// Each holds what a test sets and raises its events when told; each goes
// when its subsystem lands.
#include <cstdint>

#include "platform/engine/transform.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"

namespace game::stand_ins {

// Fish collections: the main screen's collections button.
class ICollectionsButtonView {
 public:
  virtual ~ICollectionsButtonView() = default;
  platform::engine::RectTransform* Rect = nullptr;
  bool RedDotActive = false;
};

// Quest events: the main screen's quest-events button.
class IQuestEventsButtonView {
 public:
  virtual ~IQuestEventsButtonView() = default;
  platform::engine::RectTransform* Rect = nullptr;
  bool ButtonActive = false;
  bool RedDotActive = false;
  // Raised by a press of the button.
  platform::Event<> Clicked;
};

// UI toolkit: the tutorial's dimming around one target.
enum class ArrowPosition : int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };
class TutorialScreenDimmingMechanics {
 public:
  virtual ~TutorialScreenDimmingMechanics() = default;
  virtual void Start(platform::engine::RectTransform* /*target*/, ArrowPosition /*arrowPosition*/,
                     bool /*showArrowImmediately*/, bool /*showPoint*/, bool /*applyRotation*/) {}
  virtual void Stop(bool /*skipAnimation*/) {}
};

}  // namespace game::stand_ins

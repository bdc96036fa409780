#pragma once
// Stand-ins for what the red dots of the hub read of subsystems built later
// (the subsystem in each comment): the buttons they sit on. Each holds what
// a test sets; each goes when its subsystem lands.
#include "platform/engine/transform.h"

namespace game::stand_ins {

// Fish collections: the main screen's collections button.
class ICollectionsButtonView {
 public:
  virtual ~ICollectionsButtonView() = default;
  platform::engine::RectTransform* Rect = nullptr;
  bool RedDotActive = false;
};

}  // namespace game::stand_ins

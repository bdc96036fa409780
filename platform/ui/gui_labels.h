#pragma once
// The immediate-mode label pass, headless: each label drawn on a frame is
// kept as the last one of its caller so a test or the log can read it.
#include <string>

#include "platform/engine/transform.h"
#include "platform/engine/value_types.h"

namespace platform::ui {

struct GuiLabel {
  engine::Rect rect;
  std::string text;
  int fontSize = 0;
  engine::Color color;
};

class GuiLabels {
 public:
  static void Label(GuiLabel label);
  static const GuiLabel& Last();
  static void Reset();
};

}  // namespace platform::ui

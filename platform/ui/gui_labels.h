#pragma once
// The immediate-mode label pass, headless: each label drawn on a frame is
// kept as the last one of its caller so a test or the log can read it.
// Labels drawn with a style can be measured first, to fit their rectangle to
// the text. Headless there are no glyphs: every character advances half the
// font size and a line is the font size high, plus the style's padding.
#include <string>
#include <string_view>

#include "platform/engine/transform.h"
#include "platform/engine/value_types.h"

namespace platform::ui {

struct GuiLabel {
  engine::Rect rect;
  std::string text;
  int fontSize = 0;
  engine::Color color;
};

struct GuiStyle {
  // The skin's text size when a style names none.
  static constexpr int DefaultFontSize = 12;

  int fontSize = 0;
  // Around the text, in pixels.
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  engine::Color textColor{1, 1, 1, 1};

  int EffectiveFontSize() const { return fontSize > 0 ? fontSize : DefaultFontSize; }
  // Width of the longest line, height of all lines, padding included.
  engine::Vector2 CalcSize(std::string_view text) const;
};

class GuiLabels {
 public:
  // A copy of the skin's style of that name ("Box", "Label"); the plain
  // label style for any other name.
  static GuiStyle Style(std::string_view name);
  static void Label(GuiLabel label);
  static void Label(engine::Rect rect, std::string text, const GuiStyle& style);
  static const GuiLabel& Last();
  static void Reset();
};

}  // namespace platform::ui

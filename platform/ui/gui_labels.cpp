#include "platform/ui/gui_labels.h"

namespace platform::ui {

namespace {
GuiLabel& LastLabel() {
  static GuiLabel label;
  return label;
}
}  // namespace

engine::Vector2 GuiStyle::CalcSize(std::string_view text) const {
  const float size = static_cast<float>(EffectiveFontSize());
  size_t lines = 1;
  size_t longest = 0;
  size_t current = 0;
  for (const char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    // Continuation bytes belong to the character before them.
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
    if (++current > longest) longest = current;
  }
  return {static_cast<float>(longest) * size / 2 + paddingLeft + paddingRight,
          static_cast<float>(lines) * size + paddingTop + paddingBottom};
}

GuiStyle GuiLabels::Style(std::string_view name) {
  GuiStyle style;
  const float padding = name == "Box" ? 4.0f : 2.0f;
  style.paddingLeft = style.paddingRight = style.paddingTop = style.paddingBottom = padding;
  return style;
}

void GuiLabels::Label(engine::Rect rect, std::string text, const GuiStyle& style) {
  Label({rect, std::move(text), style.EffectiveFontSize(), style.textColor});
}

void GuiLabels::Label(GuiLabel label) { LastLabel() = std::move(label); }
const GuiLabel& GuiLabels::Last() { return LastLabel(); }
void GuiLabels::Reset() { LastLabel() = {}; }

}  // namespace platform::ui

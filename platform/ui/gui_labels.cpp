#include "platform/ui/gui_labels.h"

namespace platform::ui {

namespace {
GuiLabel& LastLabel() {
  static GuiLabel label;
  return label;
}
}  // namespace

void GuiLabels::Label(GuiLabel label) { LastLabel() = std::move(label); }
const GuiLabel& GuiLabels::Last() { return LastLabel(); }
void GuiLabels::Reset() { LastLabel() = {}; }

}  // namespace platform::ui

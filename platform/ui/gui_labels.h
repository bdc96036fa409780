#pragma once
// The immediate-mode interface pass, headless. Labels drawn on their own are
// kept as the last one of their caller so a test or the log can read it.
// Windows are laid out as they are drawn: a window runs its drawing function
// at once, its controls stacked top to bottom unless a horizontal group puts
// them side by side, and the window's rectangle follows its content. What a
// window drew on its last pass is kept by its id; a press that a test or a
// script asks for reaches the first button or toggle with that text on the
// window's next pass. Labels drawn with a style can be measured first, to
// fit a rectangle to the text. Headless there are no glyphs: every character
// advances half the font size and a line is the font size high, plus the
// style's padding. Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  bool wordWrap = false;

  int EffectiveFontSize() const { return fontSize > 0 ? fontSize : DefaultFontSize; }
  // Width of the longest line, height of all lines, padding included.
  engine::Vector2 CalcSize(std::string_view text) const;
};

// The shared skin: the styles controls are drawn with unless given others.
struct GuiSkin {
  GuiStyle box;
  GuiStyle label;
  GuiStyle button;
  GuiStyle toggle;
  GuiStyle window;
};

// How a control takes its room in the layout.
struct GuiLayoutOptions {
  // Measured from the text in the control's style when unset.
  std::optional<float> width;
  // Takes the width its group leaves free, at least its width.
  bool expandWidth = false;
};

enum class GuiControlKind { Label, Button, Toggle };

struct GuiControl {
  GuiControlKind kind = GuiControlKind::Label;
  std::string text;
  engine::Color color;
  int fontSize = 0;
  bool wordWrap = false;
  // A toggle's value as the pass returned it.
  bool value = false;
  // Within the window, below its title.
  engine::Rect rect;
};

struct GuiWindow {
  int id = 0;
  std::string title;
  // As the layout returned it.
  engine::Rect rect;
  // In drawing order.
  std::vector<GuiControl> controls;
  // The texts of the controls of one kind, in drawing order.
  std::vector<std::string> Texts(GuiControlKind kind) const;
  // The first control with the text, or null.
  const GuiControl* Find(std::string_view text) const;
};

class GuiLabels {
 public:
  // A copy of the skin's style of that name ("Box", "Label", "Button",
  // "Toggle", "Window"); the label style for any other name.
  static GuiStyle Style(std::string_view name);
  // The shared skin; changes last until Reset.
  static GuiSkin& Skin();

  static void Label(GuiLabel label);
  static void Label(engine::Rect rect, std::string text, const GuiStyle& style);
  static const GuiLabel& Last();

  // Draws a window at `rect`'s position and returns its rectangle sized to
  // what `draw` put in it; `draw` receives the id. InvalidOperationException
  // for a window inside a window.
  static engine::Rect Window(int id, engine::Rect rect, const std::function<void(int)>& draw, std::string_view title);
  // Controls inside a window; InvalidOperationException outside one.
  static void LayoutLabel(std::string text, const GuiStyle& style, GuiLayoutOptions options = {});
  // True on the pass that takes a press.
  static bool LayoutButton(std::string text, const GuiStyle& style, GuiLayoutOptions options = {});
  // The value after this pass: flipped by a press.
  static bool LayoutToggle(bool value, std::string text, const GuiStyle& style, GuiLayoutOptions options = {});
  static void BeginHorizontal();
  static void EndHorizontal();
  static void BeginVertical();
  static void EndVertical();

  // The press of the first button or toggle labelled `text` on the next pass
  // of window `windowId`; a pass with no such control drops it.
  static void Press(int windowId, std::string text);
  // The last pass of the window with the id, or null when none was drawn.
  static const GuiWindow* LastWindow(int id);

  // No label, no window, no press, and the default skin.
  static void Reset();
};

}  // namespace platform::ui

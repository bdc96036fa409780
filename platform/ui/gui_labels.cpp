/*
 * Lays out windows of labels, buttons and toggles and records them instead of drawing them, so the
 * result can be read back. Window opens a root group and runs the caller's draw function; each
 * layout call inside it measures its text, takes room in the innermost open group and appends a
 * control to the window. When the function returns, the window is sized from its content and
 * stored under its id. Presses queued beforehand answer the matching buttons and toggles of the
 * next draw. All of this shares one process-wide record.
 */
#include "platform/ui/gui_labels.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/system/exceptions.h"

namespace platform::ui {

namespace {

GuiStyle GuiPadded(float left, float right, float top, float bottom) {
  GuiStyle style;
  style.paddingLeft = left;
  style.paddingRight = right;
  style.paddingTop = top;
  style.paddingBottom = bottom;
  return style;
}

GuiSkin GuiDefaultSkin() {
  GuiSkin skin;
  skin.box = GuiPadded(4, 4, 4, 4);
  skin.label = GuiPadded(2, 2, 2, 2);
  skin.label.wordWrap = true;
  skin.button = GuiPadded(6, 6, 3, 3);
  // Room for the check box left of the text.
  skin.toggle = GuiPadded(15, 0, 3, 3);
  // The title bar sits in the top padding.
  skin.window = GuiPadded(6, 6, 18, 6);
  return skin;
}

// One group of a window's layout: its controls follow each other down (or
// across) from its origin.
struct GuiLayoutGroup {
  bool horizontal = false;
  float x = 0;
  float y = 0;
  // Room taken so far; GuiPlace grows it with each item.
  float width = 0;
  float height = 0;
  // The controls placed directly in this group that take its free width.
  std::vector<size_t> expanding;
};

struct GuiPassRecord {
  GuiLabel last;
  GuiSkin skin = GuiDefaultSkin();
  std::map<int, GuiWindow> windows;
  // Queued presses by window id, each the text of the control to press, held until that window is
  // drawn.
  std::map<int, std::vector<std::string>> presses;
  // The window being drawn, with its open groups.
  GuiWindow* current = nullptr;
  // This and `current` point at locals of GuiLabels::Window, so they are valid only while it runs.
  std::vector<std::string>* currentPresses = nullptr;
  std::vector<GuiLayoutGroup> groups;
};

GuiPassRecord& GuiPassState() {
  static GuiPassRecord state;
  return state;
}

GuiWindow& GuiCurrentWindow() {
  auto& state = GuiPassState();
  if (!state.current) throw InvalidOperationException("GUI layout controls are drawn inside a window.");
  return *state.current;
}

// Takes the room of a `size` item in the innermost group and returns where it goes.
engine::Vector2 GuiPlace(engine::Vector2 size) {
  auto& group = GuiPassState().groups.back();
  engine::Vector2 at;
  // Sizes add up along the group's direction and the largest counts across it. In a column at (0,
  // 0), items of 40x12 and 60x20 go to (0, 0) and (0, 12), and the group becomes 60x32.
  if (group.horizontal) {
    at = {group.x + group.width, group.y};
    group.width += size.x;
    group.height = std::max(group.height, size.y);
  } else {
    at = {group.x, group.y + group.height};
    group.height += size.y;
    group.width = std::max(group.width, size.x);
  }
  return at;
}

bool GuiTakePress(const std::string& text) {
  auto* presses = GuiPassState().currentPresses;
  if (!presses) return false;
  auto it = std::find(presses->begin(), presses->end(), text);
  if (it == presses->end()) return false;
  // One press serves one control: the second of two buttons with the same text needs a press of
  // its own.
  presses->erase(it);
  return true;
}

// Measures, places and records one control. The returned reference holds only until the next
// control is added, as the vector may then move its elements.
GuiControl& GuiAddControl(GuiControlKind kind, std::string text, const GuiStyle& style, const GuiLayoutOptions& options) {
  auto& window = GuiCurrentWindow();
  engine::Vector2 size = style.CalcSize(text);
  if (options.width) size.x = *options.width;
  const engine::Vector2 at = GuiPlace(size);
  GuiControl control;
  control.kind = kind;
  control.text = std::move(text);
  control.color = style.textColor;
  control.fontSize = style.EffectiveFontSize();
  control.wordWrap = style.wordWrap;
  control.rect = {at.x, at.y, size.x, size.y};
  window.controls.push_back(std::move(control));
  auto& group = GuiPassState().groups.back();
  // Kept as an index because the controls may move as the vector grows. The final width is known
  // only when the group ends, so the widening waits until then; rows record nothing here.
  if (options.expandWidth && !group.horizontal) group.expanding.push_back(window.controls.size() - 1);
  return window.controls.back();
}

void GuiBeginGroup(bool horizontal) {
  // Called for its check alone: it throws outside a window, where `groups` would have no parent to
  // read.
  GuiCurrentWindow();
  auto& groups = GuiPassState().groups;
  const auto& parent = groups.back();
  GuiLayoutGroup group;
  group.horizontal = horizontal;
  // Where the next item of the parent would go.
  group.x = parent.horizontal ? parent.x + parent.width : parent.x;
  group.y = parent.horizontal ? parent.y : parent.y + parent.height;
  // `parent` refers into this vector and may dangle after the push, so it is read completely
  // before.
  groups.push_back(group);
}

void GuiEndGroup(bool horizontal) {
  auto& window = GuiCurrentWindow();
  auto& groups = GuiPassState().groups;
  // The window's own group is ended by the window.
  if (groups.size() < 2 || groups.back().horizontal != horizontal)
    throw InvalidOperationException(horizontal ? "EndHorizontal without its BeginHorizontal."
                                               : "EndVertical without its BeginVertical.");
  GuiLayoutGroup group = std::move(groups.back());
  // The group must be off the stack before GuiPlace runs, so that its size is taken from the
  // parent. Nothing else was placed there meanwhile, so it lands on the origin chosen at its
  // start.
  groups.pop_back();
  for (const size_t index : group.expanding)
    window.controls[index].rect.width = std::max(window.controls[index].rect.width, group.width);
  GuiPlace({group.width, group.height});
}

}  // namespace

// Estimates each character as half the font size wide and each line as one font size high. At size
// 12 with padding 2 all round, "ab\ncde" is 3 * 6 + 4 = 22 wide and 2 * 12 + 4 = 28 high. Empty
// text still takes one line.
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

std::vector<std::string> GuiWindow::Texts(GuiControlKind kind) const {
  std::vector<std::string> texts;
  for (const auto& control : controls)
    if (control.kind == kind) texts.push_back(control.text);
  return texts;
}

// The first match in drawing order. The pointer refers into `controls` and ends with the next
// change to that list.
const GuiControl* GuiWindow::Find(std::string_view text) const {
  for (const auto& control : controls)
    if (control.text == text) return &control;
  return nullptr;
}

// Returns a copy, so changing it leaves the skin alone; a name not listed here gets the label
// style.
GuiStyle GuiLabels::Style(std::string_view name) {
  const auto& skin = GuiPassState().skin;
  if (name == "Box") return skin.box;
  if (name == "Button") return skin.button;
  if (name == "Toggle") return skin.toggle;
  if (name == "Window") return skin.window;
  return skin.label;
}

GuiSkin& GuiLabels::Skin() { return GuiPassState().skin; }

void GuiLabels::Label(engine::Rect rect, std::string text, const GuiStyle& style) {
  Label({rect, std::move(text), style.EffectiveFontSize(), style.textColor});
}

void GuiLabels::Label(GuiLabel label) { GuiPassState().last = std::move(label); }
const GuiLabel& GuiLabels::Last() { return GuiPassState().last; }

engine::Rect GuiLabels::Window(int id, engine::Rect rect, const std::function<void(int)>& draw, std::string_view title) {
  auto& state = GuiPassState();
  if (state.current) throw InvalidOperationException("A window cannot be drawn inside another window.");
  GuiWindow window;
  window.id = id;
  window.title = std::string(title);
  std::vector<std::string> presses;
  // Taken out of the queue before drawing: a Press made during the draw waits for the next one,
  // and presses that match no control are dropped at the end.
  if (auto it = state.presses.find(id); it != state.presses.end()) {
    presses = std::move(it->second);
    state.presses.erase(it);
  }
  state.current = &window;
  state.currentPresses = &presses;
  state.groups.assign(1, GuiLayoutGroup{});
  // Runs on an exception too, so a draw function that throws leaves no pointers to this call's
  // locals and does not block later windows.
  struct Restore {
    GuiPassRecord& state;
    ~Restore() {
      state.current = nullptr;
      state.currentPresses = nullptr;
      state.groups.clear();
    }
  } restore{state};
  if (draw) draw(id);
  if (state.groups.size() != 1) throw InvalidOperationException("A layout group of window " + std::to_string(id) + " was left open.");
  const GuiLayoutGroup& content = state.groups.front();
  // The root group never passes through GuiEndGroup, so its expanding controls are widened here.
  for (const size_t index : content.expanding)
    window.controls[index].rect.width = std::max(window.controls[index].rect.width, content.width);
  const GuiStyle& frame = state.skin.window;
  // Only the position of `rect` is used. With the default skin, content of 100x40 gives a window
  // of 112x64. The controls keep positions relative to the content's own corner.
  window.rect = {rect.x, rect.y, content.width + frame.paddingLeft + frame.paddingRight,
                 content.height + frame.paddingTop + frame.paddingBottom};
  const engine::Rect result = window.rect;
  state.windows[id] = std::move(window);
  return result;
}

void GuiLabels::LayoutLabel(std::string text, const GuiStyle& style, GuiLayoutOptions options) {
  GuiAddControl(GuiControlKind::Label, std::move(text), style, options);
}

bool GuiLabels::LayoutButton(std::string text, const GuiStyle& style, GuiLayoutOptions options) {
  GuiCurrentWindow();
  // Matched by text, so it must come before the text is moved into the control.
  const bool pressed = GuiTakePress(text);
  GuiAddControl(GuiControlKind::Button, std::move(text), style, options);
  return pressed;
}

bool GuiLabels::LayoutToggle(bool value, std::string text, const GuiStyle& style, GuiLayoutOptions options) {
  GuiCurrentWindow();
  // The caller owns the toggle's value: a press flips it, the record shows the new value and the
  // caller gets it back to pass in next time.
  if (GuiTakePress(text)) value = !value;
  GuiAddControl(GuiControlKind::Toggle, std::move(text), style, options).value = value;
  return value;
}

void GuiLabels::BeginHorizontal() { GuiBeginGroup(true); }
void GuiLabels::EndHorizontal() { GuiEndGroup(true); }
void GuiLabels::BeginVertical() { GuiBeginGroup(false); }
void GuiLabels::EndVertical() { GuiEndGroup(false); }

void GuiLabels::Press(int windowId, std::string text) { GuiPassState().presses[windowId].push_back(std::move(text)); }

// Null until the window has been drawn to its end once. A later draw of the same id overwrites the
// entry in place, so the pointer then shows the newer window; Reset ends it.
const GuiWindow* GuiLabels::LastWindow(int id) {
  const auto& windows = GuiPassState().windows;
  auto it = windows.find(id);
  return it == windows.end() ? nullptr : &it->second;
}

// Brings back the default skin as well and drops presses still queued.
void GuiLabels::Reset() { GuiPassState() = GuiPassRecord{}; }

}  // namespace platform::ui

#include "platform/ui/gui_labels.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/system/exceptions.h"

namespace platform::ui {

namespace {

GuiStyle Padded(float left, float right, float top, float bottom) {
  GuiStyle style;
  style.paddingLeft = left;
  style.paddingRight = right;
  style.paddingTop = top;
  style.paddingBottom = bottom;
  return style;
}

GuiSkin DefaultSkin() {
  GuiSkin skin;
  skin.box = Padded(4, 4, 4, 4);
  skin.label = Padded(2, 2, 2, 2);
  skin.label.wordWrap = true;
  skin.button = Padded(6, 6, 3, 3);
  // Room for the check box left of the text.
  skin.toggle = Padded(15, 0, 3, 3);
  // The title bar sits in the top padding.
  skin.window = Padded(6, 6, 18, 6);
  return skin;
}

// One group of a window's layout: its controls follow each other down (or
// across) from its origin.
struct LayoutGroup {
  bool horizontal = false;
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  // The controls placed directly in this group that take its free width.
  std::vector<size_t> expanding;
};

struct GuiState {
  GuiLabel last;
  GuiSkin skin = DefaultSkin();
  std::map<int, GuiWindow> windows;
  std::map<int, std::vector<std::string>> presses;
  // The window being drawn, with its open groups.
  GuiWindow* current = nullptr;
  std::vector<std::string>* currentPresses = nullptr;
  std::vector<LayoutGroup> groups;
};

GuiState& State() {
  static GuiState state;
  return state;
}

GuiWindow& CurrentWindow() {
  auto& state = State();
  if (!state.current) throw InvalidOperationException("GUI layout controls are drawn inside a window.");
  return *state.current;
}

// Takes the room of a `size` item in the innermost group and returns where it goes.
engine::Vector2 Place(engine::Vector2 size) {
  auto& group = State().groups.back();
  engine::Vector2 at;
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

bool TakePress(const std::string& text) {
  auto* presses = State().currentPresses;
  if (!presses) return false;
  auto it = std::find(presses->begin(), presses->end(), text);
  if (it == presses->end()) return false;
  presses->erase(it);
  return true;
}

GuiControl& AddControl(GuiControlKind kind, std::string text, const GuiStyle& style, const GuiLayoutOptions& options) {
  auto& window = CurrentWindow();
  engine::Vector2 size = style.CalcSize(text);
  if (options.width) size.x = *options.width;
  const engine::Vector2 at = Place(size);
  GuiControl control;
  control.kind = kind;
  control.text = std::move(text);
  control.color = style.textColor;
  control.fontSize = style.EffectiveFontSize();
  control.wordWrap = style.wordWrap;
  control.rect = {at.x, at.y, size.x, size.y};
  window.controls.push_back(std::move(control));
  if (options.expandWidth && !State().groups.back().horizontal) State().groups.back().expanding.push_back(window.controls.size() - 1);
  return window.controls.back();
}

void BeginGroup(bool horizontal) {
  CurrentWindow();
  auto& groups = State().groups;
  const auto& parent = groups.back();
  LayoutGroup group;
  group.horizontal = horizontal;
  // Where the next item of the parent would go.
  group.x = parent.horizontal ? parent.x + parent.width : parent.x;
  group.y = parent.horizontal ? parent.y : parent.y + parent.height;
  groups.push_back(group);
}

void EndGroup(bool horizontal) {
  auto& window = CurrentWindow();
  auto& groups = State().groups;
  // The window's own group is ended by the window.
  if (groups.size() < 2 || groups.back().horizontal != horizontal)
    throw InvalidOperationException(horizontal ? "EndHorizontal without its BeginHorizontal."
                                               : "EndVertical without its BeginVertical.");
  LayoutGroup group = std::move(groups.back());
  groups.pop_back();
  for (const size_t index : group.expanding)
    window.controls[index].rect.width = std::max(window.controls[index].rect.width, group.width);
  Place({group.width, group.height});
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

std::vector<std::string> GuiWindow::Texts(GuiControlKind kind) const {
  std::vector<std::string> texts;
  for (const auto& control : controls)
    if (control.kind == kind) texts.push_back(control.text);
  return texts;
}

const GuiControl* GuiWindow::Find(std::string_view text) const {
  for (const auto& control : controls)
    if (control.text == text) return &control;
  return nullptr;
}

GuiStyle GuiLabels::Style(std::string_view name) {
  const auto& skin = State().skin;
  if (name == "Box") return skin.box;
  if (name == "Button") return skin.button;
  if (name == "Toggle") return skin.toggle;
  if (name == "Window") return skin.window;
  return skin.label;
}

GuiSkin& GuiLabels::Skin() { return State().skin; }

void GuiLabels::Label(engine::Rect rect, std::string text, const GuiStyle& style) {
  Label({rect, std::move(text), style.EffectiveFontSize(), style.textColor});
}

void GuiLabels::Label(GuiLabel label) { State().last = std::move(label); }
const GuiLabel& GuiLabels::Last() { return State().last; }

engine::Rect GuiLabels::Window(int id, engine::Rect rect, const std::function<void(int)>& draw, std::string_view title) {
  auto& state = State();
  if (state.current) throw InvalidOperationException("A window cannot be drawn inside another window.");
  GuiWindow window;
  window.id = id;
  window.title = std::string(title);
  std::vector<std::string> presses;
  if (auto it = state.presses.find(id); it != state.presses.end()) {
    presses = std::move(it->second);
    state.presses.erase(it);
  }
  state.current = &window;
  state.currentPresses = &presses;
  state.groups.assign(1, LayoutGroup{});
  struct Restore {
    GuiState& state;
    ~Restore() {
      state.current = nullptr;
      state.currentPresses = nullptr;
      state.groups.clear();
    }
  } restore{state};
  if (draw) draw(id);
  if (state.groups.size() != 1) throw InvalidOperationException("A layout group of window " + std::to_string(id) + " was left open.");
  const LayoutGroup& content = state.groups.front();
  for (const size_t index : content.expanding)
    window.controls[index].rect.width = std::max(window.controls[index].rect.width, content.width);
  const GuiStyle& frame = state.skin.window;
  window.rect = {rect.x, rect.y, content.width + frame.paddingLeft + frame.paddingRight,
                 content.height + frame.paddingTop + frame.paddingBottom};
  const engine::Rect result = window.rect;
  state.windows[id] = std::move(window);
  return result;
}

void GuiLabels::LayoutLabel(std::string text, const GuiStyle& style, GuiLayoutOptions options) {
  AddControl(GuiControlKind::Label, std::move(text), style, options);
}

bool GuiLabels::LayoutButton(std::string text, const GuiStyle& style, GuiLayoutOptions options) {
  CurrentWindow();
  const bool pressed = TakePress(text);
  AddControl(GuiControlKind::Button, std::move(text), style, options);
  return pressed;
}

bool GuiLabels::LayoutToggle(bool value, std::string text, const GuiStyle& style, GuiLayoutOptions options) {
  CurrentWindow();
  if (TakePress(text)) value = !value;
  AddControl(GuiControlKind::Toggle, std::move(text), style, options).value = value;
  return value;
}

void GuiLabels::BeginHorizontal() { BeginGroup(true); }
void GuiLabels::EndHorizontal() { EndGroup(true); }
void GuiLabels::BeginVertical() { BeginGroup(false); }
void GuiLabels::EndVertical() { EndGroup(false); }

void GuiLabels::Press(int windowId, std::string text) { State().presses[windowId].push_back(std::move(text)); }

const GuiWindow* GuiLabels::LastWindow(int id) {
  const auto& windows = State().windows;
  auto it = windows.find(id);
  return it == windows.end() ? nullptr : &it->second;
}

void GuiLabels::Reset() { State() = GuiState{}; }

}  // namespace platform::ui

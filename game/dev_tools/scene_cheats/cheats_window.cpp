/*
 * Runs a debug window's pass: measure, get a place, draw, keep the resulting rectangle. The size
 * kept from one pass is what the next one reports to the rectangle manager, so a width changed by
 * the layout moves the neighbours one pass later.
 */
#include "game/dev_tools/scene_cheats/cheats_window.h"

#include "game/dev_tools/scene_cheats/cheats_rect_manager.h"
#include "platform/ui/gui_labels.h"

namespace game::dev_tools {

namespace {
int& WindowIdCounter() {
  static int counter = 0;
  return counter;
}
}  // namespace

int CheatsWindowIdCounter::Next() { return ++WindowIdCounter(); }
void CheatsWindowIdCounter::Reset() { WindowIdCounter() = 0; }

CheatsWindow::CheatsWindow(std::string windowName) : _windowName(std::move(windowName)), _id(CheatsWindowIdCounter::Next()) {}

void CheatsWindow::OnGUI() {
  // Not set up yet: no place to ask for.
  if (!_rectManager) return;
  MeasureContent();
  _rect = _rectManager->UpdateRect(_windowName, _rect);
  _rect = platform::ui::GuiLabels::Window(_id, _rect, [this](int id) { DrawWindow(id); }, _windowName);
}

void CheatsWindow::Close() { platform::engine::Object::Destroy(&gameObject()); }

void CheatsWindow::OnDestroy() {
  // The manager is null if the window was destroyed before its setup.
  if (_rectManager) _rectManager->RemoveRect(_windowName);
}

}  // namespace game::dev_tools

#pragma once
// The base of the debug windows: each takes the next window id when made,
// and on every immediate-mode pass measures its content, asks the rectangle
// manager for its place under its name, draws itself as a layout window
// there and keeps the rectangle the layout returns. Its object's
// destruction gives the place up, so the windows to its right move left.
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::dev_tools {

class CheatsRectManager;

// The ids of the debug windows, one process-wide sequence from 1.
class CheatsWindowIdCounter {
 public:
  static int Next();
  // The next id is 1 again (tests).
  static void Reset();
};

class CheatsWindow : public platform::engine::Component {
 public:
  int Id() const { return _id; }
  const std::string& WindowName() const { return _windowName; }
  const platform::engine::Rect& CurrentRect() const { return _rect; }
  // One pass of the immediate-mode interface; the frame loop runs one each frame.
  void OnGUI();

 protected:
  explicit CheatsWindow(std::string windowName);
  void SetRectManager(std::shared_ptr<CheatsRectManager> rectManager) { _rectManager = std::move(rectManager); }
  // Sizes what the window draws, before its place is asked for.
  virtual void MeasureContent() {}
  virtual void DrawWindow(int id) = 0;
  // Destroys the window's object at the end of the frame.
  void Close();

  void LateUpdate() override { OnGUI(); }
  void OnDestroy() override;

 private:
  std::string _windowName;
  int _id;
  platform::engine::Rect _rect;
  std::shared_ptr<CheatsRectManager> _rectManager;
};

}  // namespace game::dev_tools

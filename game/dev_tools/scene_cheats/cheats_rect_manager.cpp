/*
 * Keeps one rectangle per window name in a vector whose order is the order on screen. Updates and
 * removals both end in a new layout, which rewrites only x and leaves y, width and height as
 * reported.
 */
#include "game/dev_tools/scene_cheats/cheats_rect_manager.h"

#include <algorithm>

namespace game::dev_tools {

namespace {

std::vector<RectInfo>::iterator FindRect(std::vector<RectInfo>& rects, std::string_view name) {
  return std::find_if(rects.begin(), rects.end(), [name](const RectInfo& info) { return info.Name == name; });
}

}  // namespace

platform::engine::Rect CheatsRectManager::UpdateRect(std::string_view name, platform::engine::Rect rect) {
  auto it = FindRect(_rects, name);
  if (it == _rects.end()) it = _rects.insert(_rects.end(), RectInfo{std::string(name), rect});
  const size_t index = static_cast<size_t>(it - _rects.begin());
  _rects[index].Rect = rect;
  ResortRects();
  return _rects[index].Rect;
}

void CheatsRectManager::RemoveRect(std::string_view name) {
  auto it = FindRect(_rects, name);
  if (it != _rects.end()) _rects.erase(it);
  ResortRects();
  // Raised after the layout, so listeners read final positions; UpdateRect doesn't raise it.
  RectsUpdated();
}

// Each x is the sum of the widths before it: widths 100, 50 and 80 give 0, 100 and 150.
void CheatsRectManager::ResortRects() {
  if (_rects.empty()) return;
  _rects.front().Rect.x = 0;
  for (size_t i = 1; i < _rects.size(); ++i) _rects[i].Rect.x = _rects[i - 1].Rect.x + _rects[i - 1].Rect.width;
}

}  // namespace game::dev_tools

#pragma once
// Lines the debug windows up along the top edge of the screen, left to
// right in the order they first asked for a place, each as wide as it
// reports. Windows of one name share one entry. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/dependencies.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"

namespace game::dev_tools {

struct RectInfo {
  std::string Name;
  platform::engine::Rect Rect;
  bool operator==(const RectInfo&) const = default;
};

class CheatsRectManager final {
 public:
  using Dependencies = platform::di::Deps<>;

  platform::Event<> RectsUpdated;

  // Stores `rect` under `name` (a new entry goes last), lays the entries out
  // again and returns the entry's rectangle as laid out.
  platform::engine::Rect UpdateRect(std::string_view name, platform::engine::Rect rect);
  // Removes the entry of `name` (nothing when there is none), lays the rest
  // out again and raises RectsUpdated.
  void RemoveRect(std::string_view name);
  const std::vector<RectInfo>& Rects() const { return _rects; }

 private:
  void ResortRects();
  std::vector<RectInfo> _rects;
};

}  // namespace game::dev_tools

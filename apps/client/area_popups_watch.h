#pragma once
// The new-area announcement and the area selector as the headless player
// meets them: the announcement's button once it takes presses, then, in the
// selector, the announced area when it can be played, else the current area
// (which closes the selector). Each press prints what it did.
#include <cstdint>
#include <optional>

#include "apps/client/headless_player.h"

namespace client {

class AreaPopupsWatch {
 public:
  explicit AreaPopupsWatch(HeadlessPlayer& player) : player_(player) {}

  // Once per frame.
  void Update();

 private:
  void Announcement();
  void Selector();

  HeadlessPlayer& player_;
  // Pressed in the current showing of each.
  bool announcementPressed_ = false;
  bool selectorPressed_ = false;
  // The area the last announcement named, until the selector has answered it.
  std::optional<int32_t> announced_;
};

}  // namespace client

#pragma once
// The press of a button whose action sends a request: while the request it
// started runs, another press is the same press and starts nothing. Once the
// request has ended, however it ended, the next press starts another; its
// failure goes where an unawaited task's goes. Main thread.
#include <functional>
#include <memory>

#include "platform/async/task.h"

namespace game::ui {

class RequestPress {
 public:
  // Starts `request` unless the one started before is still running; true
  // when it started.
  bool Press(const std::function<platform::async::Task<>()>& request);
  bool UnderWay() const { return *_underWay; }

 private:
  // Shared with the running request, which may outlive the press's owner.
  std::shared_ptr<bool> _underWay = std::make_shared<bool>(false);
};

}  // namespace game::ui

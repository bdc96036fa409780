#pragma once
// The clock the player's prompts are answered on: engine time that passes
// while no exchange with the server or pool job is under way, so a press the
// game is still fetching an answer to is not made again (frames back to
// back outrun the server's replies).
#include <optional>

#include "platform/async/outside_work.h"
#include "platform/engine/time.h"

namespace client {

class PromptClock {
 public:
  // Once per frame: the clock's reading after this frame's time.
  double Tick() {
    const double now = platform::engine::Time::unscaledTime();
    if (last_ && !platform::async::OutsideWork::UnderWay()) seconds_ += now - *last_;
    last_ = now;
    return seconds_;
  }
  double Seconds() const { return seconds_; }

 private:
  std::optional<double> last_;
  double seconds_ = 0;
};

}  // namespace client

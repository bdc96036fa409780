#pragma once
// State that follows the frame loop alive (the scene world, the tween
// engine): Ensure() subscribes to the current loop when it is a new one, and
// the loop's teardown runs `reset` and ends the subscriptions. Loops are told
// apart by generation, so a new loop at a freed loop's address still counts
// as new, and nothing attaches again to a loop that is being torn down.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/frame_loop.h"

namespace platform::engine {

class LoopAttachment {
 public:
  using Subscribe = std::function<std::vector<DisposablePtr>(FrameLoop& loop)>;

  LoopAttachment(Subscribe subscribe, std::function<void()> reset)
      : subscribe_(std::move(subscribe)), reset_(std::move(reset)) {}
  LoopAttachment(const LoopAttachment&) = delete;
  LoopAttachment& operator=(const LoopAttachment&) = delete;

  // The attached loop, or null when none is alive.
  FrameLoop* Ensure() {
    auto* loop = FrameLoop::Current();
    if (loop && loop->Generation() != attached_ && loop->Generation() != dying_) Attach(*loop);
    return loop_;
  }
  FrameLoop* Attached() const { return loop_; }

 private:
  void Attach(FrameLoop& loop) {
    subscriptions_ = subscribe_(loop);
    subscriptions_.push_back(loop.OnDestroying.Add([this] {
      dying_ = attached_;
      reset_();
      loop_ = nullptr;
      attached_ = 0;
      subscriptions_.clear();
    }));
    loop_ = &loop;
    attached_ = loop.Generation();
  }

  Subscribe subscribe_;
  std::function<void()> reset_;
  std::vector<DisposablePtr> subscriptions_;
  FrameLoop* loop_ = nullptr;
  uint64_t attached_ = 0;
  uint64_t dying_ = 0;
};

}  // namespace platform::engine

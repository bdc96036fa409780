#pragma once
// Drivers of the frame loop. The test driver steps frames of a fixed length
// and moves the real-time clock with them, so runs are deterministic. The
// real-time driver runs frames against the wall clock at the target frame
// rate until asked to stop.
#include <atomic>
#include <chrono>
#include <functional>

#include "platform/engine/frame_loop.h"

namespace platform::engine {

inline constexpr float kDefaultFrameDelta = 1.0f / 60.0f;

class FrameDriver : public FrameLoop {
 public:
  // Runs `frames` frames of `dt` unscaled seconds each.
  void Step(int frames = 1, float dt = kDefaultFrameDelta);
  // Steps frames until `done` holds (checked after each) or `maxFrames` ran;
  // true when `done` held.
  bool StepUntil(const std::function<bool()>& done, int maxFrames, float dt = kDefaultFrameDelta);
};

class RealTimeDriver : public FrameLoop {
 public:
  RealTimeDriver();
  // Runs frames until RequestStop or Quit; while paused no frames run.
  void Run();
  // Any thread.
  void RequestStop() { stop_.store(true); }

 private:
  std::chrono::steady_clock::time_point start_;
  std::atomic<bool> stop_{false};
};

}  // namespace platform::engine

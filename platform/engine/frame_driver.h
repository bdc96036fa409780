#pragma once
// Drivers of the frame loop. The test driver steps frames of a fixed length
// and moves the real-time clock with them, so runs are deterministic. The
// real-time driver runs frames until asked to stop, with the real-time clock
// on the wall clock, paced or back to back.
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

// How the real-time driver spaces its frames.
enum class FramePacing {
  // At the target frame rate; a frame's delta is the wall time since the last.
  Paced,
  // With no wait in between; a frame's delta is kDefaultFrameDelta, so what
  // is timed in engine time takes the frames it takes at 60 per second and
  // no wall time, while real-time waits still wait on the wall clock.
  BackToBack,
};

class RealTimeDriver : public FrameLoop {
 public:
  explicit RealTimeDriver(FramePacing pacing = FramePacing::Paced);
  // Runs frames until RequestStop or Quit; while paused no frames run.
  void Run();
  // Any thread.
  void RequestStop() { stop_.store(true); }

 private:
  const FramePacing pacing_;
  std::chrono::steady_clock::time_point start_;
  std::atomic<bool> stop_{false};
};

}  // namespace platform::engine

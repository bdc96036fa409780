#pragma once
// Runs frames until a condition holds, bounded by wall time, for tests whose
// exchanges complete on other threads: without moving the clocks, or moving
// them no further ahead of the wall clock than the exchanges allow.
#include <chrono>
#include <functional>
#include <thread>

#include "libs/protocol_client/testing/loopback_server.h"
#include "platform/engine/frame_driver.h"

namespace TestNet {

inline bool PumpFrames(platform::engine::FrameDriver& engine, const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + kBound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    engine.Step(1, 0.0f);
    std::this_thread::yield();
  }
  return true;
}

// Frames of `dt` until `done`, for waits on animations and timed waits that
// also hold a loopback exchange. A request's timeout runs on the engine's
// real-time clock, which each frame moves by its delta: frames that take no
// wall time would run it out while the answer is still on its way. So the
// clocks move at full speed only while they are less than `lead` seconds
// ahead of the wall time since the start, and stand still beyond it.
inline bool StepFramesUntil(platform::engine::FrameDriver& engine, const std::function<bool()>& done,
                            float dt = platform::engine::kDefaultFrameDelta, double lead = 2.0) {
  using Seconds = std::chrono::duration<double>;
  const auto start = std::chrono::steady_clock::now();
  double moved = 0;
  while (!done()) {
    const double wall = std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now() - start).count();
    if (wall > std::chrono::duration_cast<Seconds>(kBound).count()) return false;
    const bool ahead = moved >= wall + lead;
    engine.Step(1, ahead ? 0.0f : dt);
    if (!ahead) moved += dt;
    std::this_thread::yield();
  }
  return true;
}

}  // namespace TestNet

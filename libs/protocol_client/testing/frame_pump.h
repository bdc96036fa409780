#pragma once
// Runs frames without moving the clocks until a condition holds, bounded by
// wall time, for tests whose exchanges complete on other threads.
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

}  // namespace TestNet

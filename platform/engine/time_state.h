#pragma once
// The storage behind Time, written by the frame loop.
#include <atomic>
#include <cstdint>

namespace platform::engine::detail {

struct TimeState {
  std::atomic<float> deltaTime{0};
  std::atomic<float> unscaledDeltaTime{0};
  std::atomic<double> time{0};
  std::atomic<double> unscaledTime{0};
  std::atomic<double> realtime{0};
  std::atomic<double> fixedTime{0};
  std::atomic<float> fixedDeltaTime{0.02f};
  std::atomic<float> timeScale{1};
  std::atomic<int64_t> frameCount{0};
  // Game time at the last single scene load.
  std::atomic<double> levelLoadTime{0};
  std::atomic<int> targetFrameRate{-1};
  std::atomic<bool> inFixedStep{false};

  void Reset();
};

TimeState& CurrentTime();

}  // namespace platform::engine::detail

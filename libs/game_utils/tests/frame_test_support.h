#pragma once
// What the runtime tests share: a frame driver stepped by hand, the engine
// log captured, a trace of "what@frame" marks, and small routines.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"

namespace game_utils_tests {

using platform::engine::Routine;
using platform::engine::Time;

class FrameTest : public ::testing::Test {
 protected:
  ~FrameTest() override { Time::SetTimeScale(1.0f); }

  void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::frameCount())); }
  std::function<void()> Marker(std::string what) {
    return [this, what] { Mark(what); };
  }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  std::vector<std::string> trace;
};

// Marks its end after `frames` frames; `~name` marks when it is destroyed unfinished.
inline Routine Frames(std::vector<std::string>* trace, std::string name, int frames) {
  struct Guard {
    std::vector<std::string>* trace;
    std::string name;
    bool done = false;
    ~Guard() {
      if (!done) trace->push_back("~" + name);
    }
  } guard{trace, name};
  for (int i = 0; i < frames; ++i) co_yield nullptr;
  guard.done = true;
  trace->push_back(name + "@" + std::to_string(Time::frameCount()));
}

// Spins until `done` holds or `timeout` passed: only for hand-offs to real threads.
inline bool SpinUntil(const std::function<bool()>& done, std::chrono::seconds timeout = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

}  // namespace game_utils_tests

#include "platform/engine/frame_driver.h"

#include <thread>

#include "platform/engine/time.h"

namespace platform::engine {

void FrameDriver::Step(int frames, float dt) {
  for (int i = 0; i < frames; ++i) RunFrame(dt, Time::realtimeSinceStartup() + dt);
}

bool FrameDriver::StepUntil(const std::function<bool()>& done, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    Step(1, dt);
    if (done()) return true;
  }
  return false;
}

RealTimeDriver::RealTimeDriver(FramePacing pacing) : pacing_(pacing), start_(std::chrono::steady_clock::now()) {}

void RealTimeDriver::Run() {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  auto next = last;
  while (!stop_.load() && !HasQuit()) {
    const int rate = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    const bool paced = pacing_ == FramePacing::Paced;
    // A paused loop runs no frames, so it waits out the period even when unpaced.
    if (paced || IsPaused()) {
      next += period;
      std::this_thread::sleep_until(next);
    }
    const auto now = Clock::now();
    // After a stall the schedule restarts from now instead of racing to catch up.
    if (now - next > period) next = now;
    const float dt = paced ? std::chrono::duration<float>(now - last).count() : kDefaultFrameDelta;
    last = now;
    if (IsPaused()) continue;
    RunFrame(dt, std::chrono::duration<double>(now - start_).count());
  }
}

}  // namespace platform::engine

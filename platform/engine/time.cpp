/*
 * Answers game code's clock questions from one shared TimeState, which the frame loop fills.
 * Fields are separate atomics, so a single read is whole, but two reads from another thread may
 * fall in different frames.
 */
#include "platform/engine/time.h"

#include "platform/engine/time_state.h"
#include "platform/system/exceptions.h"

namespace platform::engine {

namespace detail {

// Built on the first call, so it is ready even for code running during static initialisation.
TimeState& CurrentTime() {
  static TimeState state;
  return state;
}

// Repeats the default member values of TimeState; the two must be changed together. Settings such
// as the time scale are reset as well.
void TimeState::Reset() {
  deltaTime = 0;
  unscaledDeltaTime = 0;
  time = 0;
  unscaledTime = 0;
  realtime = 0;
  fixedTime = 0;
  fixedDeltaTime = 0.02f;
  timeScale = 1;
  frameCount = 0;
  levelLoadTime = 0;
  targetFrameRate = -1;
  inFixedStep = false;
}

}  // namespace detail

using detail::CurrentTime;

float Time::deltaTime() {
  auto& t = CurrentTime();
  return t.inFixedStep ? t.fixedDeltaTime.load() : t.deltaTime.load();
}
float Time::unscaledDeltaTime() { return CurrentTime().unscaledDeltaTime; }
double Time::time() { return CurrentTime().time; }
float Time::timeSinceLevelLoad() {
  auto& t = CurrentTime();
  // Subtracts in double before narrowing: near 100000 seconds a float moves in steps of about
  // 0.008, too coarse for frame times.
  return static_cast<float>(t.time.load() - t.levelLoadTime.load());
}
double Time::unscaledTime() { return CurrentTime().unscaledTime; }
double Time::realtimeSinceStartup() { return CurrentTime().realtime; }
double Time::fixedTime() { return CurrentTime().fixedTime; }
float Time::fixedDeltaTime() { return CurrentTime().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(seconds > 0)) throw ArgumentOutOfRangeException("fixedDeltaTime");
  CurrentTime().fixedDeltaTime = seconds;
}
float Time::timeScale() { return CurrentTime().timeScale; }
void Time::SetTimeScale(float scale) {
  // Zero is accepted here; negative values and NaN are not.
  if (!(scale >= 0)) throw ArgumentOutOfRangeException("timeScale");
  CurrentTime().timeScale = scale;
}
int64_t Time::frameCount() { return CurrentTime().frameCount; }
int Time::targetFrameRate() { return CurrentTime().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { CurrentTime().targetFrameRate = framesPerSecond; }

}  // namespace platform::engine

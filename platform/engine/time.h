#pragma once
// The frame clock as game code reads it. The frame loop advances it once per
// frame; game time follows the time scale, unscaled and real time do not.
// Main thread for writes; reads are safe anywhere.
#include <cstdint>

namespace platform::engine {

class Time {
 public:
  // Scaled seconds since the last frame; the fixed step inside FixedUpdate.
  static float deltaTime();
  static float unscaledDeltaTime();
  // Scaled seconds since start-up, as of the current frame.
  static double time();
  // Scaled seconds since the last single scene load began.
  static float timeSinceLevelLoad();
  static double unscaledTime();
  // Seconds since start-up, moving with the frames under the test driver and
  // with the wall clock under the real-time driver.
  static double realtimeSinceStartup();
  static double fixedTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  // ArgumentOutOfRangeException for a negative scale.
  static void SetTimeScale(float scale);
  static int64_t frameCount();
  // Frames per second the real-time driver aims at; -1 is its default (60).
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace platform::engine

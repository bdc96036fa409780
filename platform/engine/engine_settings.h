#pragma once
// Engine settings the game switches at start-up. Headless they change
// nothing; they are holders a test can read.
#include <array>

#include "platform/engine/log_console.h"

namespace platform::engine {

enum class StackTraceLogType { None, ScriptOnly, Full };

struct EngineSettings {
  static inline bool isEditor = false;
  static inline bool multiTouchEnabled = true;
  // -1: the platform's default.
  static inline int targetFrameRate = -1;
  // Indexed by LogType.
  static inline std::array<StackTraceLogType, 4> stackTraceLogType{StackTraceLogType::ScriptOnly, StackTraceLogType::ScriptOnly,
                                                                   StackTraceLogType::ScriptOnly, StackTraceLogType::ScriptOnly};
  static void SetStackTraceLogType(LogType type, StackTraceLogType value) {
    stackTraceLogType[static_cast<size_t>(type)] = value;
  }
  static StackTraceLogType GetStackTraceLogType(LogType type) { return stackTraceLogType[static_cast<size_t>(type)]; }

  // The engine's own analytics and performance reporting.
  static inline bool analyticsInitializeOnStartup = true;
  static inline bool analyticsEnabled = true;
  static inline bool analyticsLimitUserTracking = false;
  static inline bool analyticsDeviceStatsEnabled = true;
  static inline bool performanceReportingEnabled = true;

  // Back to a fresh process's values.
  static void Reset() {
    multiTouchEnabled = true;
    targetFrameRate = -1;
    stackTraceLogType.fill(StackTraceLogType::ScriptOnly);
    analyticsInitializeOnStartup = analyticsEnabled = analyticsDeviceStatsEnabled = performanceReportingEnabled = true;
    analyticsLimitUserTracking = false;
  }
};

// The engine's built-in splash screen: headless, only whether it shows.
struct SplashScreen {
  static inline bool isShowing = false;
  static void Begin() { isShowing = true; }
  static void Draw() {}
  // At once, with no fade of its own.
  static void Stop() { isShowing = false; }
};

}  // namespace platform::engine

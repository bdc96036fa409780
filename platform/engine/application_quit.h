#pragma once
// The process-wide quit signal: one cancellation source, cancelled when the
// frame loop raises OnApplicationQuit, so work that must stop with the
// application (network exchanges) observes a single token.
#include "platform/async/cancellation.h"

namespace platform::engine {

class ApplicationQuit {
 public:
  // Any thread.
  static async::CancellationToken Token();
  static bool IsRequested();
  static void Cancel();
  // A fresh, uncancelled source (tests, and a loop started after a quit).
  static void Reset();
};

}  // namespace platform::engine

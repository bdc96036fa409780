#pragma once
// Which platform the process runs on. There is no engine to detect: the
// process states it once at start (the client: EngineOther, the local server:
// NotEngine); until then it is NotEngine.
#include <atomic>
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace Orvendal {

ORV_ENUM(RuntimePlatform, int32_t, "Orvendal", EngineWebGL = 0, EngineOther = 1, NotEngine = 2, Server = 2)

class RuntimeHelpers {
 public:
  // Call before anything reads it.
  static void SetPlatform(RuntimePlatform platform) { platform_.store(platform, std::memory_order_relaxed); }

  static RuntimePlatform Platform() { return platform_.load(std::memory_order_relaxed); }
  static bool IsServer() { return Platform() == RuntimePlatform::NotEngine; }
  static bool IsEngine() { return Platform() != RuntimePlatform::NotEngine; }
  static bool IsWebGL() { return Platform() == RuntimePlatform::EngineWebGL; }

 private:
  static inline std::atomic<RuntimePlatform> platform_{RuntimePlatform::NotEngine};
};

}  // namespace Orvendal

#pragma once
// Objects kept alive across scene loads, destroyed together by the hard
// reload. Every operation writes to the engine's log and holds one lock.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace Quellbay::Utils {

class DetachedObjects {
 public:
  static void Register(const std::shared_ptr<platform::engine::Object>& detached);
  static void Unregister(const std::shared_ptr<platform::engine::Object>& detached);
  static void DestroyDetachedObjects();
  // Run once at process start, before boot: starts the registry empty and
  // reports what a previous run left behind.
  static void Reload();
  static size_t Count();

 private:
  static std::string ObjectName(const platform::engine::Object* object);
};

}  // namespace Quellbay::Utils

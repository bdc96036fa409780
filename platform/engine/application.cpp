#include "platform/engine/application.h"

#include <atomic>

namespace platform::engine {

namespace {
std::string& Version() {
  static std::string* version = new std::string();
  return *version;
}
std::atomic<OperatingSystemKind>& OsKind() {
  static std::atomic<OperatingSystemKind> kind{OperatingSystemKind::Other};
  return kind;
}
}  // namespace

const std::string& Application::version() { return Version(); }
void Application::SetVersion(std::string version) { Version() = std::move(version); }

OperatingSystemKind Application::operatingSystemKind() { return OsKind().load(std::memory_order_relaxed); }
void Application::SetOperatingSystemKind(OperatingSystemKind kind) { OsKind().store(kind, std::memory_order_relaxed); }

}  // namespace platform::engine

/*
 * Holds process-wide application facts in function-local statics, created on first use, which the
 * static accessors read and replace.
 */
#include "platform/engine/application.h"

#include <atomic>

namespace platform::engine {

namespace {
// Never deleted, so the returned reference stays valid during static destruction; a later
// SetVersion changes the text seen through it.
std::string& Version() {
  static std::string* version = new std::string();
  return *version;
}
std::string& InstallerName() {
  static std::string* name = new std::string();
  return *name;
}
std::atomic<OperatingSystemKind>& OsKind() {
  static std::atomic<OperatingSystemKind> kind{OperatingSystemKind::Other};
  return kind;
}
}  // namespace

const std::string& Application::version() { return Version(); }
void Application::SetVersion(std::string version) { Version() = std::move(version); }
const std::string& Application::installerName() { return InstallerName(); }
void Application::SetInstallerName(std::string name) { InstallerName() = std::move(name); }

// Relaxed order is enough because the value stands alone and publishes no other data.
OperatingSystemKind Application::operatingSystemKind() { return OsKind().load(std::memory_order_relaxed); }
void Application::SetOperatingSystemKind(OperatingSystemKind kind) { OsKind().store(kind, std::memory_order_relaxed); }

}  // namespace platform::engine

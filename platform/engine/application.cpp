#include "platform/engine/application.h"

namespace platform::engine {

namespace {
std::string& Version() {
  static std::string* version = new std::string();
  return *version;
}
}  // namespace

const std::string& Application::version() { return Version(); }
void Application::SetVersion(std::string version) { Version() = std::move(version); }

}  // namespace platform::engine

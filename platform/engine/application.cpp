#include "platform/engine/application.h"

namespace platform::engine {

namespace {
std::string& Version() {
  static std::string* version = new std::string();
  return *version;
}
std::string& InstallerName() {
  static std::string* name = new std::string();
  return *name;
}
}  // namespace

const std::string& Application::version() { return Version(); }
void Application::SetVersion(std::string version) { Version() = std::move(version); }
const std::string& Application::installerName() { return InstallerName(); }
void Application::SetInstallerName(std::string name) { InstallerName() = std::move(name); }

}  // namespace platform::engine

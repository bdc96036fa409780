#pragma once
// What the application knows about itself.
#include <string>

namespace platform::engine {

class Application {
 public:
  // The build's version text; empty until the app sets it.
  static const std::string& version();
  static void SetVersion(std::string version);
  // The name of the store or tool that installed the app, as the platform
  // reports it; empty headless, and where the platform does not say.
  static const std::string& installerName();
  static void SetInstallerName(std::string name);
};

}  // namespace platform::engine

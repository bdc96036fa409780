#pragma once
// What the application knows about itself.
#include <cstdint>
#include <string>

namespace platform::engine {

// The operating system the application runs on; headless it is Other.
enum class OperatingSystemKind : int32_t { Other = 0, Ios = 1, Android = 2 };

class Application {
 public:
  // The build's version text; empty until the app sets it.
  static const std::string& version();
  static void SetVersion(std::string version);
  // The name of the store or tool that installed the app, as the platform
  // reports it; empty headless, and where the platform does not say.
  static const std::string& installerName();
  static void SetInstallerName(std::string name);

  // Any thread may read it; tests set the phone kinds.
  static OperatingSystemKind operatingSystemKind();
  static void SetOperatingSystemKind(OperatingSystemKind kind);
};

}  // namespace platform::engine

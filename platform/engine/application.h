#pragma once
// What the application knows about itself.
#include <string>

namespace platform::engine {

class Application {
 public:
  // The build's version text; empty until the app sets it.
  static const std::string& version();
  static void SetVersion(std::string version);
};

}  // namespace platform::engine

#pragma once
// The full build version: the application's version followed by the build
// text asset, with no separator.
#include <string>

#include "platform/engine/application.h"

namespace game::startup {

class BuildVersionModel {
 public:
  explicit BuildVersionModel(const std::string& textAsset)
      : FullVersion(platform::engine::Application::version() + textAsset) {}

  std::string FullVersion;
};

}  // namespace game::startup

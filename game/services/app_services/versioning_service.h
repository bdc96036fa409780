#pragma once
// The two forms of the build's version: the one shown to the player and the
// one the game server reads (three parts, a point, the platform number), and
// whether this is the first start of a new build. Worked out once, when the
// service is created, from the application's version, its operating system
// and the stored version of the build that ran last.
#include <string>
#include <string_view>

#include "game/networking/user_auth_model.h"
#include "platform/di/dependencies.h"

namespace game::services::app_services {

class VersioningService final : public networking::IVersioningService {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<networking::IVersioningService>;

  static constexpr std::string_view LogPrefix = "[VersioningService]";
  static constexpr std::string_view PrevVersionPrefsKey = "PrevVersion";

  // Reads and saves the preferences at once.
  VersioningService();

  const std::string& VisibleVersion() const { return _visibleVersion; }
  std::string ServerOrientedVersion() const override { return _serverOrientedVersion; }
  bool BuildVersionChangeDetected() const { return _buildVersionChangeDetected; }

 private:
  std::string _visibleVersion;
  std::string _serverOrientedVersion;
  bool _buildVersionChangeDetected = false;
};

}  // namespace game::services::app_services

/*
 * Computes both version strings in the constructor, then compares the full version with the one
 * stored by the previous start and replaces it. The helpers cut the version at its points and pick
 * the platform number that ends the server's form. Later calls only return the stored results, so
 * a change to the application's version afterwards is not seen.
 */
#include "game/services/app_services/versioning_service.h"

#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/log_console.h"
#include "platform/storage/preferences_holder.h"

namespace game::services::app_services {

namespace {

using platform::engine::EngineLog;
using platform::engine::OperatingSystemKind;

int32_t PlatformNumber(OperatingSystemKind kind) {
  switch (kind) {
    case OperatingSystemKind::Ios:
      return 1;
    case OperatingSystemKind::Android:
      return 2;
    case OperatingSystemKind::Other:
      break;
  }
  return 0;
}

// Empty parts are kept, so there is one part more than there are points: "" gives one empty part,
// "1..2" gives three.
std::vector<std::string> SplitAtPoints(const std::string& version) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t point = version.find('.', start);
    parts.push_back(version.substr(start, point == std::string::npos ? std::string::npos : point - start));
    if (point == std::string::npos) return parts;
    start = point + 1;
  }
}

// Three parts as they are, the first three of four; anything else unchanged
// after an error line.
std::string MainVersion(const std::string& version) {
  const auto parts = SplitAtPoints(version);
  if (parts.size() == 3) return version;
  if (parts.size() == 4) return parts[0] + "." + parts[1] + "." + parts[2];
  EngineLog::LogError(std::string(VersioningService::LogPrefix) + " Can't parse current version:" + version);
  return version;
}

}  // namespace

VersioningService::VersioningService() {
  _visibleVersion = platform::engine::Application::version();
  _serverOrientedVersion =
      MainVersion(_visibleVersion) + "." +
      std::to_string(PlatformNumber(platform::engine::Application::operatingSystemKind()));

  auto& preferences = platform::storage::PreferencesHolder::Current();
  // Read before SetString below overwrites it; the other way round no change would ever be
  // detected.
  const std::string previous = preferences.GetString(PrevVersionPrefsKey);
  _buildVersionChangeDetected = previous != _visibleVersion;
  if (_buildVersionChangeDetected)
    EngineLog::Log(std::string(LogPrefix) + " New version detected: " + previous + "->" + _visibleVersion);
  preferences.SetString(PrevVersionPrefsKey, _visibleVersion);
  preferences.Save();

  EngineLog::Log(std::string(LogPrefix) + " VisibleVersion:" + _visibleVersion +
                 " ServerOrientedVersion:" + _serverOrientedVersion);
}

}  // namespace game::services::app_services

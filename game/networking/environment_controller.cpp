/*
 * Picks the name of the server environment for this run and stores a request for a later one. A
 * controller starts on prod; SwitchBackedEnvironment can replace the name from the resource file
 * and SwitchRuntimeEnvironment from the preferences, so whichever succeeds last decides. Both
 * check the name against the available set before assigning it, which keeps environment_ a
 * permitted name throughout. The stored request lives in the preferences, not in the controller,
 * so static methods write, read and delete it.
 */
#include "game/networking/environment_controller.h"

#include "platform/engine/application_paths.h"
#include "platform/engine/log_console.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/exceptions.h"

namespace game::networking {

namespace {

using platform::engine::EngineLog;
using platform::storage::PreferencesHolder;

std::string Prefixed(std::string_view text) {
  std::string line(EnvironmentController::LogPrefix);
  line += ' ';
  line += text;
  return line;
}

}  // namespace

// Built once on first use and shared afterwards. The transparent comparator std::less<> lets a
// string_view be looked up without building a std::string. Only "prod" is in the set, so "dev" is
// refused although Environments has a constant for it.
const std::set<std::string, std::less<>>& Environments::AvailableEnvironments() {
  static const std::set<std::string, std::less<>> available{std::string(Prod)};
  return available;
}

bool Environments::IsEnvironmentAvailable(std::string_view name) {
  return AvailableEnvironments().contains(name);
}

EnvironmentController::EnvironmentController(bool) : environment_(Environments::Prod) {}

// Gives the relative path Assets/NetworkingConfigs/Resources/ActiveConfig. Its last folder must
// stay in step with EnvironmentSettingsResourcesPath, which spells out "ActiveConfig/environment"
// separately.
std::filesystem::path EnvironmentController::EnvironmentSettingsFolder() {
  return std::filesystem::path("Assets") / "NetworkingConfigs" / "Resources" / EnvironmentFileFolder;
}

std::filesystem::path EnvironmentController::EnvironmentNameFile() {
  return EnvironmentSettingsFolder() / EnvironmentFile;
}

// The boot sequence runs this before the game's log facade is installed, so
// every line goes to the engine console.
std::optional<std::string> EnvironmentController::GetBackedEnvironment() {
  const auto path = platform::engine::ApplicationPaths::resourcesPath() / EnvironmentSettingsResourcesPath;
  try {
    // An environment name: anything near this size is not one.
    return platform::storage::ReadFileIfExists(path, 64 * 1024);
  } catch (const std::exception& e) {
    // A failed read is logged and then looks like a missing file to the caller, so start-up goes
    // on with the current name.
    EngineLog::LogException(e);
    return std::nullopt;
  }
}

void EnvironmentController::SwitchBackedEnvironment() {
  const std::optional<std::string> backed = GetBackedEnvironment();
  // An empty file counts as no file, so it gets the "not found" warning and not the one for an
  // unavailable name.
  if (!backed || backed->empty()) {
    EngineLog::LogWarning(Prefixed("Environment not found. Current env set to " + environment_));
    return;
  }
  if (!Environments::IsEnvironmentAvailable(*backed)) {
    WarnNotAvailable(*backed);
    return;
  }
  environment_ = *backed;
  EngineLog::Log(Prefixed("Loaded environment from file:" + environment_));
}

bool EnvironmentController::HasEnvironmentSwitchRequest() {
  return PreferencesHolder::Current().HasKey(EnvironmentSwitchRequested);
}

std::optional<std::string> EnvironmentController::GetEnvironmentSwitchRequest() {
  // Asking for the key first keeps "no request" (nullopt) apart from a stored empty string.
  if (!HasEnvironmentSwitchRequest()) return std::nullopt;
  return PreferencesHolder::Current().GetString(EnvironmentSwitchRequested);
}

// Applying a request does not delete it: it takes effect again on later starts until
// ClearRuntimeEnvironmentRequest runs. A refused name stays stored too.
void EnvironmentController::SwitchRuntimeEnvironment(bool ignorePrefs) {
  if (ignorePrefs) return;
  const std::optional<std::string> requested = GetEnvironmentSwitchRequest();
  if (!requested) return;
  if (!Environments::IsEnvironmentAvailable(*requested)) {
    WarnNotAvailable(*requested);
    return;
  }
  environment_ = *requested;
  EngineLog::Log(Prefixed("Loaded environment from prefs:" + environment_));
}

void EnvironmentController::SetRuntimeEnvironmentRequest(std::string_view name) {
  // The check comes before any write, so a refused name leaves an earlier request in place.
  if (!Environments::IsEnvironmentAvailable(name))
    throw platform::InvalidOperationException(
        Prefixed("Environment " + std::string(name) + " is not available and can not be requested"));
  EngineLog::LogWarning(Prefixed("Environment will be switch to " + std::string(name) + " after reboot"));
  auto& preferences = PreferencesHolder::Current();
  preferences.SetString(EnvironmentSwitchRequested, name);
  // The running controller keeps its name; saving here makes the request available to the next
  // start.
  preferences.Save();
}

void EnvironmentController::ClearRuntimeEnvironmentRequest() {
  auto& preferences = PreferencesHolder::Current();
  preferences.DeleteKey(EnvironmentSwitchRequested);
  preferences.Save();
}

void EnvironmentController::SetBackedEnvironment(std::string_view) {}

void EnvironmentController::WarnNotAvailable(std::string_view name) const {
  EngineLog::LogWarning(
      Prefixed("Environment " + std::string(name) + " is not available. Current env set to " + environment_));
}

}  // namespace game::networking

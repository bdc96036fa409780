#pragma once
// The server environment the client talks to. Every environment-dependent
// configuration (networking, balance store, advertisements, asset server) is
// looked up by `Environment`. A switch, baked into the read-only resources or
// requested at run time for the next start, must happen before the project
// container is built, because its installers read the name while building.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace game::networking {

class Environments {
 public:
  static constexpr std::string_view Prod = "prod";
  static constexpr std::string_view Dev = "dev";
  static constexpr std::string_view Test = "test";
  static constexpr std::string_view Uat = "uat";
  static constexpr std::string_view DevRed = "devred";
  static constexpr std::string_view DevBlue = "devblue";
  static constexpr std::string_view DefaultEnvironment = Prod;

  // The names this client may use.
  static const std::set<std::string, std::less<>>& AvailableEnvironments();
  // Exact and case-sensitive.
  static bool IsEnvironmentAvailable(std::string_view name);
};

class EnvironmentController {
 public:
  static constexpr std::string_view NetConfigNameEnding = "NetCfg.assset";
  static constexpr std::string_view EnvironmentSettingsResourcesPath = "ActiveConfig/environment";
  static constexpr std::string_view EnvironmentFile = "environment";
  static constexpr std::string_view EnvironmentFileFolder = "ActiveConfig";
  static constexpr std::string_view LogPrefix = "[EnvironmentController]";
  static constexpr std::string_view EnvironmentSwitchRequested = "EnvironmentSwitchRequested";

  // `ignorePrefs` does not influence construction.
  explicit EnvironmentController(bool ignorePrefs = false);

  const std::string& Environment() const { return environment_; }

  // The project-side location of the baked environment file.
  static std::filesystem::path EnvironmentSettingsFolder();
  static std::filesystem::path EnvironmentNameFile();

  // The text of the resource "ActiveConfig/environment", or nullopt without one.
  static std::optional<std::string> GetBackedEnvironment();
  void SwitchBackedEnvironment();

  static bool HasEnvironmentSwitchRequest();
  static std::optional<std::string> GetEnvironmentSwitchRequest();
  void SwitchRuntimeEnvironment(bool ignorePrefs);
  // InvalidOperationException for a name this client may not use; nothing is stored then.
  static void SetRuntimeEnvironmentRequest(std::string_view name);
  static void ClearRuntimeEnvironmentRequest();
  static void SetBackedEnvironment(std::string_view name);

 private:
  void WarnNotAvailable(std::string_view name) const;

  std::string environment_;
};

// The developer menu's environment page; it has nothing to show yet.
class EnvironmentCheats {
 public:
  EnvironmentCheats() = default;
};

}  // namespace game::networking

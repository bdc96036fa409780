#pragma once
// Records the session through the session-recording SDK, tied to the
// player's user id. The SDK's project keys, one for the production servers
// and one for every other environment, come from the deployment's
// configuration (its environment) and never from the source; without a
// well-formed key nothing is started. Nothing in the game installs this
// recorder: SessionRecorderInstaller binds it where a build wants recording.
#include <memory>
#include <string>

#include "game/features/system_popups/screen_recording/screen_recorder.h"
#include "platform/di/di_container.h"

namespace game::networking {
class EnvironmentController;
class LocalUserData;
}  // namespace game::networking

namespace game::features::system_popups {

struct SessionRecorderKeys {
  static constexpr const char* ProductionKeyVariable = "ORVENDAL_SESSION_RECORDER_PROD_KEY";
  static constexpr const char* OtherKeyVariable = "ORVENDAL_SESSION_RECORDER_KEY";

  std::string Production;
  std::string Other;

  // The two keys of the running deployment; an unset one is empty.
  static SessionRecorderKeys FromDeployment();
  // 40 lower-case hexadecimal digits.
  static bool IsWellFormed(const std::string& key);
};

class SessionScreenRecorder final : public IScreenRecorder {
 public:
  static constexpr const char* LogPrefix = "[SessionScreenRecorder]";

  using Dependencies = platform::di::Deps<networking::LocalUserData, networking::EnvironmentController, SessionRecorderKeys>;
  using Interfaces = platform::di::Contracts<IScreenRecorder>;

  SessionScreenRecorder(std::shared_ptr<networking::LocalUserData> localUserData,
                        std::shared_ptr<networking::EnvironmentController> environmentController,
                        std::shared_ptr<SessionRecorderKeys> keys);

  void Record() override;
  void BlockSensitiveData() override;
  void UnblockSensitiveData() override;

  // The key of `environment`: the production one for "prod" exactly, the
  // other one after a warning for any other name.
  std::string ProjectKey(const std::string& environment) const;

 private:
  std::shared_ptr<networking::LocalUserData> _localUserData;
  std::shared_ptr<networking::EnvironmentController> _environmentController;
  std::shared_ptr<SessionRecorderKeys> _keys;
};

class SessionRecorderInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::system_popups

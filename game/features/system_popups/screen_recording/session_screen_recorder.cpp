/*
 * Starts a recording under the project key that fits the current environment and switches its
 * picture off and on. The keys are read from environment variables by the installer's factory and
 * handed to the recorder as a shared object. Record chooses a key, checks its form, and sets up
 * the SDK before naming the user; the block and unblock calls go straight to the SDK's current
 * instance.
 */
#include "game/features/system_popups/screen_recording/session_screen_recorder.h"

#include <algorithm>
#include <cstdlib>

#include "game/networking/environment_controller.h"
#include "game/networking/local_user_data.h"
#include "libs/foundation/log.h"
#include "platform/sdk/session_recorder.h"

namespace game::features::system_popups {

namespace {

using Orvendal::Logger::Log;

std::string Variable(const char* name) {
  // getenv gives null for an unset variable, and a std::string must not be built from null. The
  // empty string returned instead fails IsWellFormed by its length.
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

// Filled by position, so the order must follow the fields: Production, then Other. Both are
// strings, and a swap would still compile.
SessionRecorderKeys SessionRecorderKeys::FromDeployment() { return {Variable(ProductionKeyVariable), Variable(OtherKeyVariable)}; }

bool SessionRecorderKeys::IsWellFormed(const std::string& key) {
  // A key of 39 digits fails on length, and one with an upper-case 'A' fails on its characters.
  // Only the form is tested, not whether the SDK's service knows the key.
  return key.size() == 40 && std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

SessionScreenRecorder::SessionScreenRecorder(std::shared_ptr<networking::LocalUserData> localUserData,
                                             std::shared_ptr<networking::EnvironmentController> environmentController,
                                             std::shared_ptr<SessionRecorderKeys> keys)
    : _localUserData(std::move(localUserData)), _environmentController(std::move(environmentController)), _keys(std::move(keys)) {}

std::string SessionScreenRecorder::ProjectKey(const std::string& environment) const {
  if (environment == networking::Environments::Prod) return _keys->Production;
  Log::Warn("{0} Unsupported environment {1}", LogPrefix, environment);
  return _keys->Other;
}

void SessionScreenRecorder::Record() {
  Log::Info("{0} Started recording", LogPrefix);
  platform::sdk::SessionRecorderOptions options;
  options.ProjectKey = ProjectKey(_environmentController->Environment());
  // Stops before the SDK is touched. The log names the environment and leaves the key out.
  if (!SessionRecorderKeys::IsWellFormed(options.ProjectKey)) {
    Log::Error("{0} The deployment gives no project key for the environment {1}", LogPrefix, _environmentController->Environment());
    return;
  }
  options.CrashReporterLink = true;
  options.StartNewSession = true;
  options.StartNewUser = true;
  auto& sdk = platform::sdk::SessionRecorder::Current();
  sdk.SetupAndStartRecording(options);
  // Set after the start, so the identifier goes to the session just begun. The numeric id is sent
  // as decimal text, 42 as "42".
  sdk.SetUserIdentifier(std::to_string(_localUserData->UserId().Value()));
}

void SessionScreenRecorder::BlockSensitiveData() {
  Log::Info("{0} Blocked sensitive data", LogPrefix);
  // Changes the rendering mode alone; the recording is not stopped here.
  platform::sdk::SessionRecorder::Current().SetRenderingMode(platform::sdk::SessionRenderingMode::NoRendering);
}

void SessionScreenRecorder::UnblockSensitiveData() {
  Log::Info("{0} Unblocked  sensitive data", LogPrefix);
  // Blocks are not counted: after two calls to block, a single unblock already brings the picture
  // back.
  platform::sdk::SessionRecorder::Current().SetRenderingMode(platform::sdk::SessionRenderingMode::Native);
}

void SessionRecorderInstaller::InstallBindings() {
  auto& container = Container();
  // The variables are read when the keys are first resolved, and AsSingle keeps that result, so
  // later changes to the environment are not seen.
  container.Bind<SessionRecorderKeys>().FromMethod([] { return std::make_shared<SessionRecorderKeys>(SessionRecorderKeys::FromDeployment()); }).AsSingle();
  container.BindInterfacesAndSelfTo<SessionScreenRecorder>().AsSingle();
}

}  // namespace game::features::system_popups

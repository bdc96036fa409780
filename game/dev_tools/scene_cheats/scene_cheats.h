#pragma once
// The fishing scene's debug-console commands: the override observer, the
// tutorial state observer, the tutorial overlay reset, the shader switcher
// and the log settings panel. They are in the console from this object's
// creation until the fishing scene's object is destroyed.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/dev_tools/scene_cheats/log_settings_gui.h"
#include "game/dev_tools/scene_cheats/override_observer_cheat.h"
#include "game/dev_tools/scene_cheats/shader_switch_cheat.h"
#include "game/dev_tools/scene_cheats/tutorial_state_observer_cheat.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::services::performance {
class ISceneDestroyNotifier;
}

namespace game::dev_tools {

class TutorialServiceReset;

class SceneCheats final {
 public:
  static constexpr const char* OverridesListCommand = "OverridesList";
  static constexpr const char* TutorStateCommand = "TutorState";
  static constexpr const char* TutorUiResetCommand = "TutorUiReset";
  static constexpr const char* ShadersCommand = "Shaders";
  static constexpr const char* LogsSettingsCommand = "LogsSettings";

  using Dependencies =
      platform::di::Deps<services::performance::ISceneDestroyNotifier, OverrideObserverCheatGui::Factory,
                         TutorialStateObserverCheatGui::Factory, ShaderSwitchCheatView::Factory, LogSettingsGui::Factory,
                         TutorialServiceReset>;

  SceneCheats(std::shared_ptr<services::performance::ISceneDestroyNotifier> sceneMonoController,
              std::shared_ptr<OverrideObserverCheatGui::Factory> overrideObserver,
              std::shared_ptr<TutorialStateObserverCheatGui::Factory> tutorStateObserver,
              std::shared_ptr<ShaderSwitchCheatView::Factory> shaderSwitch, std::shared_ptr<LogSettingsGui::Factory> logsSettings,
              std::shared_ptr<TutorialServiceReset> tutorialReset);
  ~SceneCheats();
  SceneCheats(const SceneCheats&) = delete;
  SceneCheats& operator=(const SceneCheats&) = delete;

 private:
  void RemoveCommands();

  std::shared_ptr<OverrideObserverCheatGui::Factory> _overrideObserver;
  std::shared_ptr<TutorialStateObserverCheatGui::Factory> _tutorStateObserver;
  std::shared_ptr<ShaderSwitchCheatView::Factory> _shaderSwitch;
  std::shared_ptr<LogSettingsGui::Factory> _logsSettings;
  std::shared_ptr<TutorialServiceReset> _tutorialReset;
  platform::DisposablePtr _sceneDestroySubscription;
  // The console's registrations of the five, until they are removed.
  std::vector<uint64_t> _registrations;
};

}  // namespace game::dev_tools

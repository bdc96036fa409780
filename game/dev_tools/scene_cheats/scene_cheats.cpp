/*
 * Registers console commands in the constructor and removes them on whichever comes first, the
 * scene's destroy event or this object's destruction. The commands that open windows call a
 * factory and ignore the window it returns, so running one again creates another window; the
 * remaining command resets the tutorial state.
 */
#include "game/dev_tools/scene_cheats/scene_cheats.h"

#include "game/dev_tools/scene_cheats/tutorial_service_reset.h"
#include "game/services/performance/quality_switchers.h"
#include "platform/ui/debug_console.h"

namespace game::dev_tools {

using platform::ui::DebugConsole;

SceneCheats::SceneCheats(std::shared_ptr<services::performance::ISceneDestroyNotifier> sceneMonoController,
                         std::shared_ptr<OverrideObserverCheatGui::Factory> overrideObserver,
                         std::shared_ptr<TutorialStateObserverCheatGui::Factory> tutorStateObserver,
                         std::shared_ptr<ShaderSwitchCheatView::Factory> shaderSwitch,
                         std::shared_ptr<LogSettingsGui::Factory> logsSettings, std::shared_ptr<TutorialServiceReset> tutorialReset)
    : _overrideObserver(std::move(overrideObserver)),
      _tutorStateObserver(std::move(tutorStateObserver)),
      _shaderSwitch(std::move(shaderSwitch)),
      _logsSettings(std::move(logsSettings)),
      _tutorialReset(std::move(tutorialReset)) {
  // The callback holds a bare this, so the subscription must not outlive the object;
  // RemoveCommands, which the destructor also calls, disposes of it.
  _sceneDestroySubscription = sceneMonoController->OnSceneDestroy().Add([this] { RemoveCommands(); });
  // Each command captures its own shared pointer and not this, so the factory or reset service it
  // uses lives at least as long as the command's function.
  _registrations = {
      DebugConsole::AddCommand(OverridesListCommand, "Show active overrides", [factory = _overrideObserver] { factory->Create(); }),
      DebugConsole::AddCommand(TutorStateCommand, "Show tutorial state", [factory = _tutorStateObserver] { factory->Create(); }),
      DebugConsole::AddCommand(TutorUiResetCommand, "Reset tutorial state", [reset = _tutorialReset] { reset->Reset(); }),
      DebugConsole::AddCommand(ShadersCommand, "View shader groups and switch shaders",
                               [factory = _shaderSwitch] { factory->Create(); }),
      DebugConsole::AddCommand(LogsSettingsCommand, "select which items to log", [factory = _logsSettings] { factory->Create(); }),
  };
}

// Gone with its container: the commands would make windows through factories that went with it.
SceneCheats::~SceneCheats() { RemoveCommands(); }

// May run twice, first on the scene's destruction and then from the destructor: the list is
// cleared, so the second run has no registration left to remove.
void SceneCheats::RemoveCommands() {
  for (const uint64_t registration : _registrations) DebugConsole::RemoveCommand(registration);
  _registrations.clear();
  platform::DisposeOf(_sceneDestroySubscription);
}

}  // namespace game::dev_tools

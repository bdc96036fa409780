/*
 * Gives the container a factory for each debug window, so a window and its engine object come into
 * being on request and not at install time. Three of the four installers also bind the window's
 * model as a single instance, so windows made one after another from the same container show the
 * same model.
 */
#include "game/dev_tools/scene_cheats/scene_cheats_installers.h"

#include "game/dev_tools/scene_cheats/log_settings_gui.h"
#include "game/dev_tools/scene_cheats/override_observer_cheat.h"
#include "game/dev_tools/scene_cheats/shader_switch_cheat.h"
#include "game/dev_tools/scene_cheats/tutorial_state_observer_cheat.h"
#include "game/player_state/tutorial_state_model.h"
#include "platform/di/factory.h"
#include "platform/engine/container_contexts.h"

namespace game::dev_tools {

namespace {

namespace di = platform::di;

// A new window on a new object named after it, injected from the container
// that serves the factory.
template <class TWindow>
void BindWindowFactory(di::DiContainer& container) {
  // The lambda captures nothing: the container to inject from arrives as its argument.
  container.BindFactory<typename TWindow::Factory>().FromMethod([](di::DiContainer& from) {
    auto object = platform::engine::GameObject::Create(TWindow::WindowName);
    // The component must exist before it can be injected, so code that runs while it is being
    // added can't use its dependencies yet. The empty argument list leaves the container as the
    // only source.
    auto window = object->template AddComponent<TWindow>();
    di::detail::Arguments arguments;
    window->Inject(from, arguments);
    return window;
  });
}

}  // namespace

void LogSettingsGuiInstaller::InstallBindings() { BindWindowFactory<LogSettingsGui>(Container()); }

void OverrideObserverCheatInstaller::InstallBindings() {
  Container().Bind<OverrideObserverCheatModel>().AsSingle();
  BindWindowFactory<OverrideObserverCheatGui>(Container());
}

void TutorialStateObserverCheatInstaller::InstallBindings() {
  Container().Bind<TutorialStateObserverCheatModel>().AsSingle();
  BindWindowFactory<TutorialStateObserverCheatGui>(Container());
}

void ShaderSwitchCheatInstaller::InstallBindings() {
  Container().Bind<ShaderSwitchModel>().AsSingle();
  BindWindowFactory<ShaderSwitchCheatView>(Container());
}

}  // namespace game::dev_tools

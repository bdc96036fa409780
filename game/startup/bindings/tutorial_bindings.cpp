/*
 * Adds the third duel tutorial's settings to the project container and, in a separate call, the
 * tutorial parts of the location scene. The scene call installs the state machine overrides, the
 * activation priority manager and the lures menu's tutorials in that order.
 */
#include "game/startup/bindings/tutorial_bindings.h"

#include "game/fishing/machine/activation_strategies_priority_manager.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/tutorial/framework/fishing_game_state_machine_tutorials_override_installer.h"
#include "game/tutorial/framework/lures_menu_tutorials_installer.h"

namespace game::startup {

namespace di = platform::di;

namespace bindings {

void BindTutorialSettings(di::DiContainer& container,
                          std::shared_ptr<fishing::pulling::TutorialDuel3Settings> tutorialDuel3Settings) {
  container.Bind<fishing::pulling::TutorialDuel3Settings>().FromInstance(std::move(tutorialDuel3Settings));
}

void BindTutorialScene(di::DiContainer& container) {
  container.Install<tutorial::FishingGameStateMachineTutorialsOverrideInstaller>();
  // Bound by its interfaces alone, so this binding does not let anyone resolve the class itself.
  container.BindInterfacesTo<fishing::ActivationStrategiesPriorityManager>().AsSingle();
  container.Install<tutorial::LuresMenuTutorialsInstaller>();
}

}  // namespace bindings
}  // namespace game::startup

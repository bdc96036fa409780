#include "game/startup/bindings/tutorial_bindings.h"

#include "game/fishing/activation_strategies_priority_manager.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/startup/location_scene_installers.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::startup {

namespace di = platform::di;
namespace si = game::stand_ins;
using Quellbay::Utils::ContainerQuellbayStaticExtensions;

void FishingGameStateMachineTutorialsOverrideInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<player_state::BoostersTutorialStateModel>().AsSingle();
  // Decided once, when the scene's container is built.
  if (player_state::Duel1CompletedTmpFlagSetupStrategy::AddCondition(*container.Resolve<player_state::TutorialStateModel>())) {
    auto strategy = container.Bind<player_state::Duel1CompletedTmpFlagSetupStrategy>().AsSingle().NonLazy();
    ContainerQuellbayStaticExtensions::UnbindOnResolve(strategy);
  }
}

namespace bindings {

void BindTutorialSettings(di::DiContainer& container,
                          std::shared_ptr<fishing::pulling::TutorialDuel3Settings> tutorialDuel3Settings) {
  container.Bind<fishing::pulling::TutorialDuel3Settings>().FromInstance(std::move(tutorialDuel3Settings));
}

void BindTutorialScene(di::DiContainer& container) {
  container.Install<FishingGameStateMachineTutorialsOverrideInstaller>();
  container.BindInterfacesTo<fishing::ActivationStrategiesPriorityManager>().AsSingle();
  container.Install<si::LuresMenuTutorialsInstaller>();
}

}  // namespace bindings
}  // namespace game::startup

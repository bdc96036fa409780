#include "game/startup/bindings/duel_screens_bindings.h"

#include <string>
#include <vector>

#include "game/features/duels/screens/duel_interface_controller.h"
#include "game/features/duels/screens/master_lure_selection_layout.h"
#include "game/features/duels/screens/matchmaking_screen_installer.h"
#include "game/features/duels/screens/simple_lure_selection_layouts.h"
#include "game/fishing/hud/view_injection.h"
#include "game/player_state/duel_state_model.h"
#include "game/stand_ins/duel_screens_scene_services.h"
#include "game/stand_ins/duel_screens_services.h"
#include "game/stand_ins/duel_tutorial_screen.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/startup/duel_screen_stand_ins.h"
#include "libs/game_utils/coroutine_manager.h"
#include "game/stand_ins/main_menu_services.h"
#include "platform/engine/game_object.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
namespace fd = game::features::duels;

void BindDuelScreensSettings(di::DiContainer& container) {
  BindBlankSettings<si::DuelResultSettings, si::DuelParticipantViewControllerSettings>(container);
}

namespace {

// The lure selection screens' installers, on the layouts the location scene
// placed under the scene's canvas; their views take the scene's services once its
// container has resolved.
void InstallLureSelectionScreens(di::DiContainer& container) {
  const auto canvas = container.TryResolve<platform::ui::Canvas>();
  if (!canvas) throw platform::InvalidOperationException("The duel screens are bound before the scene's canvas.");
  auto& root = canvas->gameObject();
  std::vector<std::shared_ptr<platform::engine::MonoInstaller>> installers;
  for (auto& installer : root.GetComponentsInChildren<fd::SimpleLureSelectionScreenInstaller>(true)) installers.push_back(installer);
  for (auto& installer : root.GetComponentsInChildren<fd::LureSelectionCardsSelectInstaller>(true)) installers.push_back(installer);
  for (auto& installer : root.GetComponentsInChildren<fd::LureSelectionScreenInstaller>(true)) installers.push_back(installer);
  if (installers.size() != 3)
    throw platform::InvalidOperationException("The scene has " + std::to_string(installers.size()) +
                                              " of the lure selection screens' three installers.");
  std::vector<std::shared_ptr<platform::engine::Component>> views;
  for (const auto& installer : installers) {
    installer->InstallInto(container);
    for (auto& view : installer->gameObject().GetComponentsInChildren<platform::engine::Component>(true))
      views.push_back(std::move(view));
  }
  fishing::InjectComponentsOnResolve(container, "LureSelectionScreens", views);
}

// The two in-duel interfaces' installers, on the layouts placed under the
// scene's canvas; their views take the scene's services once its container
// has resolved.
void InstallDuelInterfaces(di::DiContainer& container) {
  const auto canvas = container.TryResolve<platform::ui::Canvas>();
  if (!canvas) throw platform::InvalidOperationException("The duel screens are bound before the scene's canvas.");
  auto& root = canvas->gameObject();
  std::vector<std::shared_ptr<platform::engine::MonoInstaller>> installers;
  for (auto& installer : root.GetComponentsInChildren<fd::SimpleDuelInterfaceControllerInstaller>(true)) installers.push_back(installer);
  for (auto& installer : root.GetComponentsInChildren<fd::MasterDuelInterfaceControllerInstaller>(true)) installers.push_back(installer);
  if (installers.size() != 2)
    throw platform::InvalidOperationException("The scene has " + std::to_string(installers.size()) +
                                              " of the in-duel interfaces' two installers.");
  std::vector<std::shared_ptr<platform::engine::Component>> views;
  for (const auto& installer : installers) {
    installer->InstallInto(container);
    for (auto& view : installer->gameObject().GetComponentsInChildren<platform::engine::Component>(true))
      views.push_back(std::move(view));
  }
  fishing::InjectComponentsOnResolve(container, "DuelInterfaces", views);
}

}  // namespace

void BindDuelScreensScene(di::DiContainer& container) {
  container.Bind<si::FlyPointsFromEndFishingToScoresVfx>().AsSingle();
  container.Bind<si::DuelTutorialScreen>().AsSingle();
  container.Install<fd::screens::MatchmakingScreenInstaller>();
  InstallLureSelectionScreens(container);
  container.Bind<fd::IDuelResultScreenView>().To<DuelResultScreenStandIn>().AsSingle();
  InstallDuelInterfaces(container);
  container.Bind<ui::IDuelInterfaceController>().To<fd::DuelInterfaceDecorator>().AsSingle();
  container.Bind<ui::IRodSelectorButtonView>().To<RodSelectorButtonStandIn>().AsSingle();
}

}  // namespace game::startup::bindings

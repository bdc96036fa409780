#include "game/startup/bindings/duel_screens_bindings.h"

#include <string>
#include <vector>

#include "game/features/duels/screens/duel_scores.h"
#include "game/features/duels/screens/master_lure_selection_layout.h"
#include "game/features/duels/screens/matchmaking_screen_installer.h"
#include "game/features/duels/screens/simple_lure_selection_layouts.h"
#include "game/fishing/hud/view_injection.h"
#include "game/fishing/states/result_screens.h"
#include "game/player_state/duel_state_model.h"
#include "game/stand_ins/duel_screens_scene_services.h"
#include "game/stand_ins/duel_screens_services.h"
#include "game/stand_ins/duel_tutorial_screen.h"
#include "game/startup/bindings/duels_bindings.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/points_vfx_controller.h"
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
  BindBlankSettings<si::DuelResultSettings>(container);
  container.Bind<ui::DuelParticipantViewControllerSettings>().FromInstance(
      ui::DuelParticipantViewControllerSettings::FromJson(ReadDuelsAsset(ui::DuelParticipantViewControllerSettings::AssetName)));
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

}  // namespace

void BindDuelScreensScene(di::DiContainer& container) {
  container.Bind<fd::screens::FlyPointsFromEndFishingToScoresVfx>().AsSingle();
  // Flying duel points land on the totals of the interface being played.
  container.Bind<fd::screens::DuelScoresFlyTargets>().AsSingle();
  container.Bind<ui::IDuelScoresFlyTargets>().To<fd::screens::DuelScoresFlyTargets>().FromResolve();
  container.Bind<si::DuelTutorialScreen>().AsSingle();
  container.Install<fd::screens::MatchmakingScreenInstaller>();
  InstallLureSelectionScreens(container);
  container.Bind<fd::IDuelResultScreenView>().To<DuelResultScreenStandIn>().AsSingle();
  container.Bind<ui::IDuelInterfaceController>().To<DuelInterfaceStandIn>().AsSingle();
  container.Bind<ui::IRodSelectorButtonView>().To<RodSelectorButtonStandIn>().AsSingle();
  // The Master duel's lure switcher: its card area and its two cards are
  // named rectangles of their own, so the lures lesson points at them.
  container.Bind<si::InGameLureSelectionController>()
      .FromMethod([] {
        using platform::engine::GameObject;
        using platform::engine::RectTransform;
        auto object = GameObject::Create("InGameLureSelection");
        object->AddComponent<RectTransform>();
        auto switcher = object->AddComponent<si::InGameLureSelectionController>();
        switcher->cardsContent = GameObject::Create("CardsContent", &object->transform())->AddComponent<RectTransform>();
        switcher->firstCard = GameObject::Create("FirstCard", &switcher->cardsContent->transform())->AddComponent<RectTransform>();
        switcher->secondCard = GameObject::Create("SecondCard", &switcher->cardsContent->transform())->AddComponent<RectTransform>();
        return switcher;
      })
      .AsSingle();
}

}  // namespace game::startup::bindings

#include "game/startup/bindings/duel_screens_bindings.h"

#include "game/features/duels/screens/matchmaking_screen_installer.h"
#include "game/stand_ins/duel_screens_scene_services.h"
#include "game/stand_ins/duel_screens_services.h"
#include "game/stand_ins/duel_tutorial_screen.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/startup/duel_screen_stand_ins.h"
#include "libs/game_utils/coroutine_manager.h"
#include "game/stand_ins/main_menu_services.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
namespace fd = game::features::duels;

void BindDuelScreensSettings(di::DiContainer& container) {
  BindBlankSettings<si::DuelResultSettings, si::DuelParticipantViewControllerSettings>(container);
}

void BindDuelScreensScene(di::DiContainer& container) {
  container.Bind<si::FlyPointsFromEndFishingToScoresVfx>().AsSingle();
  container.Bind<si::DuelTutorialScreen>().AsSingle();
  container.Install<fd::screens::MatchmakingScreenInstaller>();
  container.Bind<fd::ISimpleLureSelectionScreenController>().To<SimpleLureSelectionScreenStandIn>().AsSingle();
  container.Bind<fd::ILureSelectionScreenController>().To<MasterLureSelectionScreenStandIn>().AsSingle();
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

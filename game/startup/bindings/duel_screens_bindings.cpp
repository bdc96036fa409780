#include "game/startup/bindings/duel_screens_bindings.h"

#include <string>
#include <vector>

#include "game/features/duels/screens/duel_result_screen_layouts.h"
#include "game/features/duels/screens/duel_result_screen_view_decorator.h"
#include "game/features/duels/screens/duel_result_settings.h"
#include "game/features/duels/screens/master_duel_result_screen.h"
#include "game/features/duels/screens/master_lure_selection_layout.h"
#include "game/features/duels/screens/matchmaking_screen_installer.h"
#include "game/features/duels/screens/simple_duel_result_screen.h"
#include "game/features/duels/screens/simple_lure_selection_layouts.h"
#include "game/fishing/hud/view_injection.h"
#include "game/stand_ins/duel_screens_scene_services.h"
#include "game/stand_ins/duel_screens_services.h"
#include "game/stand_ins/duel_tutorial_screen.h"
#include "game/startup/bindings/duels_bindings.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/startup/daily_challenge_stand_ins.h"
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
  container.Bind<fd::screens::DuelResultSettings>().FromInstance(
      fd::screens::DuelResultSettings::FromJson(ReadDuelsAsset(fd::screens::DuelResultSettings::AssetName)));
  BindBlankSettings<si::DuelParticipantViewControllerSettings>(container);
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

// The result screens' installers, on the layouts the location scene placed
// under the scene's canvas; each screen's badge place gets the daily
// challenge's badge, and the views take the scene's services once its
// container has resolved.
void InstallResultScreens(di::DiContainer& container) {
  namespace fs = fd::screens;
  auto& root = container.Resolve<platform::ui::Canvas>()->gameObject();
  const auto simple = root.GetComponentsInChildren<fs::SimpleDuelResultScreenInstaller>(true);
  const auto master = root.GetComponentsInChildren<fs::MasterDuelResultScreenInstaller>(true);
  if (simple.size() != 1 || master.size() != 1)
    throw platform::InvalidOperationException("The scene has " + std::to_string(simple.size()) + " Simple and " +
                                              std::to_string(master.size()) + " Master duel result screens; it needs one of each.");
  std::vector<std::shared_ptr<platform::engine::Component>> views;
  for (const std::shared_ptr<platform::engine::MonoInstaller>& installer :
       {std::static_pointer_cast<platform::engine::MonoInstaller>(simple.front()),
        std::static_pointer_cast<platform::engine::MonoInstaller>(master.front())}) {
    for (auto& screen : installer->gameObject().GetComponentsInChildren<fs::BaseDuelResultScreenView>(true)) {
      if (screen->_dailyChallengeBadgeView) continue;
      if (auto* place = screen->transform().Find(std::string("DailyChallengeButton/") + fs::DailyChallengeBadgePlace))
        screen->_dailyChallengeBadgeView = place->gameObject().AddComponent<DailyChallengeBadgeStandIn>();
    }
    installer->InstallInto(container);
    for (auto& view : installer->gameObject().GetComponentsInChildren<platform::engine::Component>(true))
      views.push_back(std::move(view));
  }
  fishing::InjectComponentsOnResolve(container, "DuelResultScreens", views);
}

}  // namespace

void BindDuelScreensScene(di::DiContainer& container) {
  container.Bind<si::FlyPointsFromEndFishingToScoresVfx>().AsSingle();
  container.Bind<si::DuelTutorialScreen>().AsSingle();
  container.Install<fd::screens::MatchmakingScreenInstaller>();
  InstallLureSelectionScreens(container);
  container.Bind<ui::IDailyChallengeData>().To<DailyChallengeDataStandIn>().AsSingle();
  container.Bind<ui::IDailyChallengePlayerStats>().To<DailyChallengePlayerStatsStandIn>().AsSingle();
  InstallResultScreens(container);
  container.Bind<fd::IDuelResultScreenView>().To<fd::screens::DuelResultScreenViewDecorator>().AsSingle();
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

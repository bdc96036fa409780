/*
 * Binds the duel screens that already stand under the location scene's canvas, and the settings
 * they use. Each group of screens takes the same path: its installers are found under the canvas,
 * counted, optionally prepared and run, and then the components below them are queued for
 * injection once the container resolves. The canvas must therefore be bound before the scene
 * function is called. The result and in-duel groups each end with a decorator bound to the
 * interface that other code asks for.
 */
#include "game/startup/bindings/duel_screens_bindings.h"

#include <functional>
#include <string>
#include <vector>

#include "game/features/daily_challenge/screens/daily_challenge_badge_layout.h"
#include "game/features/daily_challenge/screens/daily_challenge_badge_view.h"
#include "game/features/duels/screens/duel_interface_controller.h"
#include "game/features/duels/screens/duel_result_screen_layouts.h"
#include "game/features/duels/screens/duel_result_screen_view_decorator.h"
#include "game/features/duels/screens/duel_result_settings.h"
#include "game/features/duels/screens/duel_scores.h"
#include "game/features/duels/screens/master_duel_result_screen.h"
#include "game/features/duels/screens/master_lure_selection_layout.h"
#include "game/features/duels/screens/matchmaking_screen_installer.h"
#include "game/features/duels/screens/simple_duel_result_screen.h"
#include "game/features/duels/screens/simple_lure_selection_layouts.h"
#include "game/fishing/hud/view_injection.h"
#include "game/fishing/states/result_screens.h"
#include "game/player_state/duel_state_model.h"
#include "game/startup/bindings/duels_bindings.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/points_vfx_controller.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace fd = game::features::duels;

// ReadDuelsAsset throws when an asset is absent or does not parse, so a bad file stops the binding
// here, before any duel screen exists.
void BindDuelScreensSettings(di::DiContainer& container) {
  container.Bind<fd::screens::DuelResultSettings>().FromInstance(
      fd::screens::DuelResultSettings::FromJson(ReadDuelsAsset(fd::screens::DuelResultSettings::AssetName)));
  container.Bind<ui::DuelParticipantViewControllerSettings>().FromInstance(
      ui::DuelParticipantViewControllerSettings::FromJson(ReadDuelsAsset(ui::DuelParticipantViewControllerSettings::AssetName)));
}

namespace {

// The installers of screens the location scene placed under its canvas,
// one of each type; the screens' views take the scene's services once its
// container has resolved.
template <class... Installers>
void InstallCanvasScreens(di::DiContainer& container, const char* name, const std::string& what,
                          const std::function<void(platform::engine::GameObject&)>& prepare = nullptr) {
  // TryResolve is used so that a wrong binding order ends in a message that names the cause.
  const auto canvas = container.TryResolve<platform::ui::Canvas>();
  if (!canvas) throw platform::InvalidOperationException("The duel screens are bound before the scene's canvas.");
  auto& root = canvas->gameObject();
  std::vector<std::shared_ptr<platform::engine::MonoInstaller>> installers;
  (
      [&] {
        // The fold runs this once for each installer type, in the order of the template arguments,
        // and that is also the order in which they are installed. Passing true takes in inactive
        // objects, so screens that start hidden are found too.
        for (auto& installer : root.GetComponentsInChildren<Installers>(true)) installers.push_back(installer);
      }(),
      ...);
  // The total is checked before anything is installed. For the lure selection screens three types
  // are listed, so finding two or four installers throws and leaves the container without this
  // group.
  if (installers.size() != sizeof...(Installers))
    throw platform::InvalidOperationException("The scene has " + std::to_string(installers.size()) + " of the " + what + "' " +
                                              std::to_string(sizeof...(Installers)) + " installers.");
  std::vector<std::shared_ptr<platform::engine::Component>> views;
  for (const auto& installer : installers) {
    // The preparation has to come before the components are gathered below, so that whatever it
    // adds under the installer's object is injected along with the rest.
    if (prepare) prepare(installer->gameObject());
    installer->InstallInto(container);
    for (auto& view : installer->gameObject().GetComponentsInChildren<platform::engine::Component>(true))
      views.push_back(std::move(view));
  }
  // One registration covers the views of the whole group, after all its installers have run, so a
  // view can depend on bindings made by any of them.
  fishing::InjectComponentsOnResolve(container, name, views);
}

// Each result screen's badge place becomes the daily challenge's badge: the
// duels come before the daily challenge, so their layouts leave it a place.
void PlaceDailyChallengeBadges(platform::engine::GameObject& layout) {
  namespace fs = fd::screens;
  for (auto& screen : layout.GetComponentsInChildren<fs::BaseDuelResultScreenView>(true)) {
    // A badge that is already set is kept, so a second pass over the same layout changes nothing.
    if (screen->_dailyChallengeBadgeView) continue;
    // The place is looked up by its path below the screen; a screen without one simply keeps an
    // empty badge view.
    if (auto* place = screen->transform().Find(std::string("DailyChallengeButton/") + fs::DailyChallengeBadgePlace))
      screen->_dailyChallengeBadgeView = features::daily_challenge::BuildDailyChallengeBadgeLayout(place->gameObject());
  }
}

}  // namespace

void BindDuelScreensScene(di::DiContainer& container) {
  container.Bind<fd::screens::FlyPointsFromEndFishingToScoresVfx>().AsSingle();
  // Flying duel points land on the totals of the interface being played.
  container.Bind<fd::screens::DuelScoresFlyTargets>().AsSingle();
  // FromResolve forwards to the binding above, so the interface and the class give the same
  // object. A second independent binding could leave the points flying to targets nobody has
  // filled.
  container.Bind<ui::IDuelScoresFlyTargets>().To<fd::screens::DuelScoresFlyTargets>().FromResolve();
  container.Install<fd::screens::MatchmakingScreenInstaller>();
  InstallCanvasScreens<fd::SimpleLureSelectionScreenInstaller, fd::LureSelectionCardsSelectInstaller,
                       fd::LureSelectionScreenInstaller>(container, "LureSelectionScreens", "lure selection screens");
  // The badges are placed by the prepare step, which this group alone passes.
  InstallCanvasScreens<fd::screens::SimpleDuelResultScreenInstaller, fd::screens::MasterDuelResultScreenInstaller>(
      container, "DuelResultScreens", "duel result screens", PlaceDailyChallengeBadges);
  // Code that asks for the result screen's interface gets the decorator, not one of the two
  // screens directly.
  container.Bind<fd::IDuelResultScreenView>().To<fd::screens::DuelResultScreenViewDecorator>().AsSingle();
  InstallCanvasScreens<fd::SimpleDuelInterfaceControllerInstaller, fd::MasterDuelInterfaceControllerInstaller>(
      container, "DuelInterfaces", "in-duel interfaces");
  container.Bind<ui::IDuelInterfaceController>().To<fd::DuelInterfaceDecorator>().AsSingle();
}

}  // namespace game::startup::bindings

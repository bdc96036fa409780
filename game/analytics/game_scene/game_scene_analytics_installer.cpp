/*
 * Binds the fishing analytics of a scene and, unless the tutorial has been passed, the tutorial
 * analytics after them. The early return divides the method: bindings above it are made for every
 * player, bindings below it depend on a flag read once during installation. Each configurator is
 * bound for disposal and also queued for resolution on scene load, since nothing in this method
 * asks for one directly.
 */
#include "game/analytics/game_scene/game_scene_analytics_installer.h"

#include "game/analytics/game_scene/game_scene_analytics_configurator.h"
#include "game/analytics/tutorial/tutorial_analytic_models.h"
#include "game/analytics/tutorial/tutorial_analytics_configurator.h"
#include "game/analytics/tutorial/tutorial_cast_button_tracker.h"
#include "game/fishing/analytics/finish_fishing_analytic_property_tracker.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/fishing_event_models.h"
#include "game/services/performance/quality_switchers.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::analytics {

void GameSceneAnalyticsInstaller::InstallBindings() {
  using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;
  namespace an = services::analytics;
  auto& container = Container();
  container.BindInterfacesAndSelfTo<an::FinishFishingAnalyticModel::Factory>().AsSingle();
  container.BindInterfacesAndSelfTo<an::FishingStartAnalyticModel::Factory>().AsSingle();
  Ext::BindSelfWithIDisposable<GameSceneAnalyticsConfigurator>(container).AsSingle();
  container.BindInterfacesAndSelfTo<fishing::FinishFishingAnalyticPropertyTracker>().AsSingle();
  // Binding alone creates no object. This request is what gets the configurator built without
  // another class having to inject it.
  Ext::AutoResolveOnSceneLoad<GameSceneAnalyticsConfigurator>(container);

  // Decided once, as the scene is installed: a scene installed after the
  // tutorial was passed has no tutorial analytics at all.
  if (container.Resolve<player_state::TutorialStateModel>()->TutorialPassed().Value()) return;
  // From here on the bindings exist only while the tutorial is unfinished, so code that runs in
  // later scenes must not count on resolving these types.
  container.Bind<TutorialFishingAnalyticModel::Factory>().AsSingle();
  Ext::BindSelfWithIDisposable<TutorialAnalyticsConfigurator>(container).AsSingle();
  container.Bind<TutorialCastButtonTracker>().AsSingle();
  Ext::AutoResolveOnSceneLoad<TutorialAnalyticsConfigurator>(container);
}

}  // namespace game::analytics

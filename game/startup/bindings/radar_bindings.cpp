/*
 * Registers the radar screen, its input and the HUD settings. The project part holds what must
 * survive a change of location and the provider through which it reaches the scene's interface
 * controller. The scene part installs the radar, builds the lure card onto the existing screen
 * object and puts the target splash view in an isolated child container. The lure card is put
 * together by hand, because its parts are children of a layout and not objects the container can
 * create.
 */
#include "game/startup/bindings/radar_bindings.h"

#include "game/features/cards_menu/card_stats_view.h"
#include "game/features/duels/screens/duel_lure_cards.h"
#include "game/fishing/hud/current_lure_information.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/radar/radar_installers.h"
#include "game/ui/scene_mono_controller.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/fishing/radar/radar_unlocks.h"
#include "game/fishing/hud/booster_hints.h"
#include "game/player_state/cards/cards_faces.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/factory.h"
#include "game/fishing/hud/layout_parts.h"
#include "game/ui/cards/card_view_layouts.h"
#include "game/ui/cards/lure_card_view.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::startup::bindings {

namespace di = platform::di;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

void BindRadarSettings(di::DiContainer& container, std::shared_ptr<fishing::hud::RadarFishSettings> radarFishSettings,
                       std::shared_ptr<fishing::HealthBarSettings> healthBarSettings) {
  // Has no fallback, unlike the health bar settings below, so the caller has to supply an object.
  container.Bind<fishing::hud::RadarFishSettings>().FromInstance(std::move(radarFishSettings));
  // A null pointer becomes default settings here, so users of the binding always get an object.
  container.Bind<fishing::HealthBarSettings>().FromInstance(healthBarSettings ? std::move(healthBarSettings)
                                                                              : std::make_shared<fishing::HealthBarSettings>());
}

void BindRadar(di::DiContainer& container) {
  Ext::BindCrossSceneProvider<fishing::FishingGameInterfaceController>(container);
  container.Bind<fishing::FishingGameInputModel>().AsSingle();
  container.Install<fishing::radar::RadarProjectInstaller>();
  // Both interfaces lead to one proxy, so what is set through the proxy interface takes effect for
  // code that knows only ISceneMonoController.
  container.Bind<ui::ISceneMonoControllerProxy, ui::ISceneMonoController>().To<ui::SceneMonoControllerProxy>().AsSingle();
}

namespace {

// The radar screen's lure card: the duel's single-lure card on the screen,
// whose upgrade button is the screen's own, so the upgrade lesson finds it.
std::shared_ptr<features::duels::SimpleDuelLureCardController> RadarLureCard(di::InjectContext& context) {
  using fishing::layouts::Child;
  auto& from = *context.Container;
  // Resolving the screen first makes sure its object exists, since the card is attached to that
  // object's children. The names looked up here and below have to match the layout.
  const auto screen = from.Resolve<fishing::hud::BaitThrowingInterfaceController>();
  auto object = Child(screen->gameObject(), "LureCard");
  // Switched off before the component is added, so the card is not active while its fields are
  // still empty. Nothing in this function switches it on again.
  object->SetActive(false);
  auto card = object->AddComponent<features::duels::SimpleDuelLureCardController>();
  card->_card = ui::BuildLureCardView(*Child(*object, "Card"));
  card->_cardStats = Child(*object, "CardStats")->AddComponent<features::cards_menu::CardStatsView>();
  card->_upgradeButton = screen->LureCardUpgradeButton();
  // Injection comes after the fields are filled, so any code it runs in the card already finds the
  // view, the stats and the button in place.
  Quellbay::Utils::Injected(from, card);
  // The screen and the container end up holding the same card, so a selection made through either
  // is made on one object.
  screen->_lureCardSelector = card;
  return card;
}

}  // namespace

void BindRadarScene(di::DiContainer& container) {
  container.Install<fishing::radar::RadarSceneInstaller>();
  // NonLazy matters because the function also fills the screen's _lureCardSelector. If it waited
  // for a request, the screen could be used before it had its card.
  container.Bind<features::duels::SimpleDuelLureCardController>().FromMethod(RadarLureCard).AsSingle().NonLazy();
  // A child with its own kernel, ticked and disposed with this container and
  // resolved once the scene's container has.
  Ext::InstallInIsolatedContainerSceneContext<fishing::radar::TargetSplashViewInstaller>(container, true);
}

}  // namespace game::startup::bindings

/*
 * Fills the containers for the cards menu in three separate steps: the fader's settings, the
 * services shared across scenes, and the part that belongs to one location scene. The settings are
 * loaded from disk while they are being bound, whereas the fader and the analytics record are only
 * registered here. The scene step binds the menus' shared data itself and leaves the rods and
 * lures menus to their own installers.
 */
#include "game/startup/bindings/cards_menu_bindings.h"

#include "game/features/cards_menu/cards_fader.h"
#include "game/features/cards_menu/cards_fader_settings.h"
#include "game/features/cards_menu/data/card_menu_analytics_data.h"
#include "game/features/cards_menu/cards_menu_installers.h"
#include "game/startup/cards_menu_popups.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "game/ui/cards_menu_faces.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/application_paths.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace fcm = game::features::cards_menu;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

// Load runs as an argument, before the binding is complete, so the file is read during this call.
void BindCardsMenuSettings(di::DiContainer& container) {
  container.Bind<fcm::CardsFaderSettings>().FromInstance(fcm::CardsFaderSettings::Load(
      platform::engine::ApplicationPaths::resourcesPath() / "Cards" / fcm::CardsFaderSettings::FileName));
}

void BindCardsMenu(di::DiContainer& container) {
  Ext::BindCrossSceneProvider<ui::ILuresMenuModel>(container);
  container.BindInterfacesAndSelfTo<features::cards_menu::CardMenuAnalyticsData>().AsSingle();
  container.Bind<fcm::ICardsFader>().To<fcm::CardsFader>().AsSingle();
}

void BindCardsMenuScene(di::DiContainer& container) {
  container.Bind<ui::CardMenuSharedData>().AsSingle();
  container.BindInterfacesTo<OpenCardsMenuPopups>().AsSingle();
  container.Install<fcm::RodsMenuModelDataInstaller>();
  container.Install<fcm::LuresMenuInstaller>();
}

}  // namespace game::startup::bindings

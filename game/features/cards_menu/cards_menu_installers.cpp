/*
 * Registers the rods and lures menus with the dependency container. Each installer binds its
 * menu's data and model as single instances, so everything resolved from the container shares the
 * same state. The rods side adds the V system and the tutorial, while the lures side also hands
 * its model to a cross-scene provider.
 */
#include "game/features/cards_menu/cards_menu_installers.h"

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards/rod_card_sets.h"
#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/models/lure_menu_model.h"
#include "game/features/cards_menu/models/rod_menu_model.h"
#include "game/features/cards_menu/models/rods_menu_v_system.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_data.h"
#include "game/features/cards_menu/tutorial/cards_menu_tutorial_system.h"
#include "game/fishing/hub/card_equipment_model.h"
#include "game/networking/feature_network_handlers.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::features::cards_menu {

namespace di = platform::di;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

void RodsMenuModelDataInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<RodsMenuData>().AsSingle();
  container.Bind<RodsMenuVData>().AsSingle();
  // The model is made on first request, and its initialisation is started then without being
  // awaited. Whoever resolves it may therefore hold it before InitialiseAsync has finished.
  container.BindInterfacesAndSelfTo<RodMenuModel>().AsSingle().OnInstantiated(
      [](di::InjectContext&, const std::shared_ptr<RodMenuModel>& model) { model->InitialiseAsync().Forget(); });
  // NonLazy creates this system with the container even if nothing asks for it.
  container.BindInterfacesAndSelfTo<RodsMenuVSystem>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<CardsMenuTutorialData>().AsSingle();
  container.BindInterfacesAndSelfTo<CardsMenuTutorialSystem>().AsSingle();
}

void LuresMenuInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<LureMenuData>().AsSingle();
  // The binding is kept in a variable because both the lifetime calls and the cross-scene
  // registration below work on it.
  auto model = container.BindInterfacesAndSelfTo<LureMenuModel>();
  // Made with the scene, so the provider has it before anyone asks.
  model.AsSingle().NonLazy();
  Ext::UpdateCrossSceneProvider<ui::ILuresMenuModel>(model);
}

}  // namespace game::features::cards_menu

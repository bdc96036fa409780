// The location scene's pages (ScreensSceneInstaller): the cards menu, the
// shop, the quest events and the championships.
#include "game/startup/bindings/ui_framework_bindings.h"

#include <string_view>

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/features/cards_menu/cards_menu_page.h"
#include "game/features/cards_menu/composition/cards_menu_presenters.h"
#include "game/fishing/hud/bar_colours.h"
#include "game/features/championship/championships_pages.h"
#include "game/features/shop/shop_menu_page.h"
#include "game/fishing/hud/health_bar.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/startup/fly_target_stand_ins.h"
#include "game/startup/loaded_objects.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/popup_stand_ins.h"
#include "game/startup/quellbay_project_installer.h"
#include "game/startup/scene_installers.h"
#include "game/startup/popup_stand_ins.h"
#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/screens_neighbours.h"
#include "game/features/cards_menu/data/cards_menu_data.h"
#include "game/features/cards_menu/models/lure_menu_model.h"
#include "game/features/cards_menu/models/rods_menu_v_system.h"
#include "game/player_state/cards/rod_cards_red_dots.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/view_entry_systems.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "game/ui/popup_service.h"
#include "game/ui/screens_data_service.h"
#include "game/startup/bindings/cards_bindings.h"
#include "game/ui/flying_items/fly_mechanics_installer.h"
#include "game/ui/interface_groups.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/popups/positioned_popup.h"
#include "game/ui/red_dots/red_dot_service_installer.h"
#include "game/ui/ui_builder/ui_builder_service.h"
#include "game/ui/ui_builder/ui_root_balancing.h"
#include "game/ui/popup_service.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::startup {

// Each page system goes with the scene's container, which removes its page.
void ScreensSceneInstaller::InstallBindings() {
  // A reference, not a copy: both steps below fill the scene's own container, the one in which
  // BindUiFrameworkScene installs this class.
  auto& container = Container();
  // The presenters come in as a template argument, so this unit has to include the header that
  // defines them, and a change to that set recompiles the installer here. The cards menu goes
  // first because BindScenePages is declared to run after it.
  container.Install<features::cards_menu::CardsMenuInstaller<features::cards_menu::CardsMenuPresenters>>();
  // A free function declared in ui_framework_bindings.h, not an installer, so the container is
  // passed to it by hand. It binds into the same container as the cards menu, so the shop, quest
  // event and championship pages end together with the cards menu's page when the scene goes.
  bindings::BindScenePages(container);
}

}  // namespace game::startup

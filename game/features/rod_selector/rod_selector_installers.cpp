/*
 * Puts the rod selector's button and wheel into a dependency container. Each installer takes the
 * view from its layout field, binds that instance, arranges injection for the components below it
 * and binds the presenter. The presenters are reached through the container, so views and
 * presenters meet only by their bound types.
 */
#include "game/features/rod_selector/rod_selector_installers.h"

#include "game/features/cards/rods/rod_cards_system.h"
#include "game/features/rod_selector/button/rod_selector_button_presenter.h"
#include "game/features/rod_selector/button/rod_selector_button_view.h"
#include "game/features/rod_selector/data/locations_model.h"
#include "game/features/rod_selector/rod_selector_presenter.h"
#include "game/features/rod_selector/views/rod_selector_view.h"
#include "game/fishing/hud/view_injection.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/fishing/rod/game_rod_selection.h"
#include "game/player_state/cards/rod_cards_red_dots.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entry_systems.h"
#include "libs/game_utils/installer_fields.h"
#include "platform/di/di_container.h"

namespace game::features::rod_selector {

namespace da = services::dynamic_assets;

void RodSelectorButtonInstaller::Install(platform::di::DiContainer& container) {
  const auto& view = Quellbay::Utils::Filled(_rodSelectorButtonView, "RodSelectorButtonInstaller", "_rodSelectorButtonView");
  // The view already exists in the layout, so the container is given that instance and does not
  // make one.
  container.BindInterfacesAndSelfTo<RodSelectorButtonView>().FromInstance(view);
  // The floating part follows the rod through the scene's camera.
  fishing::InjectComponentsOnResolve(container, "RodSelectorButton",
                                     view->gameObject().GetComponentsInChildren<platform::engine::Component>(true));
  // The presenter does its work by subscribing in its constructor. NonLazy creates it even if
  // nothing asks for it; otherwise the button could stay unconnected.
  container.BindInterfacesAndSelfTo<RodSelectorButtonPresenter>().AsSingle().NonLazy();
}

// A layout is built as a template, so a clone's field has to be turned from the template's view to
// its own.
void RodSelectorButtonInstaller::OnCloned(const platform::engine::CloneMap& map) { map.Remap(_rodSelectorButtonView); }

void RodSelectorInstaller::InstallBindings() {
  auto& container = Container();
  const auto& view = Quellbay::Utils::Filled(_rodSelectorView, "RodSelectorInstaller", "_rodSelectorView");
  container.BindInterfacesAndSelfTo<RodSelectorView>().FromInstance(view);
  // The wheel's own loader: its materials go with the scene.
  container.BindInterfacesAndSelfTo<da::DirectMaterialRepositoryLoader>().AsSingle();
  container.BindInterfacesAndSelfTo<da::RodSelectorMaterialsProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<data::LocationsModel>().AsSingle();
  // The argument true takes in inactive objects too. This matters here because the layout builds
  // the wheel's root switched off.
  fishing::InjectComponentsOnResolve(container, "RodSelector",
                                     view->gameObject().GetComponentsInChildren<platform::engine::Component>(true));
  // Bound after the view, materials and location record, and created without waiting for a
  // request.
  container.BindInterfacesAndSelfTo<RodSelectorPresenter>().AsSingle().NonLazy();
}

void RodSelectorInstaller::OnCloned(const platform::engine::CloneMap& map) { map.Remap(_rodSelectorView); }

}  // namespace game::features::rod_selector

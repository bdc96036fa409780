#pragma once
// The popups of subsystems not built yet, on the real view bases: their
// views (each template in the asset catalogue carries one) and the popup
// template factory over the asset catalogue. Each goes when its subsystem lands.

#include "game/features/cards_menu/lures_menu_view.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/menu_popup_views.h"
#include "game/ui/popup_manager.h"
#include "game/ui/popup_providers.h"
#include "game/ui/popup_state.h"
#include "game/ui/view_controllers.h"
#include "platform/di/dependencies.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::startup {

using ui::ProfileScreenController;
using ui::SettingsPopup;
using features::cards_menu::LuresMenuView;

// Registers the popup templates of the catalogue: each a named, inactive
// object with its view.
void RegisterPopupTemplates();

}  // namespace game::startup

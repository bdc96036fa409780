/*
 * Fills the popup template catalogue by calling the registration functions of the interface and
 * feature modules one after another. The function keeps no state of its own and reports nothing
 * back; its result is the set of templates those calls leave registered. The order matters at the
 * end, where two feature modules put their own layouts in place of ones registered before them.
 */
#include "game/startup/popup_stand_ins.h"

#include "game/features/cards_menu/lures/lures_menu_layout.h"
#include "game/startup/cards_menu_widget_adapters.h"
#include "game/features/championship/screens/championship_event_screen_layout.h"
#include "game/features/chests/views/chest_layouts.h"
#include "game/features/duels/screens/duel_popup_layouts.h"
#include "game/features/shop/views/shop_details_layouts.h"
#include "game/features/shop/views/shop_item_layouts.h"
#include "game/features/shop/views/shop_layouts.h"
#include "game/features/system_popups/system_popups_layouts.h"
#include "game/ui/popup_service.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/popups/positioned_popup.h"
#include "game/ui/system_popups/maintenance_popup.h"
#include "game/ui/system_popups/settings_popup.h"
#include "game/ui/ui_builder/ui_root_carcase_model_provider.h"

namespace game::startup {

void RegisterPopupTemplates() {
  ui::RegisterSettingsPopupTemplate();
  ui::RegisterGenericPopupTemplate();
  ui::RegisterPositionedPopupTemplate();
  features::chests::RegisterChestPopupTemplates();
  features::shop::RegisterShopItemViewTemplates();
  features::shop::RegisterShopTabPageTemplates();
  features::system_popups::RegisterSystemPopupTemplates();
  ui::RegisterMaintenancePopupTemplate();
  features::championship::RegisterChampionshipPopupTemplates();
  // RodsMenuWidgets() is evaluated here and its result handed over, so the rods menu gets its
  // widgets from the start-up code.
  features::cards_menu::RegisterRodsMenuTemplate(RodsMenuWidgets());
  features::cards_menu::RegisterLuresMenuTemplate();
  // Keep this ahead of the two calls below. Run after them, it would register its placeholders
  // last, over the layouts meant to replace them.
  ui::RegisterUiRootTemplates();
  // After the interface's placeholders: the offers' overlay window replaces its own.
  features::shop::RegisterShopDetailsTemplates();
  // So do the invitation popup's two layouts.
  features::duels::screens::RegisterDuelPopupTemplates();
}

}  // namespace game::startup

/*
 * Hands the container the two objects the installer was built with, then asks it to make the scene
 * controller.
 */
#include "game/features/duels/invitations/duel_popup_installer.h"

#include "game/features/chests/chests_service.h"
#include "game/features/duels/invitations/duel_popup_scene_controller.h"
#include "game/features/duels/invitations/duel_popup_service.h"
#include "game/features/duels/invitations/duel_popup_settings.h"
#include "game/features/duels/invitations/duel_popup_view.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/duel_faces.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/app_events_data.h"

namespace game::features::duels {

void DuelPopupInstaller::InstallBindings() {
  Container().Bind<IDuelPopupView>().FromInstance(_popupView);
  Container().Bind<DuelPopupSettings>().FromInstance(_settings);
  // The controller also takes services that nothing here binds, such as DuelPopupService, so the
  // container must be able to resolve them when it builds it; only the input lock may be absent.
  Container().Bind<DuelPopupSceneController>().AsSingle().NonLazy();
}

}  // namespace game::features::duels

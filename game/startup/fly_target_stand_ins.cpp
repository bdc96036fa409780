/*
 * Defined here, where the hub controller's full type is included and its method can be called.
 */
#include "game/startup/fly_target_stand_ins.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "platform/engine/transform.h"

namespace game::startup {

platform::engine::RectTransform* HubLuresButtonFlyTarget::LuresButtonRect() const { return _hub->LuresButtonRect(); }

}  // namespace game::startup

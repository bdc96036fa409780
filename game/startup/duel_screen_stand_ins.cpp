#include "game/startup/duel_screen_stand_ins.h"

#include "game/player_state/cards/lure_card_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::startup {

}  // namespace game::startup

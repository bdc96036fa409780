#pragma once
// The area progress the rewards screens read beside the stars the player has.
#include <cstdint>

#include "game/player_state/user_inventory.h"

namespace game::startup {

// The stars of the next locked area (the locked one needing fewest), 0 when
// every area is open.
int32_t NextLockedAreaStars(const player_state::UserInventory& inventory,
                            const player_state::IGameBalancingProvider& areas);

}  // namespace game::startup

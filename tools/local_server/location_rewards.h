#pragma once
// Area rewards on the server's side. A reward is a LocationReward item (id =
// area id) holding 1 until its popup is shown and the game-clock second of the
// showing afterwards; its claim grants the contents of the area's chest of
// type Location and deletes the item. Only these items are ever deleted from
// a player; any other item that runs out is kept and sent with count 0.
// A reward is added when the player's stars first reach its area's.
#include <cstdint>
#include <optional>

#include "shared_model/protocol/data/change_properties_dto.h"
#include "tools/local_server/operation_handlers.h"
#include "tools/local_server/player_records.h"

namespace LocalServer {

// Marks the area's reward shown at `now` and gives the delta saying so;
// nullopt, changing nothing, when the player holds no reward of the area.
std::optional<Common::Protocol::Data::ChangePropertiesDTO> MarkLocationRewardShown(PlayerState& state, int16_t areaId,
                                                                                   int32_t now);
// Adds the reward, unshown, of each implemented area whose stars the total
// reaches going from `before` to `after`; a reward already held stays as it is.
void AddReachedLocationRewards(ItemChanges& items, int32_t before, int32_t after);
// The area's chest of type Location (the first in the chest table's order); 0 when it has none.
int16_t LocationRewardChest(int16_t areaId);

}  // namespace LocalServer

#pragma once
// A new player's starting state, from the loaded balance tables: the items
// of the default resources table, the selected rod equipped in every playable
// area and with every parameter, the chest slots with the starter chest
// unlocking in the first, the first free chest offer, one purchase counter
// per shop item, and the star track's step with the steps the starting stars
// reach waiting to be claimed.
#include <cstdint>

#include "tools/local_server/player_records.h"

namespace LocalServer {

// The starter chest and the first free chest count from the player's creation.
void FillStartingState(PlayerState& state, int32_t now);
// A rod as its new owner holds it: each part at its table's first level for the rod.
Data::RodInfoDTO StartingRod(int16_t rodId);

}  // namespace LocalServer

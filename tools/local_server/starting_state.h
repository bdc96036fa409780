#pragma once
// A new player's starting state, from the loaded balance tables: the items
// of the default resources table, the selected rod equipped in every playable
// area and with every parameter, the chest slots with the starter chest
// unlocking in the first, the first free chest offer, and one purchase
// counter per shop item.
#include <cstdint>

#include "tools/local_server/player_records.h"

namespace LocalServer {

// The starter chest and the first free chest count from the player's creation.
void FillStartingState(PlayerState& state, int32_t now);
// A rod as its new owner holds it: each part at its table's first level for the rod.
Data::RodInfoDTO StartingRod(int16_t rodId);

}  // namespace LocalServer

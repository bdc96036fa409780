#pragma once
// A new player's starting state, from the loaded balance tables: the items
// of the default resources table, the selected rod equipped in every playable
// area and with every parameter, the empty chest slots and one purchase
// counter per shop item.
#include <cstdint>

#include "tools/local_server/player_records.h"

namespace LocalServer {

void FillStartingState(PlayerState& state, int32_t now);

}  // namespace LocalServer

#pragma once
// The player's boosters on the server: which are switched on since when, the
// sonar's state, and the one of each active booster a throw uses up.
#include <cstdint>
#include <optional>
#include <vector>

#include "shared_model/enums/item_type.h"
#include "tools/local_server/operation_handlers.h"
#include "tools/local_server/player_records.h"

namespace LocalServer {

// The booster table's first row of the type; 0 when it has none.
int16_t BoosterIdOfType(Common::Base::Types::Enums::BoosterTypeEnum type);
bool HasBoosterRow(int16_t boosterId);
// The activation time while switched on.
std::optional<int32_t> BoosterActivatedAt(const PlayerState& state, int16_t boosterId);
void SetBoosterActivatedAt(PlayerState& state, int16_t boosterId, std::optional<int32_t> activatedAt);
// Switched on and at least one owned.
bool BoosterActive(PlayerState& state, int16_t boosterId);
// The sonar booster is active, or the test clock's sonar window is open.
bool SonarActive(PlayerState& state, int32_t now);
// One of every active booster spent; a booster that runs out is switched
// off. Gives the boosters spent.
std::vector<int16_t> UseActiveBoosters(PlayerState& state, ItemChanges& items);

}  // namespace LocalServer

#pragma once
// The fish a throw or a sonar reading brings, shared by ordinary and duel fishing.
#include <cstdint>
#include <memory>
#include <optional>

#include "tools/local_server/operation_handlers.h"

namespace LocalServer {

// A fish of the player's area (or the one fish asked for, when the store has
// it), chosen by the table's weights, at a lure percent drawn in the range of
// the lure's level (the equipped lure when none is named); null when there is
// no such fish.
std::shared_ptr<Data::FishStatsDTO> DrawFish(const ItemChanges& items, std::optional<int16_t> lureId = std::nullopt,
                                             std::optional<int16_t> fishId = std::nullopt);
// The fish as the client is shown it: the lure percent stays on the server.
std::shared_ptr<Data::FishStatsDTO> Shown(const Data::FishStatsDTO& stats);

}  // namespace LocalServer

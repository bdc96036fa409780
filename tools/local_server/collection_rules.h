#pragma once
// The collection rewards on the server's side, shared by the starting state,
// the catches and the claims: the star track's steps and the reward markers.
// A step-stars marker N stands for the rewards of track row N, earned when
// the stars reached row N - 1's threshold; a new-fish marker for the first
// catch of a fish whose row lists rewards. The server adds each marker once.
#include <cstdint>
#include <optional>
#include <vector>

#include "shared_model/protocol/data/change_properties_dto.h"
#include "tools/local_server/operation_handlers.h"
#include "tools/local_server/player_records.h"

namespace LocalServer {

// The player's step on the track with `stars`: 1 + the rows whose threshold they reach.
int32_t StarStepOf(int32_t stars);
// Marks each step whose row's threshold the stars reach for the first time
// going from `before` (none: a new player's) to `after`, and sets the
// player's step to `after`'s.
void MarkStarSteps(PlayerState& state, ItemChanges& items, std::optional<int32_t> before, int32_t after,
                   Common::Protocol::Data::ChangePropertiesDTO& delta);
// Marks the first catch of the fish when its row lists rewards.
void MarkFirstCatch(PlayerState& state, int16_t fishId, Common::Protocol::Data::ChangePropertiesDTO& delta);

// Whether the player holds the marker.
bool HoldsMarker(const PlayerState& state, const Data::AchievementDTO& marker);
// Takes every copy of the marker from the player and lists it once as deleted.
void TakeMarker(PlayerState& state, const Data::AchievementDTO& marker, Common::Protocol::Data::ChangePropertiesDTO& delta);

// The rewards of track row `stepId`; nullopt when the track has no such row.
std::optional<std::vector<Structs::ItemValue>> StarStepRewards(int16_t stepId);
// The first-catch rewards of the fish's row; nullopt when the fish has no row.
std::optional<std::vector<Structs::ItemValue>> FirstCatchRewards(int16_t fishId);

}  // namespace LocalServer

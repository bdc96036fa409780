#pragma once
// The daily challenge on the server's side, shared by its operations and the
// duel finish: the player's running challenge, a new one with its rivals,
// the close with its place reward, and the points a finished duel adds.
// The player's points, rush progress and waiting reward are the player's items.
#include <cstdint>
#include <memory>

#include "libs/foundation/custom_random.h"
#include "shared_model/protocol/data/fishing_duel_records.h"
#include "tools/local_server/event_schedule.h"
#include "tools/local_server/operation_handlers.h"
#include "tools/local_server/player_records.h"

namespace LocalServer {

// The player's challenge unless it has ended at `now` (its finish passed, or
// the rush progress reached its rush count); null when there is none.
std::shared_ptr<Data::DailyChallengeDTO> CurrentDailyChallenge(const PlayerState& state, int32_t now);

// The challenge the player starts at `now` as the `number`th, its rivals
// drawn from `source`: the bots table's count of each type with names,
// avatars and countries of the bot tables and rods within their type's
// limits, a drawn number of the Rival bots marked enemies with a drawn duel
// progress; every rival at 0 points.
std::shared_ptr<Data::DailyChallengeDTO> NewDailyChallenge(int32_t now, int32_t number,
                                                           Orvendal::Common::CustomRandom::Stream& source,
                                                           const EventSchedule& schedule);

// Closes the player's challenge, if any: the player's place among the
// rivals' stored points earns its reward row's place as the waiting reward
// unless one already waits; points and rush progress go back to 0.
void CloseDailyChallenge(PlayerState& state, ItemChanges& items);

// A finished duel's points go to the running challenge, `won` times the
// win coefficient; a duel finished once the rush has started adds one to
// the rush progress. Nothing without a running challenge.
void AddDuelToDailyChallenge(PlayerState& state, ItemChanges& items, int32_t duelPoints, bool won, int32_t now);

}  // namespace LocalServer

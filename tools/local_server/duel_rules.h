#pragma once
// The duel against a scripted bot on the server's side: the duel number and
// its bot, the lures on offer, the bot's throws, the points of each side as
// the client counts them, and the result with its grants.
#include <cstdint>
#include <optional>
#include <vector>

#include "shared_model/protocol/request_and_response/fishing_records.h"
#include "tools/local_server/operation_handlers.h"
#include "tools/local_server/chest_rules.h"
#include "tools/local_server/player_records.h"

namespace LocalServer {

// Played duels of the type + 1.
int16_t NextDuelNumber(const ItemChanges& items, Common::Base::Types::Enums::DuelType type);
// Master duels won plus Simple duels won.
int32_t DuelsWon(const ItemChanges& items);

// A new duel of the type in state Init, its bot drawn from the scheduler row
// of its number (else the type's last row); none when the type has no row.
std::shared_ptr<PlayerDuel> NewDuel(PlayerState& state, Common::Base::Types::Enums::DuelType type);
// The lures of the current area's fish that the player owns, by id.
std::vector<int16_t> OfferedLures(const ItemChanges& items);
// Starts the duel at `now`: its duration, the scheduled bot throws chained
// from the start, a custom duel's number, the bot's surrender.
void StartDuel(PlayerState& state, PlayerDuel& duel, int32_t now, std::optional<int32_t> duration);

// A side's points as the client shows them: Simple, the sum over the catches
// of the duel's fish; Master, the best catch of each lure's fish, times the
// catch-count bonus once the player has won enough Master duels.
int32_t DuelPoints(const PlayerDuel& duel, const std::vector<Data::DuelRodThrowDTO>& throws, int32_t masterWins);
// Decides the winner, grants the rewards, the chest, the rank change and the
// counters and the daily challenge's points, and keeps the result in the
// duel, which is then Finished.
void FinishDuel(PlayerState& state, Grants& grants, PlayerDuel& duel, int64_t userId, int32_t now);

// The player gives up: rank down, one more played and lost duel of the type,
// the bot the winner; the duel is then Finished. Gives the new rank.
int32_t CancelDuel(ItemChanges& items, PlayerDuel& duel);
// The player's duel while it is Started, with the time elapsed by `now`, as
// the start-up and the last-duel request carry it; none otherwise.
std::shared_ptr<Data::DuelDTO> OpenDuel(const PlayerState& state, int32_t now);
// Whether a paid retry is free: the boosters lesson, in the duel the lesson
// is played in, before the player's first catch in it.
bool FreeRetryInBoostersLesson(PlayerState& state);

// A duel sonar reading (the request names a lure), answered for the player's started duel.
HttpReply DuelSonarInfoGet(const OperationCall& call, const Common::Protocol::RequestAndResponse::UserSonarInfoGetRequest& request);

}  // namespace LocalServer

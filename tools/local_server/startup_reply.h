#pragma once
// The Startup reply: the balance-store delta the client needs, the player's
// own state with its chest slots, free chest, offers, lure offers and ad
// counters, and the timed parts (events, the last duel) made from the
// balance tables at the moment of the reply.
#include <cstdint>

#include "shared_model/protocol/request_and_response/account_records.h"
#include "tools/local_server/fault_script.h"
#include "tools/local_server/player_records.h"
#include "tools/local_server/store_catalogue.h"

namespace LocalServer {

Common::Protocol::RequestAndResponse::StartupResponse StartupReply(const StoreCatalogue& store, int32_t clientVersion,
                                                                   const PlayerState& player, int32_t now,
                                                                   PurchasesInReply purchases = PurchasesInReply::Present);

}  // namespace LocalServer

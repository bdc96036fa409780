#pragma once
// The shop on the server's side, shared by the shop operations and the
// start-up: the player's offers from the offers table, the lure offers of
// each UTC day of the game clock, drawn from the lure offers' own stream,
// and the counter of today's lure offer refreshes the client reads.
#include <cstdint>
#include <optional>
#include <vector>

#include "libs/foundation/custom_random.h"
#include "tools/local_server/operation_handlers.h"
#include "tools/local_server/player_records.h"

namespace LocalServer {

// Game seconds / 86400.
int32_t DayOf(int32_t now);

// The card of the lure: the first card row of type Lure naming it.
std::optional<int16_t> LureCard(int16_t lureId);

// Fresh lure offers for `now`'s day: the cell count of the player's level,
// indexes from 1, each of the configured rarity with a lure of that rarity
// and a card count within the rarity's row. None when a table lacks its row.
std::vector<Data::LureOfferDTO> DrawLureOffers(const PlayerState& state, int32_t now, Orvendal::Common::CustomRandom::Stream& source);

// Brings the player's shop to `now`: the offers, one per offers-table row,
// made once and kept; today's lure offers, made at the first ask of a new
// day; the refresh counter item at today's refreshes. False when nothing
// changed.
bool UpdateShop(PlayerState& state, ItemChanges& items, int32_t now, Orvendal::Common::CustomRandom::Stream& source);

}  // namespace LocalServer

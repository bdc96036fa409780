#pragma once
// The chests on the server's side, shared by the chest operations, the
// start-up, the starting state and the test API: chest rows and durations,
// the day's ad counters, the free chest schedule, and opening a chest, whose
// contents are drawn from the chest's reward rows and granted at once.
#include <cstdint>
#include <memory>
#include <vector>

#include "libs/foundation/custom_random.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/storage/shop_tables_1.h"
#include "tools/local_server/operation_handlers.h"
#include "tools/local_server/player_records.h"

namespace LocalServer {

using Rewards = std::vector<Structs::ItemValue>;

// The chest table's row; null when the table has none.
std::shared_ptr<Common::Storage::GridStorageItems::Chest::ChestGRSI> ChestRow(int16_t chestId);
// The chest's own unlock duration: its record's when set, else its row's.
int32_t OwnDuration(const Data::ChestSlotDTO& chest);
// A chest received at `now` in slot `index` (0: no free slot), its unlock not started.
Data::ChestSlotDTO NewChest(uint8_t index, int16_t chestId, int32_t now);

// Today's counters (UTC days of the game clock): a new day starts at 0 and
// keeps the last times. A record of its own, not the one the held state shares.
AdCounters& TodaysAds(PlayerState& state, int32_t now);
// The day's allowances of chest speed-ups, of doublings and of lure offer
// refreshes by rewarded ads.
int32_t SpeedUpsPerDay();
int32_t DoublingsPerDay();
int32_t LureRefreshesPerDay();
// Today's counters as the client reads them: what is left of the day's allowances.
Data::UserAdsDTO TodaysAdsEntry(const PlayerState& state, int32_t now);
// The delta with today's counters as its ads entry.
Common::Protocol::Data::ChangePropertiesDTO WithAds(Common::Protocol::Data::ChangePropertiesDTO delta, const PlayerState& state,
                                                    int32_t now);

// Offers the chest (none: withdraws the offer), with the player's free chest item.
void SetFreeChestOffer(PlayerState& state, ItemChanges& items, std::shared_ptr<FreeChestOffer> offer);
// Offers the scheduler's row after the last one offered (the first at the
// start and again after the last), free from `from` plus its timer; none
// when the scheduler has no rows.
void OfferNextFreeChest(PlayerState& state, ItemChanges& items, int32_t from);

// Grants to one player, gathered as the reply's delta: resource items add
// up, a rod joins the player's rods.
class Grants {
 public:
  explicit Grants(PlayerState& state) : state_(state), items_(state) {}

  ItemChanges& Items() { return items_; }
  // Grants the reward and gives it as the player is shown it: a rod the
  // player already owns is shown with 0 and gives its duplicate items instead.
  Structs::ItemValue Grant(const Structs::ItemValue& reward);
  Common::Protocol::Data::ChangePropertiesDTO Delta(int32_t now) const;

 private:
  PlayerState& state_;
  ItemChanges items_;
  std::vector<Data::RodDTO> rodsAdded_;
  std::vector<Data::RodParameterDTO> partsAdded_;
};

// The chest's contents: one reward row of each of its groups by weight, each
// stack with an amount in the row's range; drawn from `source`.
Rewards DrawContents(int16_t chestId, Orvendal::Common::CustomRandom::Stream& source);
// Opens the chest: its contents (or the rewards the test API set for the
// next opening) granted, every value twice when `doubled`, and kept as the
// chest opened last. Gives the rewards as shown.
Rewards OpenChest(PlayerState& state, Grants& grants, int16_t chestId, bool doubled, Orvendal::Common::CustomRandom::Stream& source);
// Every value twice, saturated at the 32-bit bounds.
Rewards Doubled(const Rewards& rewards);

}  // namespace LocalServer

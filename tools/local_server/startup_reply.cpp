/*
 * Assembles the whole start-up answer from three sources: the store catalogue, the player's
 * records and the balance tables. StartupReply fills the response field by field, with helpers for
 * the parts that need more than a copy. The player is read and not changed, so records that depend
 * on the day must be brought up to `now` before the call. Most lists the player lacks go out
 * present but empty.
 */
#include "tools/local_server/startup_reply.h"

#include <algorithm>

#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/shop_tables_3.h"
#include "tools/local_server/booster_state.h"
#include "tools/local_server/championship_rules.h"
#include "tools/local_server/chest_rules.h"
#include "tools/local_server/duel_rules.h"

namespace LocalServer {

namespace Records = Common::Protocol::RequestAndResponse;
namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;
namespace Structs = Common::Base::Types::Structs;

namespace {

constexpr int32_t kSecondsPerHour = 3600;
// Ad counters the server keeps per day; the client takes the last.
constexpr int kAdDays = 3;

// The player's records, and the first fish of the table as caught at its
// lightest unless the player holds a record of it.
std::vector<Data::UserFishDTO> CaughtFish(const PlayerState& player) {
  // This is a copy, so the fish added below appears in the reply and not in the player's records.
  std::vector<Data::UserFishDTO> fish = player.CaughtFish.value_or(std::vector<Data::UserFishDTO>{});
  const auto table = Grids::FishGSI::Instance();
  if (table->Keys().empty()) return fish;
  const Structs::ItemTypeItemId key = *table->Keys().begin();
  // The player's own record wins; without this test the same fish would be listed twice.
  if (std::any_of(fish.begin(), fish.end(), [&](const Data::UserFishDTO& f) { return f.FishStorageId == key.ItemId; }))
    return fish;
  const auto row = table->Get(key);
  fish.insert(fish.begin(), {key.ItemId, 1, row->MinWeight(), row->MinHP(), 0.0, 0});
  return fish;
}

// Every booster of the table, with its activation time while switched on.
std::vector<Data::BoosterDTO> Boosters(const PlayerState& player) {
  std::vector<Data::BoosterDTO> boosters;
  const auto table = Grids::BoosterGSI::Instance();
  // The table drives the list, so a booster the player has never switched on is sent too, with
  // whatever BoosterActivatedAt gives for it.
  for (const auto& key : table->Keys()) boosters.push_back({key.ItemId, BoosterActivatedAt(player, key.ItemId)});
  return boosters;
}

// One day's counters per entry, oldest first; the last is today's, from the
// player's counters.
std::vector<Data::UserAdsDTO> Ads(const PlayerState& player, int32_t now) {
  std::vector<Data::UserAdsDTO> ads;
  // With three days kept, this adds zeroed entries for 2 days ago (now - 172800) and 1 day ago
  // (now - 86400). Today's entry must be pushed after the loop, because the client reads the last
  // one.
  for (int day = kAdDays - 1; day >= 1; --day) {
    Data::UserAdsDTO entry;
    entry.LuresRefreshed = 0;
    entry.FreeChestsOpened = 0;
    entry.RegularChestsSpeedup = 0;
    entry.ChestSpeedupsLeft = 0;
    entry.DoubleRewardsLeft = 0;
    entry.LastChestSpeedupAt = now - day * 24 * kSecondsPerHour;
    ads.push_back(std::move(entry));
  }
  ads.push_back(TodaysAdsEntry(player, now));
  return ads;
}

// The player's free chest offer; none: no chest, no time, no price.
void FreeChest(Records::StartupResponse& response, const PlayerState& player) {
  // The price is created before the early return, so the reply carries a price object even without
  // an offer, while the chest and its time stay unset.
  response.FreeChestPrice.emplace();
  if (!player.FreeChest) return;
  response.FreeChestId = player.FreeChest->ChestId;
  response.FreeChestAvailableAt = player.FreeChest->AvailableAt;
  *response.FreeChestPrice = player.FreeChest->Price.value_or(Rewards{});
}

}  // namespace

// `clientVersion` affects the store part alone; the player's part is built in full on each call.
// `now` should be the moment the player's records were updated for, as the duel, championships and
// ad counters are worked out from it.
Records::StartupResponse StartupReply(const StoreCatalogue& store, int32_t clientVersion, const PlayerState& player,
                                      int32_t now, PurchasesInReply purchases) {
  Records::StartupResponse response;
  response.Version = store.Version();
  // No delta means the client already holds the current version: Updated and Deleted then stay
  // unset, and Version alone confirms it.
  if (const std::optional<StorageBuilder::StoreDelta> delta = store.DeltaFor(clientVersion)) {
    auto& updated = response.Updated.emplace();
    updated.reserve(delta->Updated.size());
    for (const auto& [key, row] : delta->Updated) updated.try_emplace(key, Orvendal::Types::Array<uint8_t>(row));
    response.Deleted = delta->Deleted;
  }
  response.ResourcesItems = player.ResourcesItems.value_or(std::vector<Data::ResourcesItemDTO>{});
  response.FishItems = CaughtFish(player);
  response.Achievements = player.Achievements.value_or(std::vector<Data::AchievementDTO>{});
  // The shop's records as the start-up brought them to the day.
  response.Offers = player.Offers.value_or(std::vector<Data::UserOfferDTO>{});
  response.LureOffers = player.LureOffers.value_or(std::vector<Data::LureOfferDTO>{});
  response.Slots = player.Slots.value_or(std::vector<Data::ChestSlotDTO>{});
  response.BoosterItems = Boosters(player);
  response.DuelState = OpenDuel(player, now);
  FreeChest(response, player);
  // Copied as it stands, so a player without a quest event sends none, unlike the lists around it,
  // which fall back to empty.
  response.QuestEvent = player.QuestEvent;
  response.QuestEventPointReachedAchievementDTOs =
      player.QuestPointMarkers.value_or(std::vector<Data::QuestEventPointReachedAchievementDTO>{});
  response.QuestCompletedAchievementDTOs = player.QuestCompletedMarkers.value_or(std::vector<Data::QuestCompletedAchievementDTO>{});
  response.RodInfoDTOs = player.Rods.value_or(std::vector<Data::RodInfoDTO>{});
  response.ChampionshipEvents = StartupChampionships(player, now);
  // Present sends the player's counters, or an empty list when there are none; Empty sends an
  // empty list regardless; for another value the field stays unset.
  if (purchases == PurchasesInReply::Present)
    response.PurchasedShopItems = player.PurchasedShopItems.value_or(std::vector<Data::ShopItemDTO>{});
  else if (purchases == PurchasesInReply::Empty)
    response.PurchasedShopItems.emplace();
  response.Ads = Ads(player, now);
  return response;
}

}  // namespace LocalServer

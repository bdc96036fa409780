/*
 * Keeps a player's shop in step with the game clock, from the balance tables. UpdateShop is the
 * entry for a player: it makes the offers once, redraws the lure offers when the stored day
 * differs from today's, then copies today's refresh count into a counter item. DrawLureOffers
 * leaves the player untouched and returns a list, so storing it and stamping the day are the
 * caller's part. DayOf is the one measure of a day, so the stored day numbers compare directly.
 */
#include "tools/local_server/shop_rules.h"

#include <algorithm>

#include "shared_model/storage/item_tables_1.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/shop_tables_2.h"

namespace LocalServer {

namespace {

namespace Grids = Common::Storage::GridStorageItems;
namespace Enums = Common::Base::Types::Enums;
using Orvendal::Common::CustomRandom;

constexpr int32_t kSecondsPerDay = 24 * 3600;
constexpr int32_t kSecondsPerHour = 3600;
constexpr int16_t kRefreshCounter = static_cast<int16_t>(Enums::CounterItemType::LureOfferRefresh);

int32_t Held(const PlayerState& state, Enums::ItemType type, int16_t id) {
  if (!state.ResourcesItems) return 0;
  const Structs::ItemTypeItemId key(type, id);
  for (const Data::ResourcesItemDTO& item : *state.ResourcesItems)
    if (item.StorageItemId == key) return item.Value;
  return 0;
}

// The cell count of the first row whose levels hold the player's; 0 without one.
int32_t CellsCount(const PlayerState& state) {
  // A player without a level item counts as level 0, so a row matches only if its range includes
  // 0.
  const int32_t level = Held(state, Enums::ItemType::Personal, static_cast<int16_t>(Enums::PersonalItemType::Level));
  for (const auto& [key, row] : Grids::Shop::ShopLureOfferCellConfigGSI::Instance()->Values())
    if (row && row->MinLevel() <= level && level <= row->MaxLevel()) return row->CellsCount();
  return 0;
}

// The lures of the rarity, each with a card row of it and a lure row.
std::vector<int16_t> LuresOf(Enums::ItemRarity rarity) {
  std::vector<int16_t> lures;
  const auto lureTable = Grids::LureGSI::Instance();
  for (const auto& [key, row] : Grids::CardGSI::Instance()->Values()) {
    if (!row || row->CardType() != Enums::CardType::Lure || row->Rarity() != rarity) continue;
    std::shared_ptr<Grids::LureGRSI> lure;
    if (!lureTable->TryGet(Structs::ItemTypeItemId(Enums::ItemType::Lure, row->ItemId()), lure)) continue;
    // Several cards may name one lure; listing it once keeps its chance in the draw equal to that
    // of the others.
    if (std::find(lures.begin(), lures.end(), row->ItemId()) == lures.end()) lures.push_back(row->ItemId());
  }
  return lures;
}

bool MakeOffers(PlayerState& state, int32_t now) {
  // An empty list counts as made too, so rows added to the table later give this player no offer.
  if (state.Offers) return false;
  state.Offers.emplace();
  const auto table = Grids::OfferGSI::Instance();
  for (const int16_t key : table->Keys()) {
    std::shared_ptr<Grids::OfferGRSI> row;
    if (!table->TryGet(key, row)) continue;
    // The sum is taken in 64 bits and capped before it narrows: 2 hours gives now + 7200, and an
    // end past INT32_MAX becomes INT32_MAX.
    const int64_t end = int64_t{now} + static_cast<int64_t>(row->DurationInHours() * kSecondsPerHour);
    state.Offers->push_back({key, static_cast<int32_t>(std::min<int64_t>(end, INT32_MAX)), std::nullopt});
  }
  return true;
}

}  // namespace

// Integer division: second 86399 is still day 0 and 86400 starts day 1.
int32_t DayOf(int32_t now) { return now / kSecondsPerDay; }

std::optional<int16_t> LureCard(int16_t lureId) {
  for (const auto& [key, row] : Grids::CardGSI::Instance()->Values())
    if (row && row->CardType() == Enums::CardType::Lure && row->ItemId() == lureId) return key.ItemId;
  return std::nullopt;
}

std::vector<Data::LureOfferDTO> DrawLureOffers(const PlayerState& state, int32_t now, CustomRandom::Stream& source) {
  std::vector<Data::LureOfferDTO> offers;
  const int32_t cells = CellsCount(state);
  const auto constants = Grids::Shop::ShopLureOfferConstGSI::Instance();
  if (cells < 1 || constants->Keys().empty()) return offers;
  std::shared_ptr<Grids::Shop::ShopLureOfferConstGRSI> constant;
  if (!constants->TryGet(*constants->Keys().begin(), constant)) return offers;
  const Enums::ItemRarity rarity = constant->LureRarity();
  std::shared_ptr<Grids::Shop::ShopLureOfferGRSI> row;
  const std::vector<int16_t> lures = LuresOf(rarity);
  if (!Grids::Shop::ShopLureOfferGSI::Instance()->TryGet(rarity, row) || lures.empty()) return offers;
  // RandomRange takes no stream argument, so this guard selects the source while it lives. It
  // stands after the early returns, so a call that yields no offers draws no numbers.
  const CustomRandom::Stream::Use use(source);
  const int32_t least = row->MinCardsCount();
  // A maximum below the minimum gives way to it: 5 and 3 draw from 5 to 5. The upper bound passed
  // to RandomRange is exclusive, hence the + 1 below.
  const int32_t most = std::max<int32_t>(least, row->MaxCardsCount());
  // Indexes are stored in a byte, so 300 cells would yield 255 offers. Each cell draws on its own,
  // and a lure may repeat.
  for (int32_t index = 1; index <= cells && index <= UINT8_MAX; ++index) {
    const int16_t lure = lures[static_cast<size_t>(CustomRandom::RandomRange(0, static_cast<int32_t>(lures.size())))];
    const auto count = static_cast<int16_t>(CustomRandom::RandomRange(least, most + 1));
    offers.push_back({static_cast<uint8_t>(index), rarity, lure, count, now, std::nullopt});
  }
  return offers;
}

bool UpdateShop(PlayerState& state, ItemChanges& items, int32_t now, CustomRandom::Stream& source) {
  bool changed = MakeOffers(state, now);
  // An empty draw is stored with its day as well, so a player without a matching cell row is not
  // drawn for again until the next day.
  if (!state.LureOffers || state.LureOffersDay != DayOf(now)) {
    state.LureOffers = DrawLureOffers(state, now, source);
    state.LureOffersDay = DayOf(now);
    changed = true;
  }
  // Ad counters of an earlier day count as zero: 2 refreshes made yesterday set the item back to 0
  // today.
  const int32_t refreshes = state.Ads && state.Ads->Day == DayOf(now) ? state.Ads->LureRefreshes : 0;
  if (items.Value(Enums::ItemType::Counter, kRefreshCounter) != refreshes) {
    items.Set(Enums::ItemType::Counter, kRefreshCounter, refreshes);
    changed = true;
  }
  return changed;
}

}  // namespace LocalServer

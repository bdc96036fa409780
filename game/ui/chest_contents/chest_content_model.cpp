/*
 * Turns the reward rows of one chest into the summary lines that the chest contents view shows.
 * Create groups the rows into slots once and passes the same slots to each summing method. Totals
 * compare the alternatives within a slot, currencies and boosters read only its first row, and
 * guaranteed cards count only slots with a single row. Amounts are summed in 64 bits and clamped
 * to 32 when a line is made. Null rows are dropped during grouping, so the later methods
 * dereference rows unchecked.
 */
#include "game/ui/chest_contents/chest_content_model.h"

#include <algorithm>
#include <limits>

#include "game/player_state/cards/card_data_utils.h"
#include "game/player_state/cards/cards_settings_accessor.h"
#include "libs/foundation/log.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::ui {

using Orvendal::Logger::Log;

namespace {

namespace Grids = ::Common::Storage::GridStorageItems::Chest;
using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemRarity;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemTypeItemId;
using Quellbay::Utils::IntRange;
using Row = ChestContentModelFactory::Row;
using Slots = ChestContentModelFactory::Slots;

// Designers may set large amounts; a sum past the range stays at its end.
int32_t Clamped(int64_t value) {
  // For example, a sum of 3,000,000,000 comes out as 2,147,483,647 instead of wrapping to a
  // negative number.
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
// Widened before the multiplication, so the product itself cannot overflow 32 bits.
int64_t LeastStackAmount(const Row& row) { return int64_t{row->CountMin()} * row->StacksCount(); }
int64_t GreatestStackAmount(const Row& row) { return int64_t{row->CountMax()} * row->StacksCount(); }

IntRange Exactly(int64_t amount) { return IntRange(Clamped(amount)); }

// The sum over the slots that hold the kind of the smallest least amount among their rows of it.
int64_t SumOfSmallestOfKind(const Slots& slots, ItemType kind) {
  // With slots {lure 5 x 2, lure 3 x 3}, {rod 1 x 1} and {lure 4 x 1}, the lure sum is 9 + 0 + 4 =
  // 13. A slot that offers both a lure and a rod adds to both kinds' sums.
  int64_t sum = 0;
  for (const auto& slot : slots) {
    // A separate flag, because a least amount of 0 is a valid value and cannot stand for "none
    // yet".
    bool found = false;
    int64_t smallest = 0;
    for (const auto& row : slot) {
      if (row->ItemType() != kind) continue;
      const int64_t amount = LeastStackAmount(row);
      if (!found || amount < smallest) smallest = amount;
      found = true;
    }
    if (found) sum += smallest;
  }
  return sum;
}

ChestItemData CurrencyLine(const Slots& slots, CurrencyItemType currency) {
  const auto id = static_cast<int16_t>(currency);
  // Both ends add up slot by slot: 10 to 20 in 2 stacks and 5 to 5 in 1 stack give 25 to 45. With
  // no matching slot the line keeps its icon and id, with the range 0 to 0.
  int64_t min = 0;
  int64_t max = 0;
  for (const auto& slot : slots) {
    // Only the first row of a slot says what the slot is.
    if (slot.empty() || slot.front()->ItemType() != ItemType::Currency || slot.front()->ItemId() != id) continue;
    min += LeastStackAmount(slot.front());
    max += GreatestStackAmount(slot.front());
  }
  return {ChestInfoIconType::Currency, IntRange(Clamped(min), Clamped(max)), ItemRarity::None,
          ItemTypeItemId(ItemType::Currency, id)};
}

template <class TKindTest>
std::vector<ChestItemData> GuaranteedByRarity(const Slots& slots, TKindTest isKind, ChestInfoIconType icon,
                                              player_state::ICardsSettingsAccessor* settings) {
  std::vector<Row> rows;
  for (const auto& slot : slots) {
    // A slot with alternatives promises none of them in particular, so only a lone row with
    // probability 100 counts as guaranteed.
    if (slot.size() != 1) continue;
    const auto& row = slot.front();
    if (row->Probability() == 100 && row->Rarity() != ItemRarity::None && isKind(row->ItemType())) rows.push_back(row);
  }
  const auto order = [settings](ItemRarity rarity) { return settings ? settings->OrderIndex(rarity) : 0; };
  // The stable sort keeps table order within a rarity. Without settings each index is 0, so the
  // rows stay in table order throughout.
  std::stable_sort(rows.begin(), rows.end(), [&order](const Row& a, const Row& b) { return order(a->Rarity()) < order(b->Rarity()); });
  std::vector<std::pair<ItemRarity, int64_t>> groups;
  for (const auto& row : rows) {
    // Searched for rather than compared with the last group, since rows of one rarity need not be
    // adjacent when order indexes are equal. Rows of rarities A 2, B 1, A 3 then give A 5, B 1.
    auto group = std::find_if(groups.begin(), groups.end(), [&row](const auto& g) { return g.first == row->Rarity(); });
    if (group == groups.end()) group = groups.insert(groups.end(), {row->Rarity(), 0});
    group->second += LeastStackAmount(row);
  }
  std::vector<ChestItemData> lines;
  for (const auto& [rarity, sum] : groups) lines.emplace_back(icon, Exactly(sum), rarity, ItemTypeItemId{});
  return lines;
}

}  // namespace

ChestContentModelFactory::ChestContentModelFactory(std::shared_ptr<player_state::ICardsSettingsAccessor> cardsSettings)
    : _cardsSettings(std::move(cardsSettings)) {}

ChestContentModel ChestContentModelFactory::Create(int chestId) {
  if (chestId == 0) {
    Log::Warn("Trying to create ChestContentModel for a chest with with id 0");
    return {};
  }
  const Slots slots = GetAllRewards(chestId);
  auto totalCards = GetTotalCards(slots);
  auto totalRodParts = GetTotalRodParts(slots);
  auto totalRods = GetTotalRods(slots);
  auto soft = GetSoftCurrency(slots);
  auto hard = GetHardCurrency(slots);
  auto cards = GetGuaranteedCards(slots);
  auto boosters = GetBoosters(slots);
  return ChestContentModel(totalCards, std::move(totalRodParts), totalRods, soft, hard, std::move(cards), std::move(boosters));
}

Slots ChestContentModelFactory::GetAllRewards(int chestId) {
  Slots slots;
  // Runs parallel to slots: indices[i] is the table index of slots[i]. Rows with the indexes 3, 1,
  // 3 give two slots, the first with two rows. The two lists must grow together, or rows would
  // land in the wrong slot.
  std::vector<uint8_t> indices;
  const auto table = Grids::ChestRewardsGSI::Instance();
  if (!table) return slots;
  for (const auto& [key, row] : table->Values()) {
    if (key.Id != chestId || !row) continue;
    const auto at = std::find(indices.begin(), indices.end(), key.Index);
    if (at == indices.end()) {
      indices.push_back(key.Index);
      slots.push_back({row});
    } else {
      slots[static_cast<size_t>(at - indices.begin())].push_back(row);
    }
  }
  return slots;
}

ChestItemData ChestContentModelFactory::GetTotalCards(const Slots& slots) {
  return {ChestInfoIconType::TotalCards, Exactly(SumOfSmallestOfKind(slots, ItemType::Lure)), ItemRarity::None, {}};
}

ChestItemData ChestContentModelFactory::GetTotalRods(const Slots& slots) {
  return {ChestInfoIconType::TotalRods, Exactly(SumOfSmallestOfKind(slots, ItemType::Rod)), ItemRarity::None, {}};
}

// Unlike the lure and rod totals, this picks one row per slot across the part kinds. A slot
// offering 4 of one kind or 2 of another adds 2 to the second kind and nothing to the first.
std::vector<ChestItemData> ChestContentModelFactory::GetTotalRodParts(const Slots& slots) {
  std::vector<std::pair<ItemType, int64_t>> groups;
  for (const auto& slot : slots) {
    Row picked;
    for (const auto& row : slot) {
      if (!player_state::CardDataUtils::IsRodPart(row->ItemType())) continue;
      // On a tie the earlier row stays.
      if (!picked || LeastStackAmount(row) < LeastStackAmount(picked)) picked = row;
    }
    if (!picked) continue;
    auto group = std::find_if(groups.begin(), groups.end(), [&picked](const auto& g) { return g.first == picked->ItemType(); });
    if (group == groups.end()) group = groups.insert(groups.end(), {picked->ItemType(), 0});
    group->second += LeastStackAmount(picked);
  }
  std::vector<ChestItemData> lines;
  for (const auto& [kind, sum] : groups)
    lines.emplace_back(ChestInfoIconType::TotalRodParts, Exactly(sum), ItemRarity::None, ItemTypeItemId(kind, 0));
  return lines;
}

ChestItemData ChestContentModelFactory::GetSoftCurrency(const Slots& slots) { return CurrencyLine(slots, CurrencyItemType::Soft); }

ChestItemData ChestContentModelFactory::GetHardCurrency(const Slots& slots) { return CurrencyLine(slots, CurrencyItemType::Hard); }

std::vector<ChestItemData> ChestContentModelFactory::GetGuaranteedCards(const Slots& slots) const {
  // The order matters to the view, which fills a fixed number of items from the front: when there
  // are too many lines, the rod parts at the end are the first to go unshown.
  auto lines = GetLureCards(slots);
  for (auto part : {GetRodCards(slots), GetRodParts(slots)}) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

std::vector<ChestItemData> ChestContentModelFactory::GetLureCards(const Slots& slots) const {
  return GuaranteedByRarity(slots, [](ItemType kind) { return kind == ItemType::Lure; }, ChestInfoIconType::CardsByRarity,
                            _cardsSettings.get());
}

std::vector<ChestItemData> ChestContentModelFactory::GetRodCards(const Slots& slots) const {
  return GuaranteedByRarity(slots, [](ItemType kind) { return kind == ItemType::Rod; }, ChestInfoIconType::RodsByRarity,
                            _cardsSettings.get());
}

std::vector<ChestItemData> ChestContentModelFactory::GetRodParts(const Slots& slots) const {
  return GuaranteedByRarity(slots, [](ItemType kind) { return player_state::CardDataUtils::IsRodPart(kind); },
                            ChestInfoIconType::RodParts, _cardsSettings.get());
}

// Slots are not merged: two slots with the same booster give two lines. A booster that is not in a
// slot's first row is passed over.
std::vector<ChestItemData> ChestContentModelFactory::GetBoosters(const Slots& slots) {
  std::vector<ChestItemData> lines;
  for (const auto& slot : slots) {
    if (slot.empty() || slot.front()->ItemType() != ItemType::Boosters) continue;
    lines.emplace_back(ChestInfoIconType::Boosters, Exactly(LeastStackAmount(slot.front())), ItemRarity::None,
                       ItemTypeItemId(ItemType::Boosters, slot.front()->ItemId()));
  }
  return lines;
}

}  // namespace game::ui

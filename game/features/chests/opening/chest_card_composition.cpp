/*
 * Turns a chest's rewards into the cards to reveal and their order. Rewards are merged by type and
 * id, built into cards in the order first seen, then sorted with draws taken from the
 * IChestRevealDraw passed in. The same seed repeats an order only while the number and sequence of
 * those draws stay the same, so an added, dropped or moved draw changes what a seeded run deals.
 */
#include "game/features/chests/opening/chest_card_composition.h"

#include <algorithm>
#include <optional>
#include <random>
#include <utility>

#include "game/features/cards/lure_card_data_factory.h"
#include "game/player_state/cards/card_data_utils.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/game_balancing_provider.h"

namespace game::features::chests {

namespace {

using ::Common::Base::Types::Enums::CurrencyItemType;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemTypeItemId;
using ::Common::Base::Types::Structs::ItemValue;
using player_state::SimpleCardType;

// The same scrambling of a seed as the engine generator's.
void SeedState(uint32_t (&state)[4], uint32_t seed) {
  state[0] = seed;
  for (uint32_t i = 1; i < 4; ++i) state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + i;
  // Xorshift never leaves an all-zero state and would return 0 for ever, so one word is forced to
  // be non-zero.
  if ((state[0] | state[1] | state[2] | state[3]) == 0) state[3] = 1;
}

template <class T>
void Shuffle(std::vector<T>& items, IChestRevealDraw& draw) {
  // A forward Fisher-Yates shuffle: position i swaps with one from i to the end, itself included,
  // so an item may stay where it is. The last position still asks for a draw.
  const auto count = static_cast<int32_t>(items.size());
  for (int32_t i = 0; i < count; ++i) std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(draw.Range(i, count))]);
}

player_state::SimpleCardData Simple(SimpleCardType type, int32_t id, int32_t amount) { return {type, id, amount}; }

}  // namespace

namespace {
// Shared by the whole process and empty until SetRunSeed is called, which does not touch streams
// that already exist.
std::optional<uint32_t>& RunSeed() {
  static std::optional<uint32_t> seed;
  return seed;
}
}  // namespace

// Streams made under the same run seed start in the same state and so give equal sequences.
ChestRevealRandom::ChestRevealRandom() { SeedState(_state, RunSeed() ? *RunSeed() : std::random_device{}()); }

void ChestRevealRandom::SetRunSeed(uint32_t seed) { RunSeed() = seed; }

void ChestRevealRandom::Seed(int32_t seed) { SeedState(_state, static_cast<uint32_t>(seed)); }

uint32_t ChestRevealRandom::Next() {
  uint32_t t = _state[0] ^ (_state[0] << 11);
  _state[0] = _state[1];
  _state[1] = _state[2];
  _state[2] = _state[3];
  _state[3] = _state[3] ^ (_state[3] >> 19) ^ t ^ (t >> 8);
  return _state[3];
}

int32_t ChestRevealRandom::Range(int32_t min, int32_t maxExclusive) {
  // An empty range returns before Next, so it does not advance the stream.
  if (min >= maxExclusive) return min;
  // Widened to 64 bits because the distance between two int32_t values can overflow int32_t.
  const auto bound = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  // Rejects the uneven tail, so every value is equally likely.
  const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  // With a bound of 10 the limit is 4294967290, so the top six values are drawn again.
  uint32_t value = Next();
  while (value >= limit) value = Next();
  return static_cast<int32_t>(static_cast<int64_t>(min) + value % bound);
}

float ChestRevealRandom::Value() {
  // Keeps 23 bits, which a float holds exactly; when all are set the quotient is exactly 1.
  constexpr uint32_t Mask = 0x7FFFFF;
  return static_cast<float>(Next() & Mask) / static_cast<float>(Mask);
}

// A card without BaseCardData is never rare. The comparison relies on ItemRarity being declared in
// rising order.
bool IsRareCard(const ChestCardComposition& card) {
  return card.BaseCardData && card.BaseCardData->RarityEnum >= player_state::ItemRarity::Exceptional;
}

std::vector<ChestCardCompositionPtr> SortRewards(const std::vector<ChestCardCompositionPtr>& cards,
                                                 const ChestRewardSortData& sortData, IChestRevealDraw& draw) {
  std::vector<ChestCardCompositionPtr> result;
  std::vector<ChestCardCompositionPtr> commons;
  std::vector<ChestCardCompositionPtr> rares;
  for (const auto& card : cards) {
    if (!card->BaseCardData)
      result.push_back(card);
    else
      (IsRareCard(*card) ? rares : commons).push_back(card);
  }
  Shuffle(commons, draw);
  Shuffle(rares, draw);

  const auto total = static_cast<int32_t>(commons.size() + rares.size());
  size_t nextCommon = 0;
  size_t nextRare = 0;
  int32_t budget = 0;
  for (int32_t i = 0; i < total; ++i) {
    // Packs are counted over lure and rod cards only, not the simple cards ahead of them. The
    // budget never exceeds the rares left, so a budget of 1 or more means rares[nextRare] exists.
    // With a CardPackSize of 0 it stays 0 and rares follow the last common.
    if (sortData.CardPackSize > 0 && i % sortData.CardPackSize == 0)
      budget = std::min(sortData.ExceptionalOrBetterCardsPerPack, static_cast<int32_t>(rares.size() - nextRare));
    bool takeRare = nextCommon == commons.size();
    // A chance is drawn only when a rare is allowed here. Take packs of 8, a limit of 1, 2 first
    // non-rare drops, probability 1, 6 commons and 2 rares: positions 0 and 1 are common, 2 is
    // rare and spends the budget, 3 to 6 are common, and 7 is rare because the commons ran out.
    if (!takeRare && budget >= 1 && i >= sortData.NumberOfFirstNonRareDrops)
      takeRare = sortData.ProbabilityOfExceptionalOrBetterDrop >= draw.Value();
    if (takeRare) {
      result.push_back(rares[nextRare++]);
      --budget;
    } else {
      result.push_back(commons[nextCommon++]);
    }
  }
  return result;
}

ChestCardsBuilder::ChestCardsBuilder(std::shared_ptr<player_state::ICardsSystem> lureCards,
                                     std::shared_ptr<player_state::IGameRulesBalancing> balancing,
                                     std::shared_ptr<RodCardFactory> rodCardFactory)
    : _lureCards(std::move(lureCards)), _balancing(std::move(balancing)), _rodCardFactory(std::move(rodCardFactory)) {}

ChestCardCompositionPtr ChestCardsBuilder::GetDataComposition(const ItemValue& item) const {
  switch (item.Type) {
    case ItemType::Rod:
      // A rod counts as one, whatever the item's value is.
      return std::make_shared<ChestCardComposition>(_rodCardFactory->SetupCard(item.Id), 1);
    case ItemType::Card: {
      // A card item stands for either a rod or a lure, and the balancing data tells which factory
      // can build it.
      const auto cardItem = _balancing->GetLureOrRodItemFromCardItem(ItemTypeItemId(ItemType::Card, item.Id));
      std::shared_ptr<const player_state::BaseCardData> card;
      if (cardItem.ItemType == ItemType::Rod)
        card = _rodCardFactory->SetupCard(cardItem.ItemId);
      else
        card = _lureCards->GetLureData(cardItem);
      return std::make_shared<ChestCardComposition>(std::move(card), item.Value);
    }
    case ItemType::Currency: {
      // Any id other than Soft is shown as hard currency.
      const auto type = item.Id == static_cast<int16_t>(CurrencyItemType::Soft) ? SimpleCardType::SoftCurrency : SimpleCardType::HardCurrency;
      return std::make_shared<ChestCardComposition>(Simple(type, item.Id, item.Value), item.Value);
    }
    case ItemType::Boosters:
      return std::make_shared<ChestCardComposition>(Simple(SimpleCardType::Booster, item.Id, item.Value), item.Value);
    case ItemType::ReelRodPart:
    case ItemType::PoleRodPart:
    case ItemType::HandleRodPart:
    case ItemType::LineRodPart:
      // The four part types share one simple type, so the encoded id takes the place of the plain
      // item id.
      return std::make_shared<ChestCardComposition>(
          Simple(SimpleCardType::RodPart, player_state::CardDataUtils::EncodeRodPart(item), item.Value), item.Value);
    default:
      return std::make_shared<ChestCardComposition>(Simple(SimpleCardType::Unknown, item.Id, item.Value), item.Value);
  }
}

std::vector<ChestCardCompositionPtr> ChestCardsBuilder::GetCardsData(const player_state::ChestRewards& rewards,
                                                                     const ChestRewardSortData& sortData,
                                                                     IChestRevealDraw& draw) const {
  // A list rather than a map, because the order of first appearance is what the simple cards keep
  // and what the shuffles start from. Soft currency 50, a booster, then soft currency 20 give two
  // cards, the first with 70.
  std::vector<std::pair<ItemTypeItemId, ChestCardCompositionPtr>> byIdentity;
  for (const auto& reward : rewards) {
    const ItemTypeItemId identity(reward.Type, reward.Id);
    const auto found = std::find_if(byIdentity.begin(), byIdentity.end(), [&](const auto& entry) { return entry.first == identity; });
    if (found == byIdentity.end()) {
      byIdentity.emplace_back(identity, GetDataComposition(reward));
      continue;
    }
    auto& amount = found->second->Amount;
    amount.SetValue(amount.Value() + reward.Value);
  }
  std::vector<ChestCardCompositionPtr> cards;
  cards.reserve(byIdentity.size());
  for (auto& entry : byIdentity) cards.push_back(std::move(entry.second));
  return SortRewards(cards, sortData, draw);
}

std::vector<int32_t> ChestRewardCardPlacingAlgo::Algo2(int32_t count) {
  std::vector<int32_t> rows(static_cast<size_t>(std::max(count, 0)), 0);
  if (count < 9) return rows;
  // Subtracting one keeps a full last pack on row 0: 16 cards have one pack before it, 17 have
  // two. For 20 cards, positions 0 to 3 get row 4, 4 to 7 row 3, 8 to 11 row 2, 12 to 15 row 1,
  // and 16 to 19 stay on row 0.
  const int32_t packsBefore = (count - 1) / 8;
  for (int32_t position = 0; position < 8 * packsBefore; ++position)
    rows[static_cast<size_t>(position)] = 2 * packsBefore - position / 4;
  return rows;
}

}  // namespace game::features::chests

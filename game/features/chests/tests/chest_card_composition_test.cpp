// The cards a chest deals: one per distinct reward, simple cards first, and
// the reveal order of lure and rod cards with its shuffle and rare draws; the
// row of every card in the scroll layout.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "game/features/chests/opening/chest_card_composition.h"
#include "game/features/chests/tests/chest_cards_doubles.h"
#include "game/player_state/cards/card_data_utils.h"

namespace game::features::chests {
namespace {

using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Structs::ItemTypeItemId;
using ::Common::Base::Types::Structs::ItemValue;
using player_state::ItemRarity;
using player_state::SimpleCardType;

// Integer draws answer the scripted values in turn, else their minimum (no
// exchange); float draws the scripted values in turn, else 1.
class ScriptedDraw final : public IChestRevealDraw {
 public:
  // Holds the bounds of one Range request and compares memberwise, so a test can match the whole
  // request history against a plain list.
  struct Call {
    int32_t Min;
    int32_t Max;
    bool operator==(const Call&) const = default;
  };
  // The request is recorded before the script is consulted, so fallback answers are logged too. A
  // scripted value is returned without a bounds check, so a script has to keep each one within min
  // and maxExclusive itself.
  int32_t Range(int32_t min, int32_t maxExclusive) override {
    RangeCalls.push_back({min, maxExclusive});
    if (Integers.empty()) return min;
    const auto value = Integers.front();
    Integers.pop_front();
    return value;
  }
  // The fallback of 1 is the highest value a draw can give. It therefore passes at probability 1
  // and fails at probability 0, which lets tests get certain and impossible draws without a
  // script.
  float Value() override {
    ++FloatDraws;
    if (Floats.empty()) return 1;
    const auto value = Floats.front();
    Floats.pop_front();
    return value;
  }
  std::deque<int32_t> Integers;
  std::deque<float> Floats;
  std::vector<Call> RangeCalls;
  int32_t FloatDraws = 0;
};

ChestCardCompositionPtr Card(int16_t id, ItemRarity rarity) {
  return std::make_shared<ChestCardComposition>(
      std::make_shared<const player_state::BaseCardData>(id, rarity, "", "", "", "", false, false), 1);
}
ChestCardCompositionPtr SimpleCard(int32_t id) {
  return std::make_shared<ChestCardComposition>(player_state::SimpleCardData{SimpleCardType::Booster, id, 1}, 1);
}
// Only the budget of rare cards per pack and the draw's probability vary here. The fixed 8 and 2
// show up in the expected orders as the distance between pack starts and the leading positions
// kept free of drawn rares.
ChestRewardSortData Sort(int32_t budget, float probability) { return {8, budget, probability, 2}; }

// Common cards have ids below 100, rare ones 100 and above.
std::vector<ChestCardCompositionPtr> Deck(int16_t commons, int16_t rares) {
  std::vector<ChestCardCompositionPtr> deck;
  // The Rare rarity belongs to the common side: IsRareCard accepts only the Exceptional and
  // Legendary cards of this deck. Alternating two rarities per side makes the tests cover both
  // members of each group.
  for (int16_t i = 0; i < commons; ++i) deck.push_back(Card(i, i % 2 ? ItemRarity::Rare : ItemRarity::Common));
  for (int16_t i = 0; i < rares; ++i) deck.push_back(Card(static_cast<int16_t>(100 + i), i % 2 ? ItemRarity::Legendary : ItemRarity::Exceptional));
  return deck;
}
std::vector<int32_t> RarePositions(const std::vector<ChestCardCompositionPtr>& order) {
  std::vector<int32_t> positions;
  for (size_t i = 0; i < order.size(); ++i)
    if (IsRareCard(*order[i])) positions.push_back(static_cast<int32_t>(i));
  return positions;
}

TEST(ChestRevealOrderTest, SimpleCardsComeFirstInTheirOrderWithoutAnyDraw) {
  ScriptedDraw draw;
  // The ids are out of order on purpose, so sorting by id would be noticed. The comparison below
  // is between shared pointers, which means the same card objects must come back, not equal
  // copies.
  const std::vector<ChestCardCompositionPtr> cards{SimpleCard(3), SimpleCard(1), SimpleCard(2)};
  const auto order = SortRewards(cards, Sort(2, 1), draw);
  EXPECT_EQ(order, cards);
  EXPECT_TRUE(draw.RangeCalls.empty());
  EXPECT_EQ(draw.FloatDraws, 0);
}

TEST(ChestRevealOrderTest, RareCardsFollowEachOtherOnceTheCommonCardsRunOut) {
  ScriptedDraw draw;
  // A budget of 1 and an impossible probability would both hold rares back, and so would the first
  // two positions. None of them applies once the common queue is empty, since every position still
  // needs a card.
  const auto order = SortRewards(Deck(0, 5), Sort(1, 0), draw);
  EXPECT_EQ(RarePositions(order), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(draw.FloatDraws, 0) << "with no common card left there is nothing to draw for";
}

TEST(ChestRevealOrderTest, ACertainDrawPutsThePacksBudgetOfRaresRightAfterTheFirstTwoPositions) {
  ScriptedDraw draw;
  // Positions 0 and 1 take commons, 2 and 3 use up the first pack's budget of two, and 4 to 7 are
  // commons again. The next pack starts at 8 with a fresh budget and no leading gap, giving 8 and
  // 9, and the fifth rare opens the third pack at 16.
  const auto order = SortRewards(Deck(20, 5), Sort(2, 1), draw);
  ASSERT_EQ(order.size(), 25u);
  EXPECT_EQ(RarePositions(order), (std::vector<int32_t>{2, 3, 8, 9, 16}));
}

TEST(ChestRevealOrderTest, AnImpossibleDrawTakesARareOnlyWhenCommonsRunOutOrTheFloatIsExactlyZero) {
  {
    ScriptedDraw draw;
    const auto order = SortRewards(Deck(10, 3), Sort(2, 0), draw);
    EXPECT_EQ(RarePositions(order), (std::vector<int32_t>{10, 11, 12}));
  }
  {
    ScriptedDraw draw;
    // The first draw happens at position 2, where 0.5 is above the probability 0 and a common is
    // taken. At position 3 the draw of 0 equals the probability and passes, so the comparison
    // includes equality. Later draws fall back to 1, and the other two rares wait for the tenth
    // common at position 10.
    draw.Floats = {0.5f, 0.f};
    const auto order = SortRewards(Deck(10, 3), Sort(2, 0), draw);
    EXPECT_EQ(RarePositions(order), (std::vector<int32_t>{3, 11, 12}));
  }
}

TEST(ChestRevealOrderTest, EachQueueIsShuffledByExchangingEveryPositionWithALaterOne) {
  ScriptedDraw draw;
  // Commons 0, 1, 2: position 0 takes 2, position 1 keeps, position 2 keeps;
  // rares 100, 101: position 0 takes 1.
  draw.Integers = {2, 1, 2, 1, 1};
  const auto order = SortRewards(Deck(3, 2), Sort(0, 0), draw);
  // Commons are shuffled before rares, and the last position of a queue asks for a draw as well,
  // although its range holds one value. Dropping that request would shift every later draw of a
  // seeded stream and so change the dealt order.
  EXPECT_EQ(draw.RangeCalls, (std::vector<ScriptedDraw::Call>{{0, 3}, {1, 3}, {2, 3}, {0, 2}, {1, 2}}));
  std::vector<int16_t> ids;
  for (const auto& card : order) ids.push_back(card->BaseCardData->ItemId);
  EXPECT_EQ(ids, (std::vector<int16_t>{2, 1, 0, 101, 100}));
}

TEST(ChestRevealOrderTest, TheOwnStreamGivesTheSameOrderForTheSameSeed) {
  // Each deal builds and seeds its own stream, so equal results come from the seed alone and not
  // from state left by an earlier deal.
  auto deal = [](int32_t seed) {
    ChestRevealRandom random;
    random.Seed(seed);
    std::vector<int16_t> ids;
    for (const auto& card : SortRewards(Deck(12, 5), Sort(2, 0.5f), random)) ids.push_back(card->BaseCardData->ItemId);
    return ids;
  };
  EXPECT_EQ(deal(7), deal(7));
  // This compares two particular seeds. It shows that the seed reaches the order, not that any two
  // seeds must differ, so another generator could make this pair coincide.
  EXPECT_NE(deal(7), deal(8));
}

TEST(ChestRevealOrderTest, TheStreamKeepsToTheEnginesForms) {
  ChestRevealRandom random;
  random.Seed(3);
  for (int i = 0; i < 2000; ++i) {
    const auto value = random.Range(2, 5);
    ASSERT_GE(value, 2);
    ASSERT_LT(value, 5);
    const auto unit = random.Value();
    ASSERT_GE(unit, 0.f);
    ASSERT_LE(unit, 1.f);
  }
  // An empty range answers its minimum, where a plain remainder by the range's width would divide
  // by zero.
  EXPECT_EQ(random.Range(4, 4), 4);
}

class ChestCardsBuilderTest : public ::testing::Test {
 protected:
  ChestCardsBuilder builder{std::make_shared<testing::CardsOfRewards>(), std::make_shared<testing::CardItems>(), std::make_shared<testing::RodCards>()};
  ScriptedDraw draw;
};

TEST_F(ChestCardsBuilderTest, RewardsOfOneItemMakeOneCardWithTheirSum) {
  // The two currency rewards are not adjacent, so merging has to look at the item and not just at
  // the neighbour: 100 + 50 gives 150. Card item 5 is resolved to lure 1 by the card source, which
  // is why the record's id below is 1.
  const auto cards = builder.GetCardsData({ItemValue(ItemType::Currency, 1, 100), ItemValue(ItemType::Card, 5, 3),
                                           ItemValue(ItemType::Currency, 1, 50)},
                                          Sort(2, 1), draw);
  ASSERT_EQ(cards.size(), 2u);
  ASSERT_TRUE(cards[0]->SimpleCardData);
  EXPECT_EQ(cards[0]->SimpleCardData->CardType, SimpleCardType::SoftCurrency);
  EXPECT_EQ(cards[0]->Amount.Value(), 150);
  ASSERT_TRUE(cards[1]->BaseCardData);
  EXPECT_EQ(cards[1]->BaseCardData->ItemId, 1);
  EXPECT_EQ(cards[1]->Amount.Value(), 3);
}

TEST_F(ChestCardsBuilderTest, EachKindOfRewardGivesItsCard) {
  // IsRecord decides which columns count: RecordId for a lure or rod record, Type and CardId for a
  // simple card. The columns of the other kind are placeholders and are not compared.
  struct Row {
    ItemValue Item;
    bool IsRecord;
    int16_t RecordId;
    SimpleCardType Type;
    int32_t CardId;
    int32_t Amount;
  };
  // Both parts carry item id 7, so the id alone could not tell a reel from a line. The card id
  // combines part type and id, and the expected codes come from the shared encoder so that the
  // rows do not depend on its numbers.
  const auto reelCode = player_state::CardDataUtils::EncodeRodPart(ItemType::ReelRodPart, 7);
  const auto lineCode = player_state::CardDataUtils::EncodeRodPart(ItemType::LineRodPart, 7);
  // A directly rewarded rod gives amount 1 even for a count of 9, while card items keep their
  // count, including item 20, which resolves to a rod. An item kind without a card of its own,
  // such as fish, still yields an Unknown simple card with its id and amount.
  const std::vector<Row> rows{
      {ItemValue(ItemType::Rod, 4, 9), true, 4, {}, 0, 1},
      {ItemValue(ItemType::Card, 5, 3), true, 1, {}, 0, 3},
      {ItemValue(ItemType::Card, 20, 2), true, 2, {}, 0, 2},
      {ItemValue(ItemType::Currency, 1, 10), false, 0, SimpleCardType::SoftCurrency, 1, 10},
      {ItemValue(ItemType::Currency, 2, 10), false, 0, SimpleCardType::HardCurrency, 2, 10},
      {ItemValue(ItemType::Currency, 4, 10), false, 0, SimpleCardType::HardCurrency, 4, 10},
      {ItemValue(ItemType::Boosters, 8, 2), false, 0, SimpleCardType::Booster, 8, 2},
      {ItemValue(ItemType::ReelRodPart, 7, 5), false, 0, SimpleCardType::RodPart, reelCode, 5},
      {ItemValue(ItemType::LineRodPart, 7, 5), false, 0, SimpleCardType::RodPart, lineCode, 5},
      {ItemValue(ItemType::Fish, 3, 1), false, 0, SimpleCardType::Unknown, 3, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "item type " << static_cast<int>(row.Item.Type) << " id " << row.Item.Id);
    const auto card = builder.GetDataComposition(row.Item);
    EXPECT_EQ(card->Amount.Value(), row.Amount);
    if (row.IsRecord) {
      ASSERT_TRUE(card->BaseCardData);
      EXPECT_FALSE(card->SimpleCardData);
      EXPECT_EQ(card->BaseCardData->ItemId, row.RecordId);
    } else {
      EXPECT_FALSE(card->BaseCardData);
      ASSERT_TRUE(card->SimpleCardData);
      EXPECT_EQ(*card->SimpleCardData, (player_state::SimpleCardData{row.Type, row.CardId, row.Amount}));
    }
  }
  // The id 2 checked above would also fit a lure record, so the cast proves that card item 20 went
  // through the rod source.
  EXPECT_TRUE(std::dynamic_pointer_cast<const player_state::RodCardData>(builder.GetDataComposition(ItemValue(ItemType::Card, 20, 1))->BaseCardData));
}

TEST(ChestRewardCardPlacingAlgoTest, TheLastPackSitsOnRowZeroAndEarlierPacksRiseInRunsOfFour) {
  auto runs = [](std::vector<std::pair<int32_t, int32_t>> rowsAndCounts) {
    std::vector<int32_t> rows;
    for (const auto& [row, count] : rowsAndCounts) rows.insert(rows.end(), static_cast<size_t>(count), row);
    return rows;
  };
  EXPECT_TRUE(ChestRewardCardPlacingAlgo::Algo2(0).empty());
  EXPECT_EQ(ChestRewardCardPlacingAlgo::Algo2(8), runs({{0, 8}}));
  // Nine cards make a full pack and a rest of one. The last pack takes row 0 in a single run,
  // whether it holds one card or eight, and the full pack before it is split into four cards on
  // row 2 and four on row 1. Each further pack adds two rows on top, so 17 cards start on row 4.
  EXPECT_EQ(ChestRewardCardPlacingAlgo::Algo2(9), runs({{2, 4}, {1, 4}, {0, 1}}));
  EXPECT_EQ(ChestRewardCardPlacingAlgo::Algo2(16), runs({{2, 4}, {1, 4}, {0, 8}}));
  EXPECT_EQ(ChestRewardCardPlacingAlgo::Algo2(17), runs({{4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 1}}));
  EXPECT_EQ(ChestRewardCardPlacingAlgo::Algo2(24), runs({{4, 4}, {3, 4}, {2, 4}, {1, 4}, {0, 8}}));
}

}  // namespace
}  // namespace game::features::chests

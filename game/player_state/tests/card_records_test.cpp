// Card records compare by value with collections by identity; the rod-part
// code packs a part and its rarity into one integer; simple reward cards turn
// back into the items they stand for.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "game/player_state/cards/card_data_utils.h"
#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/cards/simple_card_data.h"
#include "platform/system/exceptions.h"

namespace game::player_state {
namespace {

using ::Common::Base::Types::Enums::ItemType;
using ::Common::Base::Types::Enums::RodParameterType;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

// Each call builds a new list, so two calls give equal contents behind different pointers. The
// identity check depends on that: if this returned one shared list, separately built cards would
// compare equal.
TagList Tags() { return std::make_shared<const std::vector<TagData>>(std::vector<TagData>{{3, "Night"}, {5, "Deep"}}); }

// Everything except the tag list is fixed, so two cards built here can differ only by the pointer
// passed in.
LureCardPtr Card(TagList tags) {
  return std::make_shared<const LureCardData>(
      4, 7, ItemRarity::Rare, "fish_7", "Pike", "A pike", "Rare", true, false, 2, 1, std::move(tags), 6, "2", "Lake",
      LureUpgradeInfo{6, 0, 200, 10, 0, 400, 10, 5, 5, 10, true}, LureStatsRange{10, 20, 20, 30, 10, 10, 1, 2, 2, 3, 1, 1},
      LureHighScoresInfo{2.5f, 3, 12}, LureFishingZoneInfo{1, 0.5f, 2, 0.5f, 4, 1, 0.25f, 2, 0.5f, 0.1f, 1});
}

TEST(CardRecordsTest, EqualityComparesValuesAndCollectionsByIdentity) {
  const auto tags = Tags();
  const auto stored = Card(tags);
  // An edit that changes nothing still yields a record to compare, which must match the original
  // in value and in hash.
  const auto copy = stored->With([](LureCardData&) {});
  EXPECT_EQ(*copy, *stored);
  EXPECT_EQ(copy->Hash(), stored->Hash());
  EXPECT_TRUE(SameCard(copy, stored));

  // Equal tags built separately: a different card state.
  EXPECT_NE(*Card(Tags()), *stored);
  // Each of these lines changes one field, two of them inside nested records, so a comparison that
  // leaves out one of these fields fails on its own line.
  EXPECT_NE(*stored->With([](LureCardData& c) { c.Amount = 7; }), *stored);
  EXPECT_NE(*stored->With([](LureCardData& c) { c.UpgradeInfo.CanReachNextLevel = false; }), *stored);
  EXPECT_NE(*stored->With([](LureCardData& c) { c.FishingZoneInfo.MaxFishingDiameterDeadZone = 2; }), *stored);
  EXPECT_NE(*stored->With([](LureCardData& c) { c.Equipped = false; }), *stored);

  // Null pointers are valid input: two nulls count as the same card, and a null never matches a
  // real one. The template argument is spelled out because nullptr gives nothing to deduce it
  // from.
  EXPECT_TRUE(SameCard<LureCardData>(nullptr, nullptr));
  EXPECT_FALSE(SameCard<LureCardData>(stored, nullptr));
  // The copy shares the tags instead of copying them.
  EXPECT_EQ(copy->Tags, tags);
}

TEST(CardRecordsTest, HashesFollowEquality) {
  const auto tags = Tags();
  std::unordered_set<size_t> hashes;
  // The cards share one tag list, so the amount is the only thing that can vary the hash.
  for (int amount = 0; amount < 20; ++amount)
    hashes.insert(Card(tags)->With([amount](LureCardData& c) { c.Amount = amount; })->Hash());
  // Twenty amounts can give at most 20 hashes. Requiring at least 16 leaves room for a few
  // collisions without accepting a hash that ignores the amount.
  EXPECT_GT(hashes.size(), 15u);
  EXPECT_EQ(std::hash<LureCardData>()(*Card(tags)), Card(tags)->Hash());
}

TEST(CardRecordsTest, TextFormListsBaseFieldsFirst) {
  const auto text = Card(Tags())->ToString();
  // With a start position of 0, rfind can match only at the very beginning, so this checks a
  // prefix: it returns 0 on a match and npos otherwise.
  EXPECT_EQ(text.rfind("LureCardData { ItemId = 7, RarityEnum = Rare, IconPath = fish_7, ItemName = Pike", 0), 0u) << text;
  // The text prints the contents of the tags, although equality looks only at which list is held.
  EXPECT_NE(text.find("Tags = [TagData { Id = 3, Text = Night }, TagData { Id = 5, Text = Deep }]"), std::string::npos);
  EXPECT_NE(text.find("UpgradeInfo = LureUpgradeInfo { Progress = 6,"), std::string::npos);
}

TEST(CardRecordsTest, RodPartCodes) {
  for (const auto& [type, id, code] : {std::tuple{ItemType::ReelRodPart, int16_t{0}, 1001},
                                       std::tuple{ItemType::PoleRodPart, int16_t{3}, 2003},
                                       std::tuple{ItemType::LineRodPart, int16_t{5}, 4005},
                                       std::tuple{ItemType::HandleRodPart, int16_t{999}, 3999}})
    EXPECT_EQ(CardDataUtils::EncodeRodPart(type, id), code) << code;
  // The count of 77 plays no part in the code; only type and id do.
  EXPECT_EQ(CardDataUtils::EncodeRodPart(ItemValue{ItemType::PoleRodPart, 4, 77}), 2004);

  EXPECT_EQ(CardDataUtils::DecodeRodPart(4002), ItemTypeItemId(ItemType::LineRodPart, 2));
  // Id 0 was written as 1 and stays 1.
  EXPECT_EQ(CardDataUtils::DecodeRodPart(CardDataUtils::EncodeRodPart(ItemType::ReelRodPart, 0)),
            ItemTypeItemId(ItemType::ReelRodPart, 1));
  // Thousands digits 5 and 0 belong to no part. Decoding reports this with a different exception
  // than encoding a type that is not a part, so callers must not expect one type for both.
  EXPECT_THROW(CardDataUtils::DecodeRodPart(5001), platform::InvalidOperationException);
  EXPECT_THROW(CardDataUtils::DecodeRodPart(999), platform::InvalidOperationException);
  EXPECT_THROW(CardDataUtils::EncodeRodPart(ItemType::Rod, 1), platform::KeyNotFoundException);
  EXPECT_THROW(CardDataUtils::ToRodPartStringId(ItemType::LocationRod), platform::KeyNotFoundException);

  // The part types run from 16 to 19 inclusive; 15 and 20 check the values just outside.
  for (const auto& [type, isPart] : {std::pair{static_cast<ItemType>(15), false}, {static_cast<ItemType>(16), true},
                                     {static_cast<ItemType>(19), true}, {static_cast<ItemType>(20), false}})
    EXPECT_EQ(CardDataUtils::IsRodPart(type), isPart) << static_cast<int>(type);

  EXPECT_EQ(CardDataUtils::RodPartToRodParameter(ItemType::HandleRodPart), RodParameterType::BoosterBonus);
  EXPECT_EQ(CardDataUtils::RodPartToRodParameter(ItemType::LineRodPart), RodParameterType::Combo);
  EXPECT_EQ(CardDataUtils::RodPartToRodParameter(ItemType::PoleRodPart), RodParameterType::Power);
  EXPECT_EQ(CardDataUtils::ToRodPartStringId(ItemType::ReelRodPart), "rod_part_speed_icon");
  EXPECT_EQ(CardDataUtils::ToTotalRodPartStringId(ItemType::HandleRodPart), "part_booster");
}

TEST(CardRecordsTest, SimpleCardsTurnBackIntoTheirItems) {
  struct Case {
    SimpleCardData card;
    ItemTypeItemId identity;
    ItemValue value;
  };
  // Each card is type, id and amount. Code 2003 with amount 4 decodes to pole part 3, four times.
  // An unknown type, named or not, gives the empty item and drops its amount of 40.
  const Case cases[] = {
      // The currency comes from the type, not from the id.
      {{SimpleCardType::HardCurrency, 5, 30}, {ItemType::Currency, 2}, {ItemType::Currency, 2, 30}},
      {{SimpleCardType::SoftCurrency, 9, 7}, {ItemType::Currency, 1}, {ItemType::Currency, 1, 7}},
      {{SimpleCardType::Booster, 3, 2}, {ItemType::Boosters, 3}, {ItemType::Boosters, 3, 2}},
      {{SimpleCardType::RodPart, 2003, 4}, {ItemType::PoleRodPart, 3}, {ItemType::PoleRodPart, 3, 4}},
      {{SimpleCardType::RodPart, 1001, 1}, {ItemType::ReelRodPart, 1}, {ItemType::ReelRodPart, 1, 1}},
      {{SimpleCardType::Unknown, 12, 40}, {ItemType::None, 0}, {ItemType::None, 0, 0}},
      {{static_cast<SimpleCardType>(9), 12, 40}, {ItemType::None, 0}, {ItemType::None, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SimpleCardDataUtils::ToItemTypeItemId(c.card), c.identity) << c.card.CardId;
    EXPECT_EQ(SimpleCardDataUtils::ToItemValue(c.card), c.value) << c.card.CardId;
  }
  // Unlike an unknown card type, a rod-part card whose code names no part throws, here because of
  // the thousands digit 7.
  EXPECT_THROW(SimpleCardDataUtils::ToItemValue({SimpleCardType::RodPart, 7002, 1}), platform::InvalidOperationException);
}

}  // namespace
}  // namespace game::player_state

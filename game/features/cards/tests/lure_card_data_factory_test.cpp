// The lure card factory computes every number a lure card shows from the
// tables and the inventory: ranges at this level and the next, prices, the
// experience reward, the best catch and the zones.
#include <gtest/gtest.h>

#include "game/features/cards/tests/cards_fixture.h"

namespace game::features::cards::testing {
namespace {

using UserFishDTO = ::Common::Protocol::Data::UserFishDTO;

class LureCardDataFactoryTest : public CardsTest {};

TEST(RoundToNearestTest, HalvesGoToTheEvenStep) {
  // The quotient is rounded half to even: 25 / 10 = 2.5 goes to 2 and gives 20, while 35 / 10 =
  // 3.5 goes to 4 and gives 40. A step of zero or less returns the value unchanged. A step of 1.05
  // gives 2 for 2.5, not the multiple 2.1.
  const struct {
    float value, nearest, expected;
  } cases[] = {{25, 10, 20}, {35, 10, 40}, {45, 10, 40}, {55, 10, 60}, {54.9f, 10, 50}, {2.5f, 1, 2},
               {3.5f, 1, 4}, {2.5f, 1.05f, 2}, {7.3f, 0, 7.3f}, {7.3f, -1, 7.3f}, {7, 2, 8}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(RoundToNearest(c.value, c.nearest), c.expected) << c.value << " / " << c.nearest;
}

TEST_F(LureCardDataFactoryTest, ALockedLureShowsHalfTheFirstLevelAndNoPaidPrice) {
  // A location entry names lure 2, which the player does not own.
  Build({{ItemType::Card, 2, 1}, {ItemType::LocationLure, 1, 2}});
  // Without a Lure item the level is 0, which is what marks the card as locked. The next level is
  // then level 1, and its row supplies the prices below.
  const auto card = factory->SetupCard(2);
  EXPECT_EQ(card->CardId, 2);
  EXPECT_EQ(card->IntLevel, 0);
  EXPECT_TRUE(card->ItemLocked);
  // The location entry alone does not make a lure equipped; the player has to own it as well.
  EXPECT_FALSE(card->Equipped);
  EXPECT_EQ(card->Level, "0");
  EXPECT_EQ(card->Amount, 1);
  EXPECT_EQ(card->ItemName, "Pike");
  EXPECT_EQ(card->Location, "Misty Lake");
  EXPECT_EQ(card->IconPath, "fish_Pike");
  EXPECT_EQ(card->LocationId, 1);
  ASSERT_TRUE(card->Tags);
  EXPECT_EQ(*card->Tags, (std::vector<player_state::TagData>{{1, "Lake fish"}, {2, "Night"}}));

  const auto& up = card->UpgradeInfo;
  // No level has been paid for yet, so there is no earlier price to show.
  EXPECT_EQ(up.PreUpgradeSoftPrice, 0);
  EXPECT_EQ(up.PreUpgradeHardPrice, 0);
  EXPECT_EQ(up.Progress, 1);
  EXPECT_EQ(up.NextLevelProgress, 2);
  EXPECT_EQ(up.UpgradeCardsPrice, 2);
  EXPECT_EQ(up.UpgradeSoftPrice, 100);
  EXPECT_EQ(up.UpgradeHardPrice, 0);
  // Area points are the "Personal" reward in the row of a level: none at level 0, 5 at level 1.
  EXPECT_EQ(up.AreaPoint, 0);
  EXPECT_EQ(up.NextAreaPoint, 5);
  EXPECT_EQ(up.AreaPointDelta, 5);
  EXPECT_TRUE(up.CanReachNextLevel);

  // Pike weighs 10 to 30, base points 100: half of (0, 0.3) now, (0, 0.3) next.
  const auto& s = card->StatsRange;
  // Pike's weight spans 20. Half of 0.3 is 0.15, which adds 3 to the minimum of 10, and the full
  // 0.3 adds 6.
  EXPECT_EQ(std::vector<int>({s.WeightMin, s.WeightMax, s.NextWeightMin, s.NextWeightMax}), std::vector<int>({10, 13, 10, 16}));
  // Points are rounded to steps of 10: 0.15 of 100 is 15, or 1.5 steps, and goes to the even 20.
  // The next level's 0.3 gives 30.
  EXPECT_EQ(std::vector<int>({s.PointsMin, s.PointsMax, s.NextPointsMin, s.NextPointsMax}), std::vector<int>({0, 20, 0, 30}));
  EXPECT_EQ(s.PointsDeltaMax, 10);
  EXPECT_EQ(s.WeightDeltaMax, 3);
  EXPECT_EQ(card->HighScoresInfo, player_state::LureHighScoresInfo{});
}

TEST_F(LureCardDataFactoryTest, TheTopLevelHasNoNextStep) {
  // Level 3 is the last row of the table. The 25 cards would cover another step of 20, so only the
  // missing row can stop it.
  Build({{ItemType::Lure, 1, 3}, {ItemType::Card, 1, 25}, {ItemType::LocationLure, 1, 1}});
  const auto card = factory->SetupCard(1);
  EXPECT_FALSE(card->ItemLocked);
  EXPECT_TRUE(card->Equipped);
  EXPECT_EQ(card->Level, "3");
  const auto& up = card->UpgradeInfo;
  EXPECT_FALSE(up.CanReachNextLevel);
  // There is no row for a level 4, and the whole next price falls to zero.
  EXPECT_EQ(std::vector<int>({up.NextLevelProgress, up.UpgradeCardsPrice, up.UpgradeSoftPrice, up.UpgradeHardPrice}),
            std::vector<int>({0, 0, 0, 0}));
  // The price that led here.
  EXPECT_EQ(up.PreUpgradeSoftPrice, 300);
  EXPECT_EQ(up.PreUpgradeHardPrice, 5);
  EXPECT_EQ(up.AreaPoint, 20);
  EXPECT_EQ(up.AreaPointDelta, 0);
  const auto& s = card->StatsRange;
  EXPECT_EQ(std::vector<int>({s.PointsDeltaMin, s.PointsDeltaMax, s.WeightDeltaMin, s.WeightDeltaMax}), std::vector<int>({0, 0, 0, 0}));
  // Level 3 reaches a share of 1.0, so Perch gets the full 100 base points.
  EXPECT_EQ(s.PointsMax, 100);
  const auto& z = card->FishingZoneInfo;
  EXPECT_FLOAT_EQ(z.FishingDiameterZone, 2.0f);
  // The maximum is taken from the top level, which is the current one here, so both zones are
  // equal.
  EXPECT_FLOAT_EQ(z.MaxFishingDiameterZone, 2.0f);
  EXPECT_FLOAT_EQ(z.FishingDiameterZoneDelta, 0);
  EXPECT_FLOAT_EQ(z.FishingZoneTextDelta, 0);
  EXPECT_EQ(factory->MaxCardLevel(), 3);
}

TEST_F(LureCardDataFactoryTest, ZonesAndExperienceGrowTowardTheNextLevel) {
  Build({{ItemType::Lure, 3, 1}, {ItemType::Card, 3, 4}});
  const auto card = factory->SetupCard(3);
  const auto& z = card->FishingZoneInfo;
  // Level 1 has zone 1.0 with text 10, level 2 has 1.5 with 15: the deltas are 5 and 0.5. The Max
  // values come from level 3 with zone 2.0, giving 2 / 4 = 0.5 and 2 / 8 = 0.25.
  EXPECT_FLOAT_EQ(z.FishingZoneText, 10);
  EXPECT_FLOAT_EQ(z.FishingZoneTextDelta, 5);
  EXPECT_FLOAT_EQ(z.FishingDiameterZoneDelta, 0.5f);
  EXPECT_FLOAT_EQ(z.FishingDiameterZoneZero, 0.25f);
  EXPECT_FLOAT_EQ(z.MaxFishingDiameterZoneZero, 0.5f);
  EXPECT_FLOAT_EQ(z.MaxFishingDiameterDeadZone, 0.25f);
  EXPECT_EQ(card->UpgradeInfo.AreaPoint, 5);
  EXPECT_EQ(card->UpgradeInfo.NextAreaPoint, 10);
  // Trout is rare in an area of coefficient 1.5: 100 x 1.5 x 1.5 = 225 points
  // at full range; level 1 reaches 0.3 of it (67.5 -> 70).
  EXPECT_EQ(card->StatsRange.PointsMax, 70);
  // Level 2 covers 0.25 to 0.6 of the 225 points: 56.25 rounds to 60, and 135 is 13.5 steps of 10,
  // which goes to the even 140.
  EXPECT_EQ(card->StatsRange.NextPointsMin, 60);
  EXPECT_EQ(card->StatsRange.NextPointsMax, 140);
}

TEST_F(LureCardDataFactoryTest, PointsDependOnLevelRarityAndAreaOnly) {
  // Both fish are Common and live in area 1, and both lures are at level 2, so only the weights
  // can differ.
  Build({{ItemType::Lure, 1, 2}, {ItemType::Lure, 2, 2}});
  const auto perch = factory->SetupCard(1);
  const auto pike = factory->SetupCard(2);
  EXPECT_EQ(perch->StatsRange.PointsMin, pike->StatsRange.PointsMin);
  EXPECT_EQ(perch->StatsRange.PointsMax, pike->StatsRange.PointsMax);
  EXPECT_EQ(perch->StatsRange.NextPointsMax, pike->StatsRange.NextPointsMax);
  // At 0.6 of their ranges, Perch (1 to 6) reaches 4 and Pike (10 to 30) reaches 22.
  EXPECT_NE(perch->StatsRange.WeightMax, pike->StatsRange.WeightMax);
}

TEST_F(LureCardDataFactoryTest, ABestCatchRoundsItsPointsHalfToEven) {
  Build({{ItemType::Lure, 1, 1}});
  UserFishDTO best;
  best.FishStorageId = 1;
  best.Stars = 2;
  best.Weight = 4;
  // A best catch is rounded to whole points, not to steps of 10: 12.5 lies halfway and goes to the
  // even 12.
  best.Points = 12.5;
  inventory->UserFishCollectionsGot(std::vector<UserFishDTO>{best});
  const auto card = factory->SetupCard(1);
  EXPECT_EQ(card->HighScoresInfo, (player_state::LureHighScoresInfo{4.0f, 2, 12}));
}

TEST_F(LureCardDataFactoryTest, AMaximumThatStandsStillWhileTheMinimumGrowsIsWarnedOncePerBuild) {
  auto tables = CardTables();
  // From level 1 to 2 the minimum share rises from 0 to 0.5 while the maximum stays at 0.5. With
  // Perch weighing 1 to 5, the minimum goes from 1 to 3 and the maximum stays at 3, so the deltas
  // are 2 and 0.
  tables["LurePercentGSI"] = Rows({{"1", {{"PercentMin", 0.0}, {"PercentMax", 0.5}}},
                                   {"2", {{"PercentMin", 0.5}, {"PercentMax", 0.5}}},
                                   {"3", {{"PercentMin", 0.5}, {"PercentMax", 1.0}}}});
  tables["FishGSI"] = Rows({{"1", Fish("Perch", 1, "Common", 1, 5)}});
  Build({{ItemType::Lure, 1, 1}}, tables);
  const auto card = factory->SetupCard(1);
  const Strings expected{
      "Min delta > Max delta (2 > 0). Fish[id: 1, WeightMin: 1, WeightMax: 3, NextWeightMin: 3, NextWeightMax: 3, "
      "percentMin: 0, percentMax: 0.5]"};
  EXPECT_EQ(GameWarnings(), expected);
  // The warning changes nothing on the card: the larger minimum delta is kept as computed.
  EXPECT_EQ(card->StatsRange.WeightDeltaMin, 2);
  // A refresh computes the ranges again and so logs a second line.
  factory->ActualizeCardData(*card);
  EXPECT_EQ(GameWarnings().size(), 2u);
}

TEST_F(LureCardDataFactoryTest, APriceWithoutCurrencyCostsNoCurrency) {
  auto tables = CardTables();
  // The only row is lure 1 at level 1, with a price of 3 cards. The player owns nothing, so this
  // row is the next step, and both currencies missing from it read as zero.
  tables["LureUpgradeGSI"] = Rows({{"1,1", {{"UpgradePrice", json::array({"Card,1,3"})}}}});
  Build({}, tables);
  const auto card = factory->SetupCard(1);
  const auto& up = card->UpgradeInfo;
  EXPECT_EQ(up.NextLevelProgress, 3);
  EXPECT_EQ(up.UpgradeSoftPrice, 0);
  EXPECT_EQ(up.UpgradeHardPrice, 0);
}

TEST_F(LureCardDataFactoryTest, AnUnknownLureIsBuiltFromDefaultRowsWithTheirLines) {
  Build({});
  // Drops the lines logged while the tables were built, so that those found below come from
  // SetupCard.
  ClearStorageErrors();
  const auto card = factory->SetupCard(77);
  // The id comes from the default card row, which stands in for the one not found.
  EXPECT_EQ(card->CardId, -1);
  EXPECT_EQ(card->Amount, 0);
  EXPECT_EQ(card->UpgradeInfo.Progress, 0);
  bool fishLine = false;
  // Other grids may log lines of their own, so one match anywhere in the list is enough.
  for (const auto& line : StorageErrors()) fishLine |= line.starts_with("Grid 'FishGSI' not contains key");
  EXPECT_TRUE(fishLine);
}

TEST_F(LureCardDataFactoryTest, ARefreshFollowsTheInventoryAndKeepsTheTexts) {
  Build({{ItemType::Lure, 1, 1}, {ItemType::Card, 1, 3}});
  const auto card = factory->SetupCard(1);
  // With the inventory unchanged, a refresh gives a card equal to the old one.
  EXPECT_EQ(*factory->ActualizeCardData(*card), *card);
  Respond(Changed({{ItemType::Lure, 1, 2}, {ItemType::Card, 1, 12}}));
  const auto refreshed = factory->ActualizeCardData(*card);
  EXPECT_EQ(refreshed->IntLevel, 2);
  EXPECT_EQ(refreshed->Amount, 12);
  EXPECT_EQ(refreshed->Level, "2");
  // At level 2 the price paid is that of row 2 and the next price that of row 3.
  EXPECT_EQ(refreshed->UpgradeInfo.PreUpgradeSoftPrice, 200);
  EXPECT_EQ(refreshed->UpgradeInfo.UpgradeSoftPrice, 300);
  EXPECT_EQ(refreshed->Tags, card->Tags);
  // The last argument is the level to start from. Level 3 needs 20 cards and currency as well, but
  // the player has 12 cards and no currency.
  EXPECT_EQ(factory->GetAvailableLevelsCount(1, 1, 2), 0);
}

TEST_F(LureCardDataFactoryTest, AvailableLevelsCountWhatTheOwnedItemsBuyInARow) {
  // Levels 1 and 2 together cost 2 + 10 = 12 cards and 100 + 200 = 300 soft, exactly what is
  // owned. Each level is paid from what the previous one left.
  Build({{ItemType::Card, 1, 12}, {ItemType::Currency, 1, 300}, {ItemType::Currency, 2, 9}});
  EXPECT_EQ(factory->GetAvailableLevelsCount(1, 1, 0), 2);
  // From level 1, level 2 takes 10 cards and 200 soft. The remaining 2 cards cannot pay the 20 for
  // level 3, although the 9 hard would cover its 5.
  EXPECT_EQ(factory->GetAvailableLevelsCount(1, 1, 1), 1);
}

}  // namespace
}  // namespace game::features::cards::testing

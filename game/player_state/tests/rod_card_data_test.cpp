/*
 * Checks how a rod card turns the level of a part into an upgrade step. Levels count from 1 while
 * the steps are stored from index 0, so the current step is at level - 1 and the next one at
 * level. Outside the stored steps, the current lookup throws and the next lookup gives nothing.
 * The same steps can be read through a getter for the part or through a parameter type, and both
 * ways must agree. Cards are changed only through With, which yields another record and leaves the
 * first as it was.
 */
#include "game/player_state/cards/rod_card_data.h"

#include <gtest/gtest.h>

#include "game/player_state/testing/rod_cards.h"
#include "platform/system/exceptions.h"

namespace game::player_state {
namespace {

using Type = RodParameterType;

// Steps are numbered from 1 and carry ten times their number as power, so step 3 has 30.
std::vector<RodPoleUpgrade> PoleSteps(int16_t rodId, int count) {
  std::vector<RodPoleUpgrade> steps;
  for (int i = 1; i <= count; ++i) {
    RodPoleUpgrade step;
    step.RodId = rodId;
    step.Step = static_cast<int16_t>(i);
    step.PowerValue = 10.0f * i;
    steps.push_back(step);
  }
  return steps;
}

// The level is set without regard to the five steps, which lets the tests ask for 0 and 6.
RodCardPtr AtPoleLevel(int16_t rodId, int32_t level) {
  return testing::MakeRodCard(rodId, {.Pole = PoleSteps(rodId, 5)})->With([&](RodCardData& rod) { rod.PoleLevel = level; });
}

TEST(RodCardDataTest, PoleLookupsByLevel) {
  struct Case {
    int32_t level;
    int current;  // step number, 0 for the index error
    int next;     // 0 for none
  };
  // Level 0 looks for index -1 and fails, yet its next step is index 0, step 1. Level 5 is the
  // last with a current step, and level 6 has neither.
  for (const auto& c : {Case{1, 1, 2}, Case{3, 3, 4}, Case{5, 5, 0}, Case{0, 0, 1}, Case{6, 0, 0}}) {
    SCOPED_TRACE(c.level);
    const auto rod = AtPoleLevel(7, c.level);
    if (c.current) {
      EXPECT_EQ(rod->GetCurrentPoleUpgrade().Step, c.current);
      EXPECT_EQ(PartData(rod->GetCurrentUpgrade(Type::Power)).Step, c.current);
    } else {
      EXPECT_THROW(rod->GetCurrentPoleUpgrade(), platform::IndexOutOfRangeException);
    }
    const auto next = rod->GetNextPoleUpgrade();
    EXPECT_EQ(next ? next->Step : 0, c.next);
    EXPECT_EQ(rod->GetNextUpgrade(Type::Power).has_value(), c.next != 0);
    // The highest step does not depend on the level: it is 5 even where the current lookup throws.
    EXPECT_EQ(rod->GetMaxPoleUpgrade().Step, 5);
  }
}

TEST(RodCardDataTest, AStepOutsideThePartNamesTheRodThePartAndTheIndex) {
  try {
    AtPoleLevel(7, 0)->GetCurrentPoleUpgrade();
    FAIL() << "no error";
  } catch (const platform::IndexOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), "Rod #7 has 5 pole upgrade levels, can not get upgrade at index -1");
  }
  try {
    // This card has no steps at all, so even the first index, 0, is outside the part.
    testing::MakeRodCard(3)->GetCurrentLineUpgrade();
    FAIL() << "no error";
  } catch (const platform::IndexOutOfRangeException& error) {
    EXPECT_STREQ(error.what(), "Rod #3 has 0 line upgrade levels, can not get upgrade at index 0");
  }
  EXPECT_THROW(testing::MakeRodCard(3)->GetMaxReelUpgrade(), platform::IndexOutOfRangeException);
}

TEST(RodCardDataTest, EachParameterTypeReadsItsOwnPart) {
  RodHandleUpgrade handle;
  handle.Step = 1;
  handle.BoosterEffects.try_emplace(::Common::Base::Types::Enums::BoosterTypeEnum::Speed, 1.5f);
  RodLineUpgrade line;
  line.Step = 1;
  line.LowerLimitDamagePercent = 0.4f;
  RodReelUpgrade reel;
  reel.Step = 1;
  reel.Damage = 12;
  const auto rod = testing::MakeRodCard(2, {.Pole = PoleSteps(2, 1), .Handle = {handle}, .Reel = {reel}, .Line = {line}});
  EXPECT_TRUE(std::holds_alternative<RodPoleUpgrade>(rod->GetCurrentUpgrade(Type::Power)));
  EXPECT_EQ(std::get<RodReelUpgrade>(rod->GetCurrentUpgrade(Type::Speed)).Damage, 12);
  EXPECT_EQ(std::get<RodHandleUpgrade>(rod->GetCurrentUpgrade(Type::BoosterBonus)), handle);
  EXPECT_EQ(std::get<RodLineUpgrade>(rod->GetCurrentUpgrade(Type::Combo)).LowerLimitDamagePercent, 0.4f);
  // Type values without a part are refused by both getters, the next lookup included, though it
  // merely answers "none" for a level that is too high.
  for (const auto bad : {Type{0}, Type{5}, Type{9}}) {
    try {
      rod->GetCurrentUpgrade(bad);
      FAIL() << "no error";
    } catch (const platform::ArgumentOutOfRangeException& error) {
      EXPECT_EQ(error.ParamName(), "type");
    }
    EXPECT_THROW(rod->GetNextUpgrade(bad), platform::ArgumentOutOfRangeException);
  }
}

TEST(RodCardDataTest, CopiesCompareByValueAndAChangedLevelIsANewRecord) {
  const auto rod = AtPoleLevel(4, 2);
  // A change that does nothing still goes through With, so this compares two records by content,
  // and equal cards must hash alike.
  const auto same = rod->With([](RodCardData&) {});
  EXPECT_TRUE(SameCard(rod, same));
  EXPECT_EQ(rod->Hash(), same->Hash());
  EXPECT_FALSE(SameCard(rod, rod->With([](RodCardData& r) { r.LevelOf(Type::BoosterBonus) = 3; })));
  EXPECT_FALSE(SameCard(rod, rod->With([](RodCardData& r) { r.EquippedLocationsId.insert(2); })));
  // Setting statistics counts as a difference even when they are default-built.
  EXPECT_FALSE(SameCard(rod, rod->With([](RodCardData& r) { r.RodStatistics = RodStatisticsData{}; })));
  // LevelOf gives a reference to the stored level, so assigning through it for BoosterBonus
  // changes HandleLevel.
  EXPECT_EQ(rod->With([](RodCardData& r) { r.LevelOf(Type::BoosterBonus) = 3; })->HandleLevel, 3);
}

}  // namespace
}  // namespace game::player_state

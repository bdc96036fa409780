/*
 * Checks the chest record, both freshly made and filled from a slot's server data through
 * ChestDataExtensions::FillFromDto. The fill combines the slot data with the chest's balancing row
 * and its texts, then derives the state from the end time and the game clock. The state is stored
 * until UpdateState runs again, whereas the seconds left are worked out on each call. The
 * remaining tests cover the unlock duration, the time one ad takes off, the fields a fill leaves
 * alone, and the text forms.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/features/chests/chest_data_extensions.h"
#include "game/features/chests/tests/chests_fixture.h"

namespace game::features::chests::testing {
namespace {

using Hours = platform::TimeSpan;

class ChestRecordsTest : public ChestsTest {
 protected:
  void SetUp() override {
    ChestsTest::SetUp();
    Build();
  }
  // The record is taken by value, so a test can pass one with marks already set and compare the
  // filled copy with it. The facade and localisation must exist by then, which is why SetUp calls
  // Build.
  ChestData Filled(const ChestSlotDTO& dto, ChestData chest = ChestData(0, 0)) const {
    ChestDataExtensions::FillFromDto(chest, dto, *facade, *localisation);
    return chest;
  }
};

TEST(ChestRecords, AFreshRecordIsEmptyWithoutAnEndAndNothingLeft) {
  ChestData chest(3, 0);
  chest.UpdateState();
  EXPECT_EQ(chest.State, ChestState::Empty);
  EXPECT_FALSE(chest.AvailableAt.has_value());
  EXPECT_FALSE(chest.AvailableAtDateTime().has_value());
  EXPECT_EQ(chest.SecondsLeft(), 0);
  EXPECT_FALSE(chest.Name.has_value()) << "a record nobody filled has no texts";
  EXPECT_FALSE(chest.AdsAccelerationSettings.has_value());
}

TEST_F(ChestRecordsTest, TheStateAndTheSecondsLeftFollowTheEndTimeAndTheGameClock) {
  struct Case {
    const char* name;
    ChestSlotDTO slot;
    ChestState state;
    int32_t secondsLeft;
  };
  // The whole duration is 4 h, 14400 s, and it is what is left while no end is set. Once there is
  // an end, the difference to now counts, with -30 cut to 0. Having no chest, storage id 0,
  // outranks the end time for the state but not for the seconds, so that case still reports 100.
  const Case cases[] = {
      {"no end: the whole duration is left", Slot(3, 2), ChestState::Available, 4 * 3600},
      {"the end is now", Slot(3, 2, 0), ChestState::ReadyToOpen, 0},
      {"the end is past: never below 0", Slot(3, 2, -30), ChestState::ReadyToOpen, 0},
      {"the end is ahead", Slot(3, 2, 100), ChestState::Waiting, 100},
      {"no chest stays empty, even with an end", Slot(3, 0, 100), ChestState::Empty, 100},
  };
  for (const auto& c : cases) {
    const ChestData chest = Filled(c.slot);
    EXPECT_EQ(chest.State, c.state) << c.name;
    EXPECT_EQ(chest.SecondsLeft(), c.secondsLeft) << c.name;
    EXPECT_EQ(chest.Id, 3) << c.name;
  }
  const ChestData iron = Filled(Slot(3, 2, 100));
  EXPECT_EQ(iron.StorageId, 2);
  EXPECT_EQ(iron.Name, "Iron");
  EXPECT_EQ(iron.SpriteId, "sprite_Iron");
  EXPECT_EQ(iron.Description, "Iron text");
  EXPECT_EQ(iron.AvailableAtDateTime(), Orvendal::Common::CustomDate::DateTimeFromSeconds(Now() + 100));
  EXPECT_FALSE(iron.HasDoubleFeature);
  EXPECT_TRUE(Filled(Slot(1, 1)).HasDoubleFeature);

  // The clock moving on alone changes nothing until the state is derived again.
  ChestData waiting = Filled(Slot(3, 2, 100));
  // After this step the record reads Waiting with 0 seconds left. Code that needs the two to agree
  // must call UpdateState first.
  Advance(100);
  EXPECT_EQ(waiting.State, ChestState::Waiting);
  EXPECT_EQ(waiting.SecondsLeft(), 0);
  waiting.UpdateState();
  EXPECT_EQ(waiting.State, ChestState::ReadyToOpen);
}

TEST_F(ChestRecordsTest, TheChestsOwnDurationOnlyWhenTheSlotRecordCarriesOne) {
  struct Case {
    const char* name;
    std::optional<int32_t> duration;
    int32_t current;
  };
  // A duration of 0 has to be told from an absent one: 0 means no time at all, while absence falls
  // back to the row's 14400 s. The row's own figure stays available in ChestTotalUnlockTime either
  // way.
  const Case cases[] = {{"absent: the row's", std::nullopt, 4 * 3600}, {"0 is a duration", 0, 0}, {"cut", 600, 600}};
  for (const auto& c : cases) {
    const ChestData chest = Filled(Slot(2, 2, std::nullopt, c.duration));
    EXPECT_EQ(chest.CurrentTotalUnlockTime, c.current) << c.name;
    EXPECT_EQ(chest.CurrentUnlockTimeSpan(), platform::TimeSpan::FromSeconds(c.current)) << c.name;
    EXPECT_EQ(chest.ChestTotalUnlockTime, 4 * 3600) << c.name;
    EXPECT_EQ(chest.SecondsLeft(), c.current) << c.name << ": unstarted, the chest's own duration is left";
  }
}

TEST_F(ChestRecordsTest, OneAdTakesTheRowsFullDurationTimesItsFactorInWholeHoursUp) {
  struct Case {
    const char* name;
    int16_t storageId;
    std::optional<int32_t> duration;
    platform::TimeSpan amount;
  };
  // The product is rounded up to whole hours, so 1.2 h gives 2 h and 0.25 h gives 1 h. 0.1f is
  // about 0.1000000015, which makes ten hours' worth slightly more than 1 h and thus 2 h. A slot
  // cut to 60 s still gets 2 h, because the factor applies to the row's duration.
  const Case cases[] = {
      {"4 h x 0.3 = 1.2 h", 2, std::nullopt, Hours::FromHours(2)},
      {"10 h x 0.1f, a float a little above a tenth", 3, std::nullopt, Hours::FromHours(2)},
      {"1 h x 0.25", 1, std::nullopt, Hours::FromHours(1)},
      {"factor 0", 4, std::nullopt, Hours::Zero()},
      {"a cut duration does not shrink it", 2, 60, Hours::FromHours(2)},
  };
  for (const auto& c : cases) {
    const ChestData chest = Filled(Slot(1, c.storageId, std::nullopt, c.duration));
    ASSERT_TRUE(chest.AdsAccelerationSettings.has_value()) << c.name;
    EXPECT_EQ(chest.AdsAccelerationSettings->AccelerationAmount, c.amount) << c.name;
    EXPECT_FALSE(chest.AdsAccelerationSettings->LastAccelerated.has_value()) << c.name;
  }
  ChestSlotDTO watched = Slot(1, 2);
  watched.LastAdsWatchedAt = 3600;
  EXPECT_EQ(Filled(watched).AdsAccelerationSettings->LastAccelerated,
            Orvendal::Common::CustomDate::DateTimeFromSeconds(3600));
}

// A fill replaces both ids, here 1 and 2 with 4 and 1, but not the price or the marks. Whoever
// reuses a record must set those separately.
TEST_F(ChestRecordsTest, TheFillLeavesPriceAndMarksAsTheRecordHadThem) {
  ChestData chest(1, 2);
  chest.AcceleratePrice = 9;
  chest.CanBeAccelerated = true;
  chest.CanAcceleratedOnly = true;
  chest.isNonlisted = true;
  chest.isAccumulative = true;
  chest.IgnoreAcceleratePrice = true;
  const ChestData filled = Filled(Slot(4, 1, 50), chest);
  EXPECT_EQ(filled.AcceleratePrice, 9);
  EXPECT_TRUE(filled.CanBeAccelerated && filled.CanAcceleratedOnly && filled.isNonlisted && filled.isAccumulative &&
              filled.IgnoreAcceleratePrice);
  EXPECT_EQ(filled.Id, 4);
  EXPECT_EQ(filled.StorageId, 1);
}

TEST(ChestRecords, AdAccelerationsAreEqualWhenBothFieldsAre) {
  const auto at = platform::DateTime(2024, 3, 1, 12, 0, 0);
  using Ad = ChestData::AdAcceleration;
  EXPECT_EQ((Ad{at, Hours::FromHours(2)}), (Ad{at, Hours::FromHours(2)}));
  // An absent time differs from a present one, and two absent times are equal, as the next line
  // shows.
  EXPECT_NE((Ad{std::nullopt, Hours::FromHours(2)}), (Ad{at, Hours::FromHours(2)}));
  EXPECT_EQ((Ad{std::nullopt, Hours::FromHours(2)}), (Ad{std::nullopt, Hours::FromHours(2)}));
  EXPECT_NE((Ad{at, Hours::FromHours(2)}), (Ad{at, Hours::FromHours(1)}));
  const Ad copy = Ad{at, Hours::FromHours(2)};
  const auto [lastAccelerated, amount] = copy;
  EXPECT_EQ(lastAccelerated, at);
  EXPECT_EQ(amount, Hours::FromHours(2));
}

TEST_F(ChestRecordsTest, TextForms) {
  EXPECT_EQ(Filled(Slot(3, 2, 100)).ToString(), "Chest 3. Waiting. sprite_Iron. seconds:100");
  EXPECT_EQ(ChestData(0, 0).ToString(), "Chest 0. Empty. . seconds:0");
  ChestData accumulative(0, 2);
  // The state is set by hand because the text form prints the stored value and derives nothing. A
  // missing sprite leaves its place empty between the two dots.
  accumulative.State = ChestState::AccumulativeReadyToOpen;
  EXPECT_EQ(accumulative.ToString(), "Chest 0. AccumulativeReadyToOpen. . seconds:0");
  using Ad = ChestData::AdAcceleration;
  EXPECT_EQ((Ad{platform::DateTime(2024, 3, 1, 12, 30, 5), Hours::FromHours(2)}).ToString(),
            "AdAcceleration { LastAccelerated = 03/01/2024 12:30:05, AccelerationAmount = 02:00:00 }");
  EXPECT_EQ((Ad{std::nullopt, Hours::Zero()}).ToString(),
            "AdAcceleration { LastAccelerated = , AccelerationAmount = 00:00:00 }");
}

}  // namespace
}  // namespace game::features::chests::testing

/*
 * Checks the chests service through its public calls and events, with the balancing tables, the
 * inventory and the scripted server replies supplied by the shared fixture. Build creates the
 * service from starting items, tables and a price per second, and Setup then applies the slot
 * records, so that order holds in these tests. After that a test moves the service by a reply that
 * changes the inventory, a single slot record, the clock or engine frames. The outcome is read
 * back from entries 0 to 4, where 0 is the accumulative reward and 1 to 4 are the slots, and from
 * the fixture's log of errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "game/features/chests/tests/chests_fixture.h"
#include "platform/system/exceptions.h"

namespace game::features::chests::testing {
namespace {

using Slots = std::vector<ChestSlotDTO>;

ResourcesItemDTO Counter(int16_t id, int32_t value) { return {ItemType::Counter, id, value}; }
ResourcesItemDTO Personal(int16_t id, int32_t value) { return {ItemType::Personal, id, value}; }
ResourcesItemDTO Hard(int32_t value) { return {ItemType::Currency, 2, value}; }
// Master duel wins are counter 5, simple ones counter 10; rewarded wins personal 18.
std::vector<ResourcesItemDTO> Wins(int32_t master, int32_t simple, int32_t rewarded) {
  // The unrewarded wins are the first two values added together minus the third: Wins(13, 10, 20)
  // leaves 23 - 20 = 3.
  return {Counter(5, master), Counter(10, simple), Personal(18, rewarded)};
}

// The accelerate-only marks of slots 1 to 4.
std::vector<bool> AccelerateOnly(const ChestsService& service) {
  std::vector<bool> marks;
  // Slot 1 lands at index 0, so position n - 1 of an expected list speaks for slot n. GetChest is
  // dereferenced unchecked, so call this after Setup.
  for (int32_t id = 1; id <= 4; ++id) marks.push_back(service.GetChest(id)->CanAcceleratedOnly);
  return marks;
}

class ChestsServiceTest : public ChestsTest {};

struct AccumulativeCase {
  const char* name;
  int32_t master, simple, rewarded;
  ChestState state;
  // The table id of the chest once a whole step is reached, and 0 while the wins are short of it.
  int16_t storageId;
  int32_t unrewarded;
  // The chest the next accumulative reward gives: row (rewarded / step) mod 2 + 1.
  const char* sprite;
};
class AccumulativeEntryTest : public ChestsTest, public ::testing::WithParamInterface<AccumulativeCase> {};

// Setup with no slot records leaves entry 0 to be derived from the inventory alone, so the case's
// three counts decide everything compared here.
TEST_P(AccumulativeEntryTest, FollowsTheUnrewardedDuelWinsAgainstTheStep) {
  const auto& c = GetParam();
  Build(Wins(c.master, c.simple, c.rewarded));
  std::vector<int32_t> unrewarded;
  std::vector<ChestState> updated;
  // Both handlers are added before Setup because Setup itself raises the events; added later they
  // would miss the announcement under test.
  auto a = service->OnDuelsRewardedWinsChanged.Add([&](int32_t u) { unrewarded.push_back(u); });
  auto b = service->OnChestUpdated.Add([&](const ChestData& chest) {
    // Entry 0 alone is recorded, so an update for a slot cannot disturb the exact list compared
    // below.
    if (chest.Id == 0) updated.push_back(chest.State);
  });
  service->Setup(Slots{});
  const auto entry = service->GetChest(0);
  EXPECT_EQ(entry->State, c.state);
  EXPECT_EQ(entry->StorageId, c.storageId);
  EXPECT_EQ(entry->SpriteId, c.sprite);
  // Comparing whole lists also pins the number of announcements: one from Setup, no repeats.
  EXPECT_EQ(unrewarded, std::vector<int32_t>{c.unrewarded});
  EXPECT_EQ(updated, std::vector<ChestState>{c.state});
  EXPECT_EQ(service->GetRealAccumulativeValue(), c.unrewarded);
  EXPECT_EQ(service->GetEmptySlotsCount(), 4) << "entry 0 is never counted empty";
}

// With a step of 10, 23 wins less 10 rewarded is 13, a step and more, and row (10 / 10) mod 2 + 1
// = 2 gives Iron. With 20 rewarded, 3 are left and row (20 / 10) mod 2 + 1 = 1 gives Silver. The
// last case sits on the boundary: 10 unrewarded wins already count as a full step.
INSTANTIATE_TEST_SUITE_P(
    Wins, AccumulativeEntryTest,
    ::testing::Values(
        AccumulativeCase{"TwentyThreeWinsTenRewardedIsAStepAndMore", 13, 10, 10, ChestState::AccumulativeReadyToOpen, 2, 13,
                         "sprite_Iron"},
        AccumulativeCase{"TwentyThreeWinsTwentyRewardedIsShortOfAStep", 13, 10, 20, ChestState::AccumulativeAvailable, 0,
                         3, "sprite_Silver"},
        AccumulativeCase{"ExactlyOneStep", 0, 10, 0, ChestState::AccumulativeReadyToOpen, 2, 10, "sprite_Silver"}),
    [](const auto& info) { return std::string(info.param.name); });

// A reply carries new totals, not increments. Rewarded wins going to 20 leave 23 - 20 = 3, short
// of a step; simple wins going to 17 then give 13 + 17 - 20 = 10, exactly one step.
TEST_F(ChestsServiceTest, EntryZeroIsRebuiltWhenEitherWinCountChanges) {
  Build(Wins(13, 10, 10));
  std::vector<int32_t> unrewarded;
  auto a = service->OnDuelsRewardedWinsChanged.Add([&](int32_t u) { unrewarded.push_back(u); });
  service->Setup(Slots{});
  const auto before = service->GetChest(0);
  Respond({Personal(18, 20)});
  // The pointers are compared, not the contents, so a caller holding the earlier record does not
  // see it change.
  EXPECT_NE(service->GetChest(0), before) << "a new record, not the old one edited";
  EXPECT_EQ(service->GetChest(0)->State, ChestState::AccumulativeAvailable);
  EXPECT_EQ(service->GetChest(0)->StorageId, 0);
  Respond({Counter(10, 17)});
  EXPECT_EQ(service->GetChest(0)->State, ChestState::AccumulativeReadyToOpen);
  // The inventory applies a reply's delta in both of its passes: each change announces twice.
  EXPECT_EQ(unrewarded, (std::vector<int32_t>{13, 3, 3, 10, 10}));
}

// The row of the next chest comes from a division by the step, which a step of 0 cannot give. The
// 3 wins still reach a step of 0, so the state is ready and the storage id is set; what is missing
// is the picture, and one error tells why.
TEST_F(ChestsServiceTest, AStepOfZeroNamesNoChestButSetupAndTheWinEventsGoOn) {
  Build(Wins(3, 0, 0), ChestTables(0));
  service->Setup(Slots{Slot(1, 2)});
  const auto entry = service->GetChest(0);
  EXPECT_EQ(entry->State, ChestState::AccumulativeReadyToOpen);
  EXPECT_EQ(entry->StorageId, 2);
  EXPECT_FALSE(entry->SpriteId.has_value());
  ASSERT_EQ(Errors().size(), 1u) << ::testing::PrintToString(Errors());
  EXPECT_EQ(Errors()[0], "[Rewards] The next duel accumulative reward has no chest: step 0, 2 reward rows");
  EXPECT_EQ(service->GetChest(1)->State, ChestState::Available) << "the slots are applied after entry 0";
  Respond({Counter(5, 4)});
  // One error from Setup plus two from the single delta makes three.
  EXPECT_EQ(Errors().size(), 3u) << "each rebuild (two per delta, one per pass) says so once";
  EXPECT_TRUE(unhandled.empty());
}

// Slot 2 counts down 100 seconds and so owns the one timer. The mark is set on the other three
// whether they are empty (1 and 3) or hold a chest (4).
TEST_F(ChestsServiceTest, WhileOneSlotHoldsTheTimerEveryOtherCanOnlyBeBought) {
  Build({Hard(100)});
  service->Setup(Slots{Slot(2, 2, 100), Slot(4, 2)});
  EXPECT_EQ(AccelerateOnly(*service), (std::vector<bool>{true, false, true, true}));
  EXPECT_TRUE(service->AnyTimerIsRunning());

  Advance(100);
  // Moving the clock changes no state by itself; the running timer notices it on a frame. The loop
  // allows up to three frames and stops early once the state has turned.
  for (int frame = 0; frame < 3 && service->GetChest(2)->State != ChestState::ReadyToOpen; ++frame) engine.Step();
  ASSERT_EQ(service->GetChest(2)->State, ChestState::ReadyToOpen);
  EXPECT_EQ(AccelerateOnly(*service), (std::vector<bool>{true, false, true, true})) << "ready to open still holds it";
  EXPECT_EQ(service->GetChest(2)->AcceleratePrice, 5) << "no seconds left, the minimum price";

  ::Common::Protocol::RequestAndResponse::UserChestOpenResponse opened;
  opened.Rewards = std::vector<ItemValue>{{ItemType::Currency, 1, 50}};
  // The reply is queued before the call, so the exchange has an answer when the opening asks for
  // it.
  scripted.Push(ScriptedNetwork::Ok(opened));
  ASSERT_TRUE(Drive(service->OpenChestAsync(2)));
  EXPECT_EQ(service->GetChest(2)->State, ChestState::Empty);
  EXPECT_EQ(service->GetChest(2)->AcceleratePrice, 0) << "an emptied slot costs nothing";
  // Emptying slot 2 releases the timer, which clears the mark on all four slots, including those
  // that never changed.
  EXPECT_EQ(AccelerateOnly(*service), (std::vector<bool>{false, false, false, false}));
}

// Slot 1 wins although its record arrives second and has more time left, 80 seconds against 50:
// the lowest index decides, not arrival or time.
TEST_F(ChestsServiceTest, OfTwoCountingDownTheFirstSlotHoldsTheTimerAndBothCount) {
  Build({Hard(100)});
  service->Setup(Slots{Slot(3, 2, 50), Slot(1, 2, 80)});
  EXPECT_EQ(AccelerateOnly(*service), (std::vector<bool>{false, true, true, true}));
  std::map<int32_t, int> ticks;
  // Added after Setup, so the timer's first step, which runs inside Setup, is not counted: three
  // frames give three ticks for both slots.
  auto a = service->OnChestTimerUpdated.Add([&](const ChestData& chest) { ++ticks[chest.Id]; });
  engine.Step(3);
  EXPECT_EQ(ticks, (std::map<int32_t, int>{{1, 3}, {3, 3}}));
}

TEST_F(ChestsServiceTest, APriceIsTheSecondsLeftTimesThePricePerSecondHalvesToEvenThenTheMinimum) {
  Build({Hard(5)});
  struct Case {
    const char* name;
    int32_t endsIn;
    // An explicit 0 means no unlock time, which switches the minimum off; the rows with nullopt
    // are still raised to it.
    std::optional<int32_t> duration;
    int32_t price, shown;
    bool affordable;
  };
  const Case cases[] = {
      {"10 s x 0.25 = 2.5", 10, std::nullopt, 2, 5, true},
      {"14 s x 0.25 = 3.5", 14, std::nullopt, 4, 5, true},
      {"30 s x 0.25 = 7.5", 30, std::nullopt, 8, 8, false},
      {"without an unlock time no minimum", 10, 0, 2, 2, true},
      {"ready to open with an unlock time", 0, std::nullopt, 0, 5, true},
  };
  Slots slots;
  // Slot n takes case n - 1, so the four slots use up the first four cases.
  for (uint8_t index = 1; index <= 4; ++index) slots.push_back(Slot(index, 2, cases[index - 1].endsIn, cases[index - 1].duration));
  service->Setup(slots);
  for (int32_t id = 1; id <= 4; ++id) {
    const auto& c = cases[id - 1];
    EXPECT_EQ(service->GetChestAccelerationPrice(id), c.price) << c.name;
    EXPECT_EQ(service->GetChest(id)->AcceleratePrice, c.shown) << c.name;
    EXPECT_EQ(service->GetChest(id)->CanBeAccelerated, c.affordable) << c.name;
  }
  // The fifth case has no slot of its own and replaces the record in slot 4. With 0 seconds left
  // the product is 0, yet the shown price is 5.
  service->ChestUpdated(Slot(4, 2, cases[4].endsIn, cases[4].duration));
  EXPECT_EQ(service->GetChestAccelerationPrice(4), cases[4].price) << cases[4].name;
  EXPECT_EQ(service->GetChest(4)->AcceleratePrice, cases[4].shown) << cases[4].name;
}

struct NonListedCase {
  const char* name;
  int minimum;
  float pricePerSecond;
  int32_t duration;
  int32_t price;
  bool affordable;
};
class NonListedChestTest : public ChestsTest, public ::testing::WithParamInterface<NonListedCase> {};

// A chest made straight from a record is priced over its full duration and cut, not rounded: 7 s x
// 0.25 = 1.75 becomes 1, where a listed slot's rounding would give 2. The minimum is applied after
// the cut.
TEST_P(NonListedChestTest, IsPricedOverItsWholeDurationCutTowardZero) {
  const auto& c = GetParam();
  Build({Hard(3)}, ChestTables(10, c.minimum), c.pricePerSecond);
  service->Setup(Slots{});
  const auto chest = service->CreateChestFromDto(std::make_shared<ChestSlotDTO>(Slot(0, 2, std::nullopt, c.duration)));
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->AcceleratePrice, c.price);
  EXPECT_EQ(chest->CanBeAccelerated, c.affordable);
  EXPECT_EQ(chest->State, ChestState::Available);
  EXPECT_TRUE(chest->CanAcceleratedOnly && chest->isNonlisted);
  EXPECT_TRUE(service->EmptyChestNotificationPending);
  // Creating a chest this way must leave entries 0 to 4 alone; the caller holds the result.
  for (int32_t id = 0; id <= 4; ++id) EXPECT_NE(service->GetChest(id), chest) << "kept in no entry";
}

// The 3 hard held cover a price of 1 but not one of 5. In the last case infinity times 0 seconds
// is not a number.
INSTANTIATE_TEST_SUITE_P(
    Prices, NonListedChestTest,
    ::testing::Values(NonListedCase{"SevenSecondsAtAQuarterIsOne", 0, 0.25f, 7, 1, true},
                      NonListedCase{"ThenRaisedToTheMinimum", 5, 0.25f, 7, 5, false},
                      NonListedCase{"AnInfiniteRateOverNoTimeIsTheSmallestInt", 5,
                                    std::numeric_limits<float>::infinity(), 0, INT32_MIN, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Bad input is logged and passed over without stopping the work: index 9 comes first in the list,
// and slot 2 behind it is still applied.
TEST_F(ChestsServiceTest, ANullRecordGivesNoChestAndAnIndexBeyondTheEntriesIsSkipped) {
  Build();
  EXPECT_EQ(service->CreateChestFromDto(nullptr), nullptr);
  service->Setup(Slots{Slot(9, 2), Slot(2, 2, 30)});
  EXPECT_EQ(Errors(), (Strings{"[ChestsService]Attempt to set null chest",
                               "[Rewards] A chest slot record with index 9 has no entry (0 to 4); skipped"}));
  EXPECT_EQ(service->GetChest(2)->State, ChestState::Waiting);
  for (int32_t id : {1, 3, 4}) EXPECT_EQ(service->GetChest(id)->State, ChestState::Empty);
  // Index 5 is the first one past the end, and a single update is held to the same range as Setup.
  service->ChestUpdated(Slot(5, 2));
  EXPECT_EQ(Errors().size(), 3u);
  EXPECT_TRUE(unhandled.empty());
}

// A record with index 0 raises the notice and one for a real slot clears it, so the same two
// records in the opposite order end in opposite results.
TEST_F(ChestsServiceTest, TheLastAppliedRecordDecidesTheNoFreeSlotNotice) {
  Build();
  service->Setup(Slots{Slot(0, 2), Slot(2, 2)});
  EXPECT_FALSE(service->EmptyChestNotificationPending);
  service->Setup(Slots{Slot(2, 2), Slot(0, 2)});
  EXPECT_TRUE(service->EmptyChestNotificationPending);
}

// The clock stands still for the first two frames, so the chest keeps waiting. Once 5 seconds have
// passed, one frame ends the countdown and the next one ends the timer.
TEST_F(ChestsServiceTest, TheTimerEndsOneFrameAfterTheLastCountdown) {
  Build();
  EXPECT_FALSE(service->TimerInProgress());
  service->Setup(Slots{Slot(1, 2, 5)});
  EXPECT_TRUE(service->TimerInProgress()) << "its first step runs at once";
  engine.Step(2);
  EXPECT_EQ(service->GetChest(1)->State, ChestState::Waiting);
  Advance(5);
  engine.Step();
  EXPECT_EQ(service->GetChest(1)->State, ChestState::ReadyToOpen);
  EXPECT_TRUE(service->TimerInProgress());
  engine.Step();
  EXPECT_FALSE(service->TimerInProgress());
}

TEST_F(ChestsServiceTest, AnUnlockDuringTheTimersLastWaitStillCountsDown) {
  Build();
  service->Setup(Slots{Slot(1, 2, 5)});
  Advance(5);
  engine.Step();
  ASSERT_TRUE(service->TimerInProgress()) << "the last countdown ended; the timer waits its one frame";
  service->ChestUpdated(Slot(3, 2, 20));
  std::vector<int32_t> ticks;
  auto a = service->OnChestTimerUpdated.Add([&](const ChestData& chest) { ticks.push_back(chest.Id); });
  engine.Step(2);
  // Two frames give two ticks, so the running timer took slot 3 over; a second timer beside it
  // would have doubled them.
  EXPECT_EQ(ticks, (std::vector<int32_t>{3, 3}));
  Advance(20);
  // The first frame ends the countdown of slot 3, the second ends the timer.
  engine.Step(2);
  EXPECT_EQ(service->GetChest(3)->State, ChestState::ReadyToOpen);
  EXPECT_FALSE(service->TimerInProgress());
}

// 3E+38 per second over 100 seconds fits no int32, and neither does a single second of it, so the
// failure returns on each of the five frames while the log keeps one line.
TEST_F(ChestsServiceTest, AnOverflowingPriceIsReportedOnceAndTheTimerGoesOn) {
  Build({Hard(100)}, ChestTables(), 3.0e38f);
  service->Setup(Slots{Slot(1, 2, 100)});
  std::vector<int32_t> ticks;
  auto a = service->OnChestTimerUpdated.Add([&](const ChestData& chest) { ticks.push_back(chest.Id); });
  engine.Step(5);
  EXPECT_EQ(ticks.size(), 5u);
  EXPECT_EQ(Errors(), Strings{"[Rewards] The price of opening chest 1 now is out of range: 3E+38 per second for 100 s"});
  EXPECT_FALSE(service->GetChest(1)->CanBeAccelerated);
  EXPECT_EQ(service->GetChest(1)->AcceleratePrice, 0) << "it keeps the price it had";
  EXPECT_THROW(service->GetChestAccelerationPrice(1), platform::OverflowException) << "a direct caller gets the error";
  Advance(100);
  engine.Step(2);
  EXPECT_EQ(service->GetChest(1)->State, ChestState::ReadyToOpen);
  // With no seconds left the product is 0, the calculation succeeds again and the minimum of 5
  // applies.
  EXPECT_EQ(service->GetChest(1)->AcceleratePrice, 5);
  EXPECT_FALSE(service->TimerInProgress());
  EXPECT_TRUE(unhandled.empty());
}

}  // namespace
}  // namespace game::features::chests::testing

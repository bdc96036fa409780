// What the daily challenge watches: the inventory's points and rush
// progress handed on as a pair at the end of a frame, the duel, the screen
// asked for, and the challenge over by time or by rush duels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/daily_challenge/data/daily_challenge_data.h"
#include "game/features/daily_challenge/tests/daily_challenge_fakes.h"
#include "game/features/daily_challenge/timers/daily_challenge_scheduler_face.h"
#include "game/features/daily_challenge/trackers/daily_challenge_trackers.h"
#include "game/features/daily_challenge/trackers/inventory_player_daily_challenge_score_tracker.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/ui/view_entries.h"
#include "libs/foundation/capturing_log_writer.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/engine/frame_driver.h"
#include "platform/system/device_clock.h"

namespace game::features::daily_challenge {
namespace {

using Orvendal::Logger::CapturingLogWriter;
using platform::TimeSpan;
using testing::ItemsInventory;
using testing::PersonalItemType;
using Strings = std::vector<std::string>;

// Offers the two events of the base and has no timers, so a test raises FinishCheckEvent by hand
// at the moment it chooses.
class FinishCheckOnly final : public IDailyChallengeScheduler {
 public:
  void Dispose() override {}
};

// Writes each published value as "name value"; a bool becomes 0 or 1, as in "duel 1". The name is
// copied because the handler outlives this call, while `into` is held by reference and must
// outlive the subscription.
template <class T>
platform::DisposablePtr Record(const platform::reactive::IReadOnlyReactiveProperty<T>& property, std::string name,
                               Strings& into) {
  return property.Subscribe([&into, name](const T& value) { into.push_back(name + " " + std::to_string(value)); });
}

class TrackersTest : public ::testing::Test {
 protected:
  // The streak is the number of rush duels still left out of three: 3 means none is used up and 0
  // means the challenge is over.
  DailyChallenge Challenge(int64_t id, TimeSpan left, int32_t rushDuelsStreak) const {
    DailyChallenge challenge = DailyChallenge::Empty();
    challenge.ChallengeId = id;
    challenge.FinishedAt = Quellbay::Utils::CustomDateTimeUtils::Now() + left;
    challenge.RushCount = 3;
    challenge.RushDuelsStreak = rushDuelsStreak;
    return challenge;
  }

  std::shared_ptr<CapturingLogWriter> log = CapturingLogWriter::InstallGlobal(Orvendal::Logger::LogLevel::All);
  // Starts at 10:00, so a challenge with one hour left finishes at 11:00:00, the time expected in
  // the log below.
  std::shared_ptr<platform::FakeDeviceClock> clock =
      std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2026, 3, 4, 10, 0, 0));
  platform::ScopedDeviceClock scopedClock{clock};
  platform::engine::FrameDriver engine;
  // Shared by all recorders of a test, so it also keeps the order between different properties.
  Strings published;
};

// Points are written to the inventory before rush progress, yet a points subscriber must already
// find the new rush amount there. That holds only if the tracker waits for the end of the frame.
TEST_F(TrackersTest, PointsAndRushProgressOfOneReplyReachSubscribersAsOnePairAtTheEndOfTheFrame) {
  auto inventory = std::make_shared<ItemsInventory>();
  inventory->SetPersonal(PersonalItemType::DailyChallengePoints, 5);
  InventoryPlayerDailyChallengeScoreTracker tracker(inventory);
  EXPECT_TRUE(tracker.Initialise().IsCompletedSuccessfully());
  auto rush = Record(tracker.PlayerRushStreak(), "rush", published);
  auto points = tracker.PlayerScore().Subscribe([&](int32_t value) {
    // Read from the inventory inside the callback, not from the tracker, to show what a subscriber
    // could see at that moment. The -1 would appear in the record if the lookup left the amount
    // unwritten.
    int32_t rushNow = -1;
    inventory->TryGetItemAmount(testing::ItemType::Personal, static_cast<int16_t>(PersonalItemType::DailyChallengeRushProgress), rushNow);
    published.push_back("points " + std::to_string(value) + " with rush item " + std::to_string(rushNow));
  });
  EXPECT_EQ(published, (Strings{"rush 0", "points 5 with rush item 0"})) << "the current values at once";
  published.clear();

  struct Case {
    const char* name;
    int32_t points;
    int32_t rush;
    Strings expected;
  };
  // Each case starts from the values the one before it left. "both" goes from 5 and 0 to 40 and 1,
  // "points only" keeps rush at 1, and the last repeats 55 and 2. Points come first when both
  // change, although rush was subscribed first.
  const Case cases[] = {
      {"both", 40, 1, {"points 40 with rush item 1", "rush 1"}},
      {"points only", 55, 1, {"points 55 with rush item 1"}},
      {"rush only", 55, 2, {"rush 2"}},
      {"nothing changed", 55, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    published.clear();
    // Both items are set in every case, also when the amount is the same, so a value is left out
    // of the record because it did not change and not because nothing was written.
    inventory->SetPersonal(PersonalItemType::DailyChallengePoints, c.points);
    inventory->SetPersonal(PersonalItemType::DailyChallengeRushProgress, c.rush);
    EXPECT_TRUE(published.empty()) << "held until the frame ends";
    engine.Step();
    EXPECT_EQ(published, c.expected);
  }
  EXPECT_EQ(tracker.PlayerScore().Value(), 55);
  EXPECT_EQ(tracker.PlayerRushStreak().Value(), 2);
}

TEST_F(TrackersTest, TheDuelTrackerFollowsTheDuelAndTheScreenTrackerEachNewScreenState) {
  auto duelModel = std::make_shared<player_state::DuelStateModel>(
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(1),
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(2), nullptr);
  DuelTracker duel(duelModel);
  // Subscribing records the current value at once, which is the first "duel 0".
  auto duelRecord = Record(duel.IsInDuel(), "duel", published);
  duelModel->CurrentDuelState.SetValue(player_state::DuelStateEnum::Started);
  engine.Step(2);
  duelModel->CurrentDuelState.SetValue(player_state::DuelStateEnum::Finished);
  engine.Step(2);
  EXPECT_EQ(published, (Strings{"duel 0", "duel 1", "duel 0"}));
  // After disposal a new Started state must leave the record at three entries, even with frames
  // run for it.
  duel.Dispose();
  duelModel->CurrentDuelState.SetValue(player_state::DuelStateEnum::Started);
  engine.Step(2);
  EXPECT_EQ(published.size(), 3u) << "disposed";

  published.clear();
  auto entry = std::make_shared<ui::DailyChallengeViewEntryData>();
  ScreenTracker screen(entry);
  auto screenRecord = Record(screen.IsScreenRequested(), "screen", published);
  using State = ui::DailyChallengeViewEntryState;
  // Four states give three records after the initial 0. The second equals the first and is
  // dropped. The third differs only in its second flag, so true is passed on again although the
  // bool itself is unchanged.
  for (const State state : {State{true, false}, State{true, false}, State{true, true}, State{false, false}})
    entry->WriteState().SetValue(state);
  EXPECT_EQ(published, (Strings{"screen 0", "screen 1", "screen 1", "screen 0"}))
      << "the same state again publishes nothing; the overlay form asks again";
}

// Two separate causes are tried: challenge 4 is over by its streak alone, challenge 5 by its
// finish time alone.
TEST_F(TrackersTest, TheChallengeIsOverWhenNoRushDuelIsLeftOrItsFinishTimeIsChecked) {
  auto scheduler = std::make_shared<FinishCheckOnly>();
  auto data = std::make_shared<DailyChallengeData>();
  DailyChallengeCompletedTracker tracker(scheduler, data);
  auto record = Record(tracker.IsCompleted(), "completed", published);
  // The tracker handles the still empty challenge while it is being constructed, so this entry is
  // there before anything is published.
  EXPECT_EQ(log->Texts(CapturingLogWriter::Op::Debug), Strings{"OnDailyChallengeChanged ChallengeId <= 0"});
  EXPECT_EQ(published, Strings{"completed 0"});

  data->SetDailyChallenge(Challenge(4, TimeSpan::FromHours(5), 0));
  EXPECT_EQ(published, (Strings{"completed 0", "completed 1"})) << "no rush duel left, long before the finish";

  published.clear();
  log->Clear();
  // A running challenge takes the value back from true to false, so completion does not carry over
  // from one challenge to the next.
  data->SetDailyChallenge(Challenge(5, TimeSpan::FromHours(1), 3));
  EXPECT_EQ(published, Strings{"completed 0"});
  // Checked at 10:00 and at 10:59, both before the finish at 11:00.
  scheduler->FinishCheckEvent.Invoke();
  clock->Advance(TimeSpan::FromMinutes(59));
  scheduler->FinishCheckEvent.Invoke();
  EXPECT_EQ(published, Strings{"completed 0"}) << "a check before the finish changes nothing";
  // The clock now stands exactly at the finish, which already counts as over.
  clock->Advance(TimeSpan::FromMinutes(1));
  scheduler->FinishCheckEvent.Invoke();
  scheduler->FinishCheckEvent.Invoke();
  EXPECT_EQ(published, (Strings{"completed 0", "completed 1", "completed 1"})) << "each check at or after it passes true on";

  const Strings debug = log->Texts(CapturingLogWriter::Op::Debug);
  // ASSERT rather than EXPECT, because the lines below index into the list. The four entries are
  // the change, one False and one True for each of the two late checks; the early checks log
  // nothing.
  ASSERT_EQ(debug.size(), 4u);
  EXPECT_EQ(debug[0], "OnDailyChallengeChanged FinishedAt = 03/04/2026 11:00:00, RushDuelsStreak = 3");
  EXPECT_EQ(debug[1], "SetCompletedState isCompleted = False");
  EXPECT_EQ(debug[2], "SetCompletedState isCompleted = True");

  // The event is raised once more by hand: no new record may appear, and no handler may remain on
  // it.
  tracker.Dispose();
  scheduler->FinishCheckEvent.Invoke();
  EXPECT_EQ(published.size(), 3u);
  EXPECT_EQ(scheduler->FinishCheckEvent.Count(), 0u) << "the tracker leaves the event";
}

}  // namespace
}  // namespace game::features::daily_challenge

// Loading the star track's reward pictures: an entry waits until it is
// visible and only then for one of the eight loading slots, so a track
// opened far along shows its visible entries first, eight at a time, in the
// order they asked; cancelling gives every wait and slot back.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "game/features/collections/star_progress/star_progress_step_view.h"
#include "game/features/collections/star_progress/star_progress_steps_view.h"
#include "game/features/collections/tests/star_track_rig.h"
#include "platform/async/async_semaphore.h"
#include "platform/async/cancellation.h"

namespace game::features::collections::testing {
namespace {

namespace pa = platform::async;
namespace sp = star_progress;
using ::Common::Base::Types::Enums::ItemType;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

// Entry i's reward is chest i.
std::vector<int16_t> ChestIds(const std::vector<ItemTypeItemId>& asked) {
  std::vector<int16_t> ids;
  for (const auto& item : asked) ids.push_back(item.ItemId);
  return ids;
}

std::vector<int16_t> Ids(int16_t from, int16_t to) {
  std::vector<int16_t> ids;
  for (int16_t i = from; i < to; ++i) ids.push_back(i);
  return ids;
}

class StarTrackLoading : public StarTrackTest {
 protected:
  // Thirty entries opened at entry 20, as the screen scrolls there: entries
  // 16 to 29 in sight.
  void OpenFarAlong() {
    MakeTrack(30);
    track->SetData(30);
    track->SetPos(18);
    ASSERT_EQ(VisibleSteps().front(), 16);
    ASSERT_EQ(VisibleSteps().size(), 14u);
  }
  void ApplyAll(pa::CancellationToken token) {
    tasks.clear();
    for (size_t i = 0; i < track->StepViews.size(); ++i) {
      const auto id = static_cast<int16_t>(i);
      tasks.push_back(Step(i).UpdateVisualsAsync(
          {static_cast<int32_t>(i), 10 * static_cast<int32_t>(i), ItemValue(ItemType::Chests, id, 1), sp::StarsProgressStepState::Locked},
          token));
    }
  }
  int FreeSlots() const { return track->LoadingThrottle()->CurrentCount(); }
  std::vector<size_t> Where(bool (*holds)(const pa::Task<>&)) const {
    std::vector<size_t> found;
    for (size_t i = 0; i < tasks.size(); ++i)
      if (holds(tasks[i])) found.push_back(i);
    return found;
  }
  static bool Done(const pa::Task<>& task) { return task.IsCompletedSuccessfully(); }
  static bool Cancelled(const pa::Task<>& task) { return task.IsCanceled(); }

  std::vector<pa::Task<>> tasks;
};

TEST_F(StarTrackLoading, VisibleEntriesLoadFirstEightAtATimeInTheOrderTheyAsked) {
  OpenFarAlong();
  ApplyAll({});
  // Entries 0 to 15 are out of sight and hold no slot.
  EXPECT_EQ(ChestIds(Asked()), Ids(16, 24));
  EXPECT_EQ(FreeSlots(), 0);
  AnswerOldest();
  EXPECT_TRUE(tasks[16].IsCompletedSuccessfully());
  EXPECT_EQ(ChestIds(Asked()), Ids(16, 25));
  while (Waiting() > 0) AnswerOldest();
  EXPECT_EQ(ChestIds(Asked()), Ids(16, 30));
  EXPECT_EQ(FreeSlots(), 8);
  std::vector<size_t> visible(14);
  std::iota(visible.begin(), visible.end(), 16);
  EXPECT_EQ(Where(Done), visible);

  // Scrolled back to the start: sixteen entries come into sight, eight load.
  track->SetPos(0);
  ASSERT_TRUE(Settle([&] { return Asked().size() == 22; }));
  frames.Step(3);
  EXPECT_EQ(Asked().size(), 22u);
  EXPECT_EQ(FreeSlots(), 0);
  ASSERT_TRUE(Settle([&] {
    if (Waiting() > 0) AnswerOldest();
    return Where(Done).size() == 30;
  }));
  const auto ids = ChestIds(Asked());
  EXPECT_EQ(std::set<int16_t>(ids.begin(), ids.end()).size(), 30u);
  EXPECT_EQ(FreeSlots(), 8);
}

TEST_F(StarTrackLoading, CancellingEndsEveryWaitAndGivesTheSlotsBack) {
  OpenFarAlong();
  pa::CancellationTokenSource first;
  ApplyAll(first.Token());
  ASSERT_EQ(Waiting(), 8u);
  first.Cancel();
  // Out of sight, or waiting for a slot: cancelled at once, no slot taken.
  const auto cancelled = Where(Cancelled);
  EXPECT_EQ(cancelled.size(), 22u);
  EXPECT_TRUE(std::none_of(cancelled.begin(), cancelled.end(), [](size_t i) { return i >= 16 && i < 24; }));
  EXPECT_EQ(FreeSlots(), 0);
  EXPECT_EQ(Asked().size(), 8u);
  // The loads under way end with the cancellation once their pictures come.
  while (Waiting() > 0) AnswerOldest();
  EXPECT_EQ(Where(Cancelled).size(), 30u);
  EXPECT_EQ(FreeSlots(), 8);
  EXPECT_EQ(Asked().size(), 8u);

  // New data: the pictures never shown are loaded again.
  ApplyAll({});
  EXPECT_EQ(ChestIds(Asked()), (std::vector<int16_t>{16, 17, 18, 19, 20, 21, 22, 23, 16, 17, 18, 19, 20, 21, 22, 23}));
}

TEST_F(StarTrackLoading, AFailedPictureFailsItsEntryAndPassesTheSlotOn) {
  OpenFarAlong();
  ApplyAll({});
  AnswerOldest(true);
  ASSERT_TRUE(tasks[16].IsFaulted());
  tasks[16].Exception();
  EXPECT_EQ(ChestIds(Asked()).back(), 24);
  EXPECT_EQ(FreeSlots(), 0);
  while (Waiting() > 0) AnswerOldest();
  EXPECT_EQ(FreeSlots(), 8);
}

}  // namespace
}  // namespace game::features::collections::testing

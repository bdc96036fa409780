// The duels' unlock ceremony and its locked hint, on hand-driven frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ui/duel_faces.h"
#include "game/fishing/hub/duels_unlock_ceremony.h"
#include "game/fishing/tests/round_end_test_support.h"
#include "game/fishing/tests/small_balance_store.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace game::fishing {
namespace {

using testing::MakeInputLock;
using testing::RoundEndTest;

// A tracker whose answers are plain fields set by the tests. `need` starts true, so a new tracker
// asks for its ceremony at once; a reset only lowers it, and a test that reuses the tracker must
// raise it again.
class TrackerWithConditions final : public ui::IDuelUnlockStateTracker {
 public:
  bool IsUnlocked() const override { return unlocked; }
  bool NeedToShowUnlock() const override { return need; }
  void ResetNeedToShowUnlock() override { need = false; }
  std::vector<ui::DuelUnlockCondition> Conditions() const override { return conditions; }
  bool unlocked = false;
  bool need = true;
  std::vector<ui::DuelUnlockCondition> conditions;
};
// Gives the same tracker for any button, and null when none is set, which is how the missing
// tracker is played.
class OneTracker final : public ui::IDuelUnlockStates {
 public:
  std::shared_ptr<ui::IDuelUnlockStateTracker> GetUnlockState(::Common::Base::Types::Enums::ButtonType) override {
    return tracker;
  }
  std::shared_ptr<ui::IDuelUnlockStateTracker> tracker;
};

// The three blocks share one tracker, one set of states and one input lock, so what a block leaves
// behind is the next one's start: the first lowers `need`, the second raises it again, and the
// last takes the tracker away.
TEST_F(RoundEndTest, AnUnlockCeremonyIsDoneAtOnceWhenSkippedWaitsForItsAnimationAtMostTheTimeoutAndNeedsATracker) {
  using ::Common::Base::Types::Enums::ButtonType;
  auto tracker = std::make_shared<TrackerWithConditions>();
  auto states = std::make_shared<OneTracker>();
  states->tracker = tracker;
  auto lock = MakeInputLock();
  {
    SCOPED_TRACE("skipped while the base condition is not met");
    // The `true` asks to skip while the base condition is unmet, and the tracker starts locked, so
    // this ceremony is skipped: it reports done, resets the need and leaves the input free.
    MainDuelsUnlockCeremony ceremony(ButtonType::MainButton, true, std::make_shared<DuelButtonAnimator>());
    ceremony.Construct(states, nullptr, lock, host);
    bool done = false;
    ceremony.ShowUnlock([&] { done = true; });
    engine.Step(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tracker->need);
    EXPECT_FALSE(lock->IsActive());
  }
  {
    SCOPED_TRACE("an animation that never ends");
    // The skipped ceremony above has reset the need, so it is raised again for this one.
    tracker->need = true;
    tracker->unlocked = true;
    MainDuelsUnlockCeremony ceremony(ButtonType::MainButton, false, std::make_shared<DuelButtonAnimator>());
    // No localisation is given. That is enough here because the tracker has no conditions, and the
    // hint read at the end of the block is the fixed "Duels are locked".
    ceremony.Construct(states, nullptr, lock, host);
    bool done = false;
    ceremony.ShowUnlock([&] { done = true; });
    // 205 frames at 60 a second are 3.42 s, just short of the 3.5 s time-out, which falls on frame
    // 210.
    engine.Step(205);  // 3.42 s
    EXPECT_FALSE(done);
    EXPECT_TRUE(lock->IsActive()) << "the input is locked while the animation plays";
    EXPECT_EQ(Errors(), std::vector<std::string>{}) << "not before the time-out";
    int frames = 205;
    // Steps one frame at a time to find the frame on which the ceremony ends. `frames` goes on
    // from the 205 already played, and the stop at 230 makes a missing time-out a failure instead
    // of an endless loop.
    while (!done && frames < 230) {
      engine.Step(1);
      ++frames;
    }
    EXPECT_TRUE(done);
    EXPECT_GE(frames, 210) << "3.5 s at 60 frames a second";
    // Two frames beyond the 210 are allowed before the end is seen.
    EXPECT_LE(frames, 212);
    EXPECT_FALSE(lock->IsActive());
    EXPECT_EQ(Errors(), std::vector<std::string>{"Ceremony proceeded due to timeout. Check your animations!"});
    EXPECT_EQ(ceremony.GetLockedHintText(), "Duels are locked") << "every condition is met";
  }
  // The time-out's error would otherwise still be in the log, and the next block expects exactly
  // one error.
  log->Clear();
  {
    SCOPED_TRACE("no tracker");
    states->tracker = nullptr;
    SecondaryDuelsUnlockCeremony ceremony(ButtonType::SecondaryButton, false, std::make_shared<DuelButtonAnimator>());
    ceremony.Construct(states, nullptr, lock, host);
    // Without a tracker the question is answered with no and an error is logged, which the next
    // lines read.
    EXPECT_FALSE(ceremony.Condition());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("SecondaryDuelsUnlockCeremony: no unlock tracker"), std::string::npos) << Errors()[0];
  }
}

TEST_F(RoundEndTest, AnUnlockPlaysUnlessSkippedWhileLockedAndEndsTheFrameAfterItsAnimationDoes) {
  using ::Common::Base::Types::Enums::ButtonType;
  // `plays` is false only when the skip is asked for and the duels are still locked; the table
  // below holds all four combinations.
  struct Case {
    bool skipByBaseCondition;
    bool unlocked;
    bool plays;
  };
  for (const auto& c : {Case{true, false, false}, Case{true, true, true}, Case{false, false, true}, Case{false, true, true}}) {
    SCOPED_TRACE(::testing::Message() << "skip " << c.skipByBaseCondition << ", unlocked " << c.unlocked);
    log->Clear();
    auto tracker = std::make_shared<TrackerWithConditions>();
    tracker->unlocked = c.unlocked;
    auto states = std::make_shared<OneTracker>();
    states->tracker = tracker;
    auto lock = MakeInputLock();
    auto animator = std::make_shared<DuelButtonAnimator>();
    MainDuelsUnlockCeremony ceremony(ButtonType::MainButton, c.skipByBaseCondition, animator);
    ceremony.Construct(states, nullptr, lock, host);
    // Holds because a new tracker has its need raised; the checks after the ceremony show the same
    // call turning false.
    ASSERT_TRUE(ceremony.Condition());
    bool done = false;
    ceremony.ShowUnlock([&] { done = true; });
    // A skipped ceremony has to be done before a single frame is stepped, so this branch checks it
    // at once and leaves out the animation part.
    if (!c.plays) {
      EXPECT_TRUE(done) << "skipped: done at once";
      EXPECT_FALSE(lock->IsActive()) << "and the input never locked";
      EXPECT_FALSE(ceremony.Condition()) << "the need is reset";
      continue;
    }
    // Half a second, far below the 3.5 s time-out, so the end below can only come from the
    // animation event.
    engine.Step(30);
    EXPECT_FALSE(done);
    EXPECT_TRUE(animator->Enabled);
    // The look follows the tracker: with the skip off and the duels still locked, the unlock plays
    // with `Locked` left true.
    EXPECT_EQ(animator->Locked, !c.unlocked);
    ceremony.OnAnimationEndedAnimationEvent();
    // The event alone does not finish the ceremony; the frame after it does, and with it the
    // animator is switched off and the input freed.
    engine.Step(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(animator->Enabled);
    EXPECT_FALSE(lock->IsActive());
    EXPECT_FALSE(ceremony.Condition()) << "the need is reset";
    // An empty error list shows that the ceremony did not end through its time-out.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  }
}

TEST_F(RoundEndTest, AnUnlockAskedInTheFrameOfALookChangeStartsAfterThatFrame) {
  using ::Common::Base::Types::Enums::ButtonType;
  auto tracker = std::make_shared<TrackerWithConditions>();
  tracker->unlocked = true;
  auto states = std::make_shared<OneTracker>();
  states->tracker = tracker;
  auto animator = std::make_shared<DuelButtonAnimator>();
  MainDuelsUnlockCeremony ceremony(ButtonType::MainButton, false, animator);
  ceremony.Construct(states, nullptr, MakeInputLock(), host);
  ceremony.Initialize();  // the locked look, for the unlock to animate from
  EXPECT_TRUE(animator->Locked);
  bool done = false;
  // No frame is stepped between `Initialize` and this call, so the look change and the unlock fall
  // into the same frame, the case under test.
  ceremony.ShowUnlock([&] { done = true; });
  ceremony.OnAnimationEndedAnimationEvent();  // an end before the unlock has started counts for nothing
  // These frames let the look change pass and the unlock start. Had the early end event been
  // remembered, the ceremony would be done by now.
  engine.Step(3);
  EXPECT_FALSE(done);
  EXPECT_TRUE(animator->Enabled) << "the look change's frame does not switch the playing unlock off";
  EXPECT_FALSE(animator->Locked);
  ceremony.OnAnimationEndedAnimationEvent();
  engine.Step(1);
  EXPECT_TRUE(done);
}

// Adds a localisation that reads its texts from a small balance store. The members are built
// before the constructor's body runs, so the store exists when the rows are loaded, while the
// localisation is made before they are.
class DuelUnlockHintTest : public RoundEndTest {
 protected:
  DuelUnlockHintTest() {
    // A row per member of the texts, empty but the two hints'.
    using ::Common::Base::Types::Enums::LocalizationEnum;
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& member : Orvendal::EnumInfo<LocalizationEnum>().Members) {
      const char* text = member.Value == LocalizationEnum::BaseDuelUnlockHint   ? "Reach level [COUNT] more"
                         : member.Value == LocalizationEnum::MainDuelUnlockHint ? "Win [COUNT] duels"
                                                                                : "";
      rows.push_back(testing::Row(std::string(member.Name), {{"Title", {{"EN", text}}}}));
    }
    store.Load({{"LocalizationGSI", {{"rows", rows}}}});
  }
  platform::storage::ScopedPreferences preferences{std::make_shared<platform::storage::MemoryPreferences>()};
  testing::SmallBalanceStore store{"duel_unlock_hint"};
  std::shared_ptr<services::localisation::LocalisationDataProvider> localisation =
      std::make_shared<services::localisation::LocalisationDataProvider>(
          nullptr, std::make_shared<services::localisation::StorageLocalisationProvider>(), nullptr, nullptr, nullptr);
};

TEST_F(DuelUnlockHintTest, TheLockedHintNamesTheFirstUnmetConditionAndWithAllMetSaysTheDuelsAreLocked) {
  using ::Common::Base::Types::Enums::ButtonType;
  using ::Common::Base::Types::Enums::LocalizationEnum;
  // The two numbers are the progress and the goal, and the hint counts what is left: 1 of 3 gives
  // "level 2 more", 2 of 5 gives "Win 3 duels".
  const ui::DuelUnlockCondition base{LocalizationEnum::BaseDuelUnlockHint, 1, 3};
  const ui::DuelUnlockCondition main{LocalizationEnum::MainDuelUnlockHint, 2, 5};
  const ui::DuelUnlockCondition baseMet{LocalizationEnum::BaseDuelUnlockHint, 3, 3};
  // Progress beyond the goal, 6 of 5, still counts as met.
  const ui::DuelUnlockCondition mainMet{LocalizationEnum::MainDuelUnlockHint, 6, 5};
  struct Case {
    const char* name;
    std::vector<ui::DuelUnlockCondition> conditions;
    std::string hint;
  };
  // The order of the conditions decides which hint wins: with both unmet the first is named, and
  // with the first met the next unmet one is.
  const Case cases[] = {
      {"neither met: the base condition first", {base, main}, "Reach level 2 more"},
      {"the base met", {baseMet, main}, "Win 3 duels"},
      {"all met", {baseMet, mainMet}, "Duels are locked"},
      {"no condition", {}, "Duels are locked"},
  };
  auto tracker = std::make_shared<TrackerWithConditions>();
  auto states = std::make_shared<OneTracker>();
  states->tracker = tracker;
  SecondaryDuelsUnlockCeremony ceremony(ButtonType::SecondaryButton, false, std::make_shared<DuelButtonAnimator>());
  ceremony.Construct(states, localisation, MakeInputLock(), host);
  std::vector<std::string> shown;
  // The handler writes to `shown`, which is destroyed before the ceremony because it is declared
  // after it; the subscription is disposed at the end of the test.
  auto subscription = ceremony.OnLockedHintRequested.Add([&](const std::string& text) { shown.push_back(text); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One ceremony serves all the cases, so it has to read the tracker's conditions anew at each
    // call instead of keeping the first ones.
    tracker->conditions = c.conditions;
    EXPECT_EQ(ceremony.GetLockedHintText(), c.hint);
    ceremony.ShowDuelLockedPopup();
    ASSERT_FALSE(shown.empty());
    // `shown` grows from case to case, so only its last entry belongs to this one.
    EXPECT_EQ(shown.back(), c.hint) << "a tap on the locked button shows the same text";
  }
  subscription->Dispose();
}

}  // namespace
}  // namespace game::fishing

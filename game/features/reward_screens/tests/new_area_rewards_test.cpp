// The new-area announcement over the real area rewards and the loopback
// server: nothing to announce, the button held until the server confirms,
// the press that opens the selector, and a report the server refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/reward_screens/tests/area_screens_fixture.h"
#include "shared_model/protocol/request_and_response/collection_records.h"

namespace game::features::reward_screens::testing {
namespace {

// Tests first build the store, then start the presenter on the view, then step frames until the
// outcome shows. Entry reads the state that asks for the popup, while Shown and Pressable read
// what the view made of it, so a test can tell the two apart.
class NewAreaRewardsTest : public AreaScreensTest {
 protected:
  // Area 2 opened and its reward never shown.
  void BuildWithReward() { Build({{1, 0}, {2, 30}}, {Stars(30), {ItemType::LocationReward, 2, 1}}); }
  void Start() {
    // The queued reward is taken before the presenter starts. With one reward queued, the entry is
    // then enabled but has none left, which is the {true, false} state checked below.
    rewardEntry->ShowOneReward();
    rewardsPresenter->Start(std::make_shared<state_machine::BasicStateCallbacks>(), rewardsView);
  }
  bool Shown() const { return rewardsView->gameObject().activeSelf(); }
  bool Pressable() const { return rewardsView->_openButton->interactable(); }
  ui::AreaRewardViewEntryState Entry() const { return rewardEntryData->State().Value(); }
};

TEST_F(NewAreaRewardsTest, WithNothingQueuedTheEntryIsDisabledAFrameLater) {
  Build({{1, 0}, {2, 30}}, {Stars(5)});
  // Set by hand because ShowOneReward is not called here. Without it there would be no enabled
  // entry for the presenter to switch off.
  rewardEntryData->WriteState().SetValue({true, false});
  rewardsPresenter->Start(std::make_shared<state_machine::BasicStateCallbacks>(), rewardsView);
  EXPECT_TRUE(Entry().Enabled) << "not before the end of the frame";
  net.engine.Step(1);
  EXPECT_FALSE(Entry().Enabled);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(SentCodes().empty());
}

TEST_F(NewAreaRewardsTest, TheButtonWaitsForTheServerAndThenOpensTheSelectorInAreaMode) {
  BuildWithReward();
  ASSERT_TRUE(Entry().HasRewards);
  // The answer is registered before Start, because the presenter sends its report as part of
  // starting.
  net.Answer(Code::UserLocationRewardUpdate, 0,
             std::optional(networking::testing::WithRequired(RAR::UserLocationRewardUpdateResponse{})));
  Start();
  ASSERT_TRUE(Shown());
  EXPECT_EQ(rewardsView->_areaName->text(), "Area 2");
  EXPECT_FALSE(Pressable()) << "on screen, the report not yet confirmed";
  // The queue emptied by the start: the popup stays as it is.
  EXPECT_EQ(Entry(), (ui::AreaRewardViewEntryState{true, false}));
  // Click returns false while the button is not interactable, so an early press cannot open the
  // selector.
  EXPECT_FALSE(rewardsView->_openButton->Click());
  ASSERT_TRUE(Until([&] { return Pressable(); }));
  // Exactly one report has gone out by now, so waiting for the confirmation does not send it
  // again.
  EXPECT_EQ(SentCodes(), std::vector<int>{68});
  EXPECT_EQ(net.Sent<RAR::UserLocationRewardUpdateRequest>(0).LocationId, 2);
  EXPECT_TRUE(Shown());

  ASSERT_TRUE(rewardsView->_openButton->Click());
  EXPECT_FALSE(Entry().Enabled);
  EXPECT_FALSE(Shown()) << "hidden through the entry's state";
  EXPECT_EQ(selectorEntryData->State().Value(), (ui::AreaSelectorViewEntryState{true, false, false}));
  EXPECT_TRUE(unhandled.empty());
}

TEST_F(NewAreaRewardsTest, ARefusedReportHidesThePopupAndTheRewardIsQueuedAgainAtTheNextStart) {
  BuildWithReward();
  net.AnswerCode(Code::UserLocationRewardUpdate,
                 static_cast<int16_t>(::Common::Protocol::CustomErrorCode::UserLocationRewardUpdateFailed));
  Start();
  ASSERT_TRUE(Until([&] { return rewardsPresenter->StartTask().IsCompleted(); }));
  EXPECT_TRUE(rewardsPresenter->StartTask().IsFaulted());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Entry().Enabled);
  // The failed start must also detach from the view, or a later show would still reach this
  // presenter.
  EXPECT_FALSE(rewardsView->ShowEvent.HasSubscribers());
  const auto errors = Errors();
  ASSERT_FALSE(errors.empty());
  EXPECT_TRUE(errors.back().starts_with("NewAreaRewardsPopupPresenter Report failed for Area Id 2")) << errors.back();
  EXPECT_EQ(selectorEntryData->State().Value(), ui::AreaSelectorViewEntryState{}) << "the selector is not opened";

  // The server never marked it shown: the next start-up queues it again.
  auto restartedData = std::make_shared<ps::AreaRewardsData>(inventory, facade);
  // Fresh entry data over the same inventory and facade: HasRewards can only become true here
  // through the rebuilt queue, not through state left over from the failed run.
  auto restartedEntryData = std::make_shared<ui::AreaRewardViewEntryData>();
  auto restarted = std::make_shared<ps::AreaRewardsSystem>(
      restartedData, std::make_shared<ui::AreaRewardViewEntrySystem>(restartedEntryData), net.network);
  restartedData->InitialiseRewards();
  EXPECT_TRUE(restartedEntryData->State().Value().HasRewards);
  const auto again = restarted->DequeueReward();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->AreaId, 2);
}

}  // namespace
}  // namespace game::features::reward_screens::testing

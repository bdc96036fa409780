/*
 * Checks the chest operations from the request sent to the state left behind, partly through the
 * network handler alone and partly through the service above it. A test pushes scripted answers,
 * starts an operation and lets Drive step frames and press popups until the task ends. It then
 * reads the results from the exchange log, the journal, the captured error lines and the slot
 * entries. The failure tests separate operations that log an error and complete from those that
 * pass it to the caller.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/features/chests/tests/chests_fixture.h"

namespace game::features::chests::testing {
namespace {

namespace Records = ::Common::Protocol::RequestAndResponse;
using Slots = std::vector<ChestSlotDTO>;

// Matches by the start of the line, so "popup" counts popup lines whatever text follows.
int CountStarting(const networking::testing::EventLog& log, const std::string& prefix) {
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) { return line.starts_with(prefix); }));
}

class ChestOperationsTest : public ChestsTest {
 protected:
  void SetUp() override {
    ChestsTest::SetUp();
    // The inventory starts with one currency entry. Slots are not set up here, so tests that go
    // through the service call Setup themselves.
    Build({{ItemType::Currency, 2, 100}});
  }
  // The service's own lines; the pipeline writes its own before them.
  Strings RewardsErrors() const {
    Strings lines;
    // Errors() returns a fresh list, so moving lines out of it leaves the captured log untouched.
    for (auto& line : Errors())
      if (line.starts_with("[Rewards]")) lines.push_back(std::move(line));
    return lines;
  }
  template <class T>
  T Result(const platform::async::Task<T>& task) {
    // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(Drive(task));
    return task.Result();
  }
};

TEST_F(ChestOperationsTest, EachOperationSendsItsFieldsAndReturnsItsPartOfTheReply) {
  Records::UserChestSlotsListGetResponse list;
  list.Slots = Slots{Slot(1, 2), Slot(3, 1)};
  // The answers are taken in the order pushed, so this list must match the order of the eight
  // calls below. A call added or moved there needs the same change here.
  scripted.Push({ScriptedNetwork::Ok(list), WithChest<Records::UserChestUnlockResponse>(Slot(3, 2, 60)),
                 WithChest<Records::ChestAdsUpdateResponse>(Slot(4, 1)),
                 WithRewards<Records::UserChestOpenResponse>({{ItemType::Currency, 1, 10}}),
                 WithRewards<Records::UserChestQuickOpenResponse>({{ItemType::Currency, 1, 20}}),
                 WithRewards<Records::DuelAccumulativeRewardReceiveResponse>({{ItemType::Currency, 1, 30}}),
                 WithChest<Records::ChestGenerateResponse>(Slot(2, 3)),
                 WithChest<Records::ChestAdsSpeedUpResponse>(Slot(2, 2, 5))});

  EXPECT_EQ(Result(handler->ChestSlotsListGet()).size(), 2u);
  EXPECT_EQ(Result(handler->ChestUnlock(3))->ChestStorageId, 2);
  EXPECT_EQ(Result(handler->ChestUpgradeRequest(4))->Index, 4);
  // The three reward replies carry 10, 20 and 30, so a reply handed to the wrong call would show
  // in the value.
  EXPECT_EQ(Result(handler->ChestOpen(2, true)).at(0).Value, 10);
  EXPECT_EQ(Result(handler->ChestQuickOpen(1, true)).at(0).Value, 20);
  EXPECT_EQ(Result(handler->ChestAccumulativeOpen(true)).at(0).Value, 30);
  EXPECT_EQ(Result(handler->GenerateChestCheat(3))->ChestStorageId, 3);
  // The slot's end was fixed when the answer was pushed, so this holds only while Now() reads the
  // same after the driven frames.
  EXPECT_EQ(Result(handler->AccelerateChestWithAdsAsync(2))->AvailableAt, Now() + 5);

  EXPECT_EQ(Sends(), (Strings{"send UserChestSlotsListGet", "send UserChestUnlock", "send ChestAdsUpdate",
                              "send UserChestOpen", "send UserChestQuickOpen", "send DuelAccumulativeRewardReceive",
                              "send ChestGenerate", "send ChestAdsSpeedUp"}));
  const auto& sent = scripted.Requests();
  // Stops the test on a wrong count, since the checks below index up to sent[7].
  ASSERT_EQ(sent.size(), 8u);
  EXPECT_TRUE(sent[0].TryGet<Records::UserChestSlotsListGetRequest>());
  EXPECT_EQ(sent[1].TryGet<Records::UserChestUnlockRequest>()->Index, 3);
  EXPECT_EQ(sent[2].TryGet<Records::ChestAdsUpdateRequest>()->Index, 4);
  EXPECT_EQ(sent[3].TryGet<Records::UserChestOpenRequest>()->Index, 2);
  EXPECT_TRUE(sent[3].TryGet<Records::UserChestOpenRequest>()->DoubleRewards);
  // A quick open and the accumulative reward carry no doubling, whatever the flag.
  EXPECT_EQ(sent[4].TryGet<Records::UserChestQuickOpenRequest>()->Index, 1);
  EXPECT_TRUE(sent[5].TryGet<Records::DuelAccumulativeRewardReceiveRequest>());
  EXPECT_EQ(sent[6].TryGet<Records::ChestGenerateRequest>()->ChestStorageId, 3);
  EXPECT_EQ(sent[7].TryGet<Records::ChestAdsSpeedUpRequest>()->Index, 2);
  EXPECT_EQ(CountStarting(*log, "popup"), 0);
}

TEST_F(ChestOperationsTest, AnOpenRefusedAsNotReadyIsSentAgainThreeTimesThenTheGameReloads) {
  // Four refusals cover the first send and its three resends, 1 + 3 = 4. Popups also come to four:
  // one before each of the three resends and one for the final failure.
  scripted.Push(std::vector<Answer>(4, ScriptedNetwork::Code(Code::ChestSlotIsNotAvailableYet)));
  // Called on the handler directly, so the failure stays on the task instead of being logged and
  // absorbed by the service.
  const auto open = handler->ChestOpen(2, false);
  ASSERT_TRUE(Drive(open));
  EXPECT_EQ(Sends().size(), 4u) << ::testing::PrintToString(*log);
  EXPECT_EQ(CountStarting(*log, "popup"), 4) << "a popup before each resend, and one for the failure left over";
  EXPECT_EQ(CountStarting(*log, "white state"), 1);
  EXPECT_FALSE(open.IsCompletedSuccessfully());
}

TEST_F(ChestOperationsTest, AnUnlockRefusedWithACodeOutsideItsListIsNotSentAgain) {
  service->Setup(Slots{Slot(1, 2)});
  std::vector<int32_t> started;
  auto a = service->OnChestOpenStart.Add([&](const ChestData& chest) { started.push_back(chest.Id); });
  // One answer is enough, because this code is not expected to cause a resend.
  scripted.Push(ScriptedNetwork::Code(Code::CantSpendItem));
  const auto unlock = service->UnlockChestAsync(1);
  ASSERT_TRUE(Drive(unlock));
  EXPECT_TRUE(unlock.IsCompletedSuccessfully()) << "the service logs the failure and completes";
  EXPECT_EQ(Sends().size(), 1u);
  EXPECT_EQ(CountStarting(*log, "white state"), 1);
  EXPECT_EQ(started, std::vector<int32_t>{1}) << "announced before the send";
  // The start event has fired by now, yet the refused unlock leaves the slot in its former state.
  // Listeners therefore cannot take the event as proof that the unlock succeeded.
  EXPECT_EQ(service->GetChest(1)->State, ChestState::Available);
  // The logged error is the cancellation that ended the request; the server's refusal code does
  // not appear in the line.
  EXPECT_EQ(RewardsErrors(), Strings{"[Rewards] UserChestUnlockOperation Fail! error: TaskCanceledException: Request was "
                                     "cancelled automatically"});
}

TEST_F(ChestOperationsTest, AFailedOpenLeavesEveryEntryAsItWasAndSaysWhy) {
  // Slot 2 ended one second ago and so counts as ready to open. Slot 3 has no end and is there to
  // show that a neighbour is left alone too.
  service->Setup(Slots{Slot(2, 2, -1), Slot(3, 1)});
  // A copy of the list of pointers. Comparing it later shows that the entries are the same
  // objects, not that their fields are unchanged, which is why the state is checked separately.
  const std::vector<ChestDataPtr> before = service->Chests();
  int opened = 0;
  auto a = service->OnChestOpened.Add([&](const ChestDataPtr&, const ChestRewards&, ChestSource) { ++opened; });
  scripted.Push(ScriptedNetwork::Code(Code::ChestAdsSpeedupFailed));
  const auto open = service->OpenChestAsync(2);
  ASSERT_TRUE(Drive(open));
  EXPECT_TRUE(open.IsCompletedSuccessfully());
  EXPECT_EQ(service->Chests(), before);
  EXPECT_EQ(service->GetChest(2)->State, ChestState::ReadyToOpen);
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(journal->lines.empty());
  EXPECT_EQ(RewardsErrors(), Strings{"[Rewards] UserChestOpenOperation Fail! error: TaskCanceledException: Request was "
                                     "cancelled automatically"});

  // Asked to, it passes the failure on after the same line.
  scripted.Push(ScriptedNetwork::Code(Code::ChestAdsSpeedupFailed));
  // The second argument makes the service rethrow after logging. The error lines are not cleared
  // between the calls, so the total below is two.
  const auto thrown = service->OpenChestAsync(2, true);
  ASSERT_TRUE(Drive(thrown));
  EXPECT_FALSE(thrown.IsCompletedSuccessfully());
  EXPECT_EQ(RewardsErrors().size(), 2u);
}

TEST_F(ChestOperationsTest, AnAdSpeedUpToTheEndIsFollowedByAQuickOpenBookedOnce) {
  struct Case {
    const char* name;
    int32_t endsIn;
    Strings sends;
    Strings journal;
    ChestState state;
  };
  // An end at 0 seconds from now leaves nothing to wait for, so the quick open follows. With 100
  // seconds left there is one send, no booking, and the chest goes on waiting.
  const Case cases[] = {
      {"brought to now", 0, {"send ChestAdsSpeedUp", "send UserChestQuickOpen"}, {"accelerated 2 5", "opened 1"},
       ChestState::Empty},
      {"time left", 100, {"send ChestAdsSpeedUp"}, {}, ChestState::Waiting},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log->clear();
    journal->lines.clear();
    // Both cases use one service, so Setup puts the chest back to two hours of waiting after the
    // first case has emptied the slot.
    service->Setup(Slots{Slot(2, 2, 7200)});
    std::vector<int32_t> accelerated;
    std::vector<int32_t> opened;
    auto a = service->OnChestAccelerated.Add([&](const ChestData& chest) { accelerated.push_back(chest.Id); });
    auto b = service->OnChestOpened.Add(
        [&](const ChestDataPtr& chest, const ChestRewards&, ChestSource) { opened.push_back(chest->Id); });
    scripted.Push(WithChest<Records::ChestAdsSpeedUpResponse>(Slot(2, 2, c.endsIn)));
    // The quick open's answer is scripted only where that send is expected. The Left() check below
    // then confirms that no answer was left unused.
    if (c.endsIn == 0) scripted.Push(WithRewards<Records::UserChestQuickOpenResponse>({{ItemType::Currency, 1, 50}}));
    const auto speedUp = service->AccelerateChestWithAds(2);
    ASSERT_TRUE(Drive(speedUp));
    EXPECT_TRUE(speedUp.IsCompletedSuccessfully());
    EXPECT_EQ(Sends(), c.sends);
    EXPECT_EQ(journal->lines, c.journal) << "the ad spends no hard currency";
    EXPECT_EQ(service->GetChest(2)->State, c.state);
    // The send count gives both expectations: two sends mean two accelerated events and one
    // opened, one send means one accelerated and none opened.
    EXPECT_EQ(accelerated.size(), c.sends.size()) << "the ad's speed-up, then the quick open's";
    EXPECT_EQ(opened.size(), c.sends.size() - 1);
    EXPECT_EQ(scripted.Left(), 0u);
    // The handlers capture this pass's local vectors while the service lives on into the next
    // case, so they are removed before those vectors go.
    a->Dispose();
    b->Dispose();
  }
}

TEST_F(ChestOperationsTest, AFailedAdSpeedUpReachesTheCaller) {
  service->Setup(Slots{Slot(2, 2, 7200)});
  scripted.Push(ScriptedNetwork::Code(Code::UserChestOpenFailed));
  const auto speedUp = service->AccelerateChestWithAds(2);
  ASSERT_TRUE(Drive(speedUp));
  // Unlike UnlockChestAsync, or OpenChestAsync without its second argument, this call does not
  // absorb the failure. A caller has to handle the failed task; the chest keeps waiting and
  // nothing is booked.
  EXPECT_FALSE(speedUp.IsCompletedSuccessfully());
  EXPECT_EQ(service->GetChest(2)->State, ChestState::Waiting);
  EXPECT_TRUE(journal->lines.empty());
}

}  // namespace
}  // namespace game::features::chests::testing

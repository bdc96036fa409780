// The collection reward operations over the real request pipeline and a
// scripted exchange: what each sends, what it hands back, which refusals are
// resent (after a popup or silently) and who deals with what is left over.
#include "game/services/collection_rewards/collection_rewards_network_handler.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/networking/testing/scripted_network.h"
#include "game/networking/testing/scripted_pipeline.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/operations/collection_operations.h"

namespace game::services::collection_rewards {
namespace {

namespace Records = ::Common::Protocol::RequestAndResponse;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Protocol::CustomErrorCode;
using networking::testing::ScriptedNetwork;
using Strings = std::vector<std::string>;
using OperationException = Orvendal::Protocol::CustomOperations::OperationException<>;

// Declared ahead of the fixture because the Outcome template names it, and ordinary lookup for
// that call happens where the template is written, not where it is instantiated.
std::string ItemsText(const std::vector<ItemValue>& items);

// The pipeline base supplies the scripted answers, the shared log and Drive. Each test queues its
// answers first, then calls the handler and drives the returned task, and last reads the log or
// the recorded requests. The log holds sends, popups, button presses and the white state in the
// order they happened, so one comparison covers both what was done and when.
class CollectionRewardsNetworkHandlerTest : public ::testing::Test, protected networking::testing::ScriptedPipeline {
 public:
  // How the call ended: the granted items, "done", the refusal's code or the error.
  template <class T>
  std::string Outcome(platform::async::Task<T> task) {
    // The task does not have to be finished beforehand; Drive runs the scripted pipeline for it.
    // One that still has not completed is reported as "pending" instead of being asked for a
    // result it does not have.
    Drive(task);
    if (!task.IsCompleted()) return "pending";
    if (const auto error = task.Exception()) {
      try {
        // Rethrowing is the way to learn the type behind the exception pointer. An operation error
        // with a code yields the code's name. One without a code, or an error of another type such
        // as the cancellation, leaves the try block and is turned into text below.
        std::rethrow_exception(error);
      } catch (const OperationException& e) {
        if (e.ErrorCode()) return Orvendal::EnumToString(static_cast<CustomErrorCode>(*e.ErrorCode()));
      } catch (...) {
      }
      return platform::ExceptionToString(error);
    }
    // A void task has no value to format, so the choice is made at compile time and the other
    // branch is never instantiated for it.
    if constexpr (std::is_void_v<T>) return "done";
    else return ItemsText(task.Result());
  }

  // Built from members of the base, which is constructed before this field.
  CollectionRewardsNetworkHandler handler{provider, scripted.Network()};
};

TEST_F(CollectionRewardsNetworkHandlerTest, AnAreaRewardSendsTheAreaAndHandsBackTheGrantedItems) {
  Records::UserLocationRewardReceiveResponse granted;
  granted.Rewards = std::vector<ItemValue>{{ItemType::Currency, 1, 150}, {ItemType::Card, 3, 2}};
  // Answers are used up in the order they are queued: the first call gets the two items, the
  // second a reply whose Rewards was never set.
  scripted.Push({ScriptedNetwork::Ok(granted), ScriptedNetwork::Ok(Records::UserLocationRewardReceiveResponse{})});

  auto first = handler.LocationRewardReceiveAsync(4);
  Drive(first);
  EXPECT_EQ(first.Result(), *granted.Rewards);
  auto second = handler.LocationRewardReceiveAsync(5);
  Drive(second);
  // An unset Rewards must come back as an empty list, not as an error.
  EXPECT_TRUE(second.Result().empty()) << "a reply without rewards grants nothing";

  ASSERT_EQ(scripted.Requests().size(), 2u);
  const auto* request = scripted.Requests()[0].TryGet<Records::UserLocationRewardReceiveRequest>();
  // TryGet gives null when the recorded request is of another type, so this has to stop the test
  // before the pointer is used.
  ASSERT_TRUE(request);
  EXPECT_EQ(request->LocationId, 4);
}

TEST_F(CollectionRewardsNetworkHandlerTest, ARefusedAreaRewardReachesTheCallerWithItsCodeAndNoPopupOrReload) {
  // Only one answer is queued, since this refusal must end the call at the first send.
  scripted.Push(ScriptedNetwork::Code(CustomErrorCode::UserLocationRewardReceiveFailed, "no reward here"));
  auto claim = handler.LocationRewardReceiveAsync(4);
  Drive(claim);
  try {
    claim.Result();
    ADD_FAILURE() << "the refusal is thrown";
  } catch (const OperationException& e) {
    EXPECT_EQ(e.ErrorCode(), static_cast<int16_t>(CustomErrorCode::UserLocationRewardReceiveFailed));
    EXPECT_EQ(e.Message(), "no reward here");
  }
  // The whole log is compared here, button presses included, so a popup, a second send or a white
  // state would each add a line and fail the test.
  EXPECT_EQ(*log, (Strings{"send UserLocationRewardReceive"})) << "sent once, nothing shown, the session goes on";
}

TEST_F(CollectionRewardsNetworkHandlerTest, AddedItemsTravelInOrderAndTheReplysAdCountersComeBack) {
  Records::AddItemsResponse reply;
  reply.UserAds = std::make_shared<::Common::Protocol::Data::UserAdsDTO>();
  reply.UserAds->DoubleRewardsLeft = 2;
  reply.UserAds->LastDoubleRewardsAt = 1000;
  scripted.Push({ScriptedNetwork::Ok(reply), ScriptedNetwork::Ok(Records::AddItemsResponse{})});

  // The rod with value 0 is there on purpose: the request must carry the list whole and in order,
  // without dropping entries that look empty.
  const std::vector<ItemValue> doubled{{ItemType::Currency, 1, 300}, {ItemType::Rod, 7, 0}, {ItemType::Card, 3, 4}};
  auto added = handler.AddItemsAsync(doubled);
  Drive(added);
  ASSERT_TRUE(added.Result());
  EXPECT_EQ(added.Result()->DoubleRewardsLeft, 2);
  EXPECT_EQ(added.Result()->LastDoubleRewardsAt, 1000);
  // The second queued reply leaves UserAds null, and that null is what the caller must receive.
  auto bare = handler.AddItemsAsync({});
  Drive(bare);
  EXPECT_FALSE(bare.Result()) << "a reply without counters gives none";

  const auto* request = scripted.Requests()[0].TryGet<Records::AddItemsRequest>();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->Items, doubled);
}

TEST_F(CollectionRewardsNetworkHandlerTest, ARefusedAdditionIsResentAfterEachPopupAndThenEndsTheSession) {
  const auto refused = ScriptedNetwork::Code(CustomErrorCode::AddItemFailed, "not that list");
  // Four refusals cover the first send and three resends. The popup after the fourth refusal leads
  // to the white state instead of a fifth send.
  scripted.Push({refused, refused, refused, refused});
  auto added = handler.AddItemsAsync({{ItemType::Currency, 1, 300}});
  Drive(added);
  // The caller sees a cancellation, not AddItemFailed: the refusal itself was already dealt with
  // by the popup and the white state.
  EXPECT_EQ(platform::ExceptionToString(added.Exception()), "TaskCanceledException: Request was cancelled automatically");
  const std::string popup = "popup Error Operation | Error Occured\r\nAddItemFailed: not that list | Retry";
  const std::string send = "send AddItemToUser";
  Strings shown;
  // The presses that answer the popups are logged too; they are left out so that the expected list
  // shows only sends, popups and the final state.
  for (const auto& line : *log)
    if (!line.starts_with("press ")) shown.push_back(line);
  EXPECT_EQ(shown, (Strings{send, popup, send, popup, send, popup, send, popup, "white state OperationException: not that list"}));
}

// One currency item with id 1 and value 400 reads "granted Currency/1/400"; an empty list reads
// just "granted".
std::string ItemsText(const std::vector<ItemValue>& items) {
  std::string text = "granted";
  for (const auto& item : items)
    text += " " + Orvendal::EnumToString(item.Type) + "/" + std::to_string(item.Id) + "/" + std::to_string(item.Value);
  return text;
}

TEST_F(CollectionRewardsNetworkHandlerTest, EachClaimResendsItsOwnCodesAndLeavesTheRestToThePopupAndTheWhiteState) {
  using Answer = ScriptedNetwork::Answer;
  Records::UserStarsRewardReceiveResponse stepGranted;
  stepGranted.Rewards = std::vector<ItemValue>{{ItemType::Currency, 1, 400}};
  Records::NewUnlockedFishRewardsReceiveResponse fishGranted;
  fishGranted.Rewards = std::vector<ItemValue>{{ItemType::Currency, 1, 50}};
  const std::string cancelled = "TaskCanceledException: Request was cancelled automatically";
  auto step = [](CollectionRewardsNetworkHandler& h) { return h.StarsRewardReceiveAsync(5); };
  auto fish = [](CollectionRewardsNetworkHandler& h) { return h.NewUnlockedFishRewardRecieveAsync(12); };
  auto viewed = [](CollectionRewardsNetworkHandler& h) { return h.UpdateLastViewedStarsProgress(30); };
  struct Row {
    std::string name;
    std::vector<Answer> answers;
    // Takes the fixture because a row needs both its handler and its Outcome.
    std::function<std::string(CollectionRewardsNetworkHandlerTest&)> call;
    Strings shown;
    std::string outcome;
  };
  const auto notFound = ScriptedNetwork::Code(CustomErrorCode::StarsRewardInStorageNotFound, "no row");
  const auto fishFailed = ScriptedNetwork::Code(CustomErrorCode::NewUnlockedFishRewardsReceiveFailed, "busy");
  const std::string step51 = "send UserStarsRewardReceive";
  const std::string fish76 = "send NewUnlockedFishRewardsReceive";
  const std::string viewed78 = "send LastViewedStarsUpdate";
  // The rows contrast three treatments of a refusal. Silent resend: the star step is sent four
  // times and only the fourth refusal shows a popup, followed by the white state. Popup, then
  // resend: the first catch shows its popup between two sends. No resend: a missing marker goes
  // straight to the caller as its code, while a code foreign to the operation gives one popup and
  // the white state after a single send.
  const std::vector<Row> rows{
      {"a star step refused four times with a code it resends",
       {notFound, notFound, notFound, notFound},
       [&](auto& t) { return t.Outcome(step(t.handler)); },
       {step51, step51, step51, step51, "popup Error Operation | Error Occured\r\nStarsRewardInStorageNotFound: no row | Retry",
        "white state OperationException: no row"},
       cancelled},
      {"a star step refused once, then granted",
       {ScriptedNetwork::Code(CustomErrorCode::PlayerItemDoesNotExist, "later"), ScriptedNetwork::Ok(stepGranted)},
       [&](auto& t) { return t.Outcome(step(t.handler)); },
       {step51, step51},
       "granted Currency/1/400"},
      {"a first catch refused once, then granted",
       {fishFailed, ScriptedNetwork::Ok(fishGranted)},
       [&](auto& t) { return t.Outcome(fish(t.handler)); },
       {fish76, "popup Error Operation | Error Occured\r\nNewUnlockedFishRewardsReceiveFailed: busy | Retry", fish76},
       "granted Currency/1/50"},
      {"a first catch whose marker is gone",
       {ScriptedNetwork::Code(CustomErrorCode::UnlockedFishAchievementIsNotAvailable, "gone")},
       [&](auto& t) { return t.Outcome(fish(t.handler)); },
       {fish76},
       "UnlockedFishAchievementIsNotAvailable"},
      {"last viewed stars refused with a code of another operation",
       {ScriptedNetwork::Code(CustomErrorCode::AddItemFailed, "wrong")},
       [&](auto& t) { return t.Outcome(viewed(t.handler)); },
       {viewed78, "popup Error Operation | Error Occured\r\nAddItemFailed: wrong | Retry", "white state OperationException: wrong"},
       cancelled},
      {"last viewed stars refused once with its own code",
       {ScriptedNetwork::Code(CustomErrorCode::LastViewedStarsUpdateFailed, "later"),
        ScriptedNetwork::Ok(Records::LastViewedStarsUpdateResponse{})},
       [&](auto& t) { return t.Outcome(viewed(t.handler)); },
       {viewed78, viewed78},
       "done"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // All rows share one fixture, so the log is emptied to keep the lines of earlier rows out of
    // this one's comparison.
    log->clear();
    scripted.Push(row.answers);
    EXPECT_EQ(row.call(*this), row.outcome);
    EXPECT_EQ(Shown(), row.shown);
    // An answer left over would mean fewer sends than the row expects, and it would be served to
    // the next row.
    EXPECT_EQ(scripted.Left(), 0u);
  }
  // Requests are not cleared between rows, so index 0 is still the first send of the first row.
  const auto* sentStep = scripted.Requests()[0].TryGet<Records::UserStarsRewardReceiveRequest>();
  ASSERT_TRUE(sentStep);
  EXPECT_EQ(sentStep->StepId, 5);
}

TEST_F(CollectionRewardsNetworkHandlerTest, TheClaimsAndTheReportCarryWhatTheCallerGave) {
  Records::NewUnlockedFishRewardsReceiveResponse nothing;
  // Here Rewards is set but empty, unlike the unset one in the area reward test; the outcome is
  // "granted" with no items after it.
  nothing.Rewards.emplace();
  scripted.Push({ScriptedNetwork::Ok(nothing), ScriptedNetwork::Ok(Records::LastViewedStarsUpdateResponse{})});
  // A negative id must go out unchanged, with no check or clamping on the way.
  auto fish = handler.NewUnlockedFishRewardRecieveAsync(-3);
  EXPECT_EQ(Outcome(fish), "granted");
  // 70000 does not fit in 16 bits, so a narrowing anywhere between the argument and the request
  // would show.
  auto viewed = handler.UpdateLastViewedStarsProgress(70000);
  EXPECT_EQ(Outcome(viewed), "done");
  const auto* fishRequest = scripted.Requests()[0].TryGet<Records::NewUnlockedFishRewardsReceiveRequest>();
  const auto* viewedRequest = scripted.Requests()[1].TryGet<Records::LastViewedStarsUpdateRequest>();
  ASSERT_TRUE(fishRequest && viewedRequest);
  EXPECT_EQ(fishRequest->FishId, -3);
  EXPECT_EQ(viewedRequest->StarsInProgressBar, 70000);
}

}  // namespace
}  // namespace game::services::collection_rewards

// The quest events' server calls over the real request pipeline and a
// scripted exchange: what each call sends, what it makes of the reply, and
// that a refusal takes the pipeline's popup and white state with no retry.
#include "game/features/quest_events/network/quest_events_network_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/networking/testing/scripted_network.h"
#include "game/networking/testing/scripted_pipeline.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/operations/timed_event_operations.h"

namespace game::features::quest_events {
namespace {

namespace Records = ::Common::Protocol::RequestAndResponse;
namespace Data = ::Common::Protocol::Data;
using ::Common::Base::Types::Enums::ItemType;
using ::Common::Protocol::CustomErrorCode;
using networking::testing::ScriptedNetwork;
using Strings = std::vector<std::string>;
using Items = IQuestEventsNetworkHandler::Items;
using Index = IQuestEventsNetworkHandler::Index;

// Builds a minimal event record whose window runs from day one to day two in epoch seconds. The
// progress list is present but empty. Tests tell replies apart by the id, and the create test also
// checks that the finish date survives the trip.
std::shared_ptr<Data::QuestEventDTO> Event(uint8_t id) {
  auto event = std::make_shared<Data::QuestEventDTO>();
  event->QuestEventId = id;
  event->StartDate = 86'400;
  event->FinishDate = 172'800;
  event->QuestEventProgresses = std::vector<Data::QuestEventProgressDTO>{};
  return event;
}

// The pipeline over the scripted exchange, and the handler made from it.
struct NetworkRig : networking::testing::ScriptedPipeline {
  // The base class is constructed before this member, so the provider is ready when the handler
  // takes it.
  QuestEventsNetworkHandler network{provider};
};

// The rig is a base class, so tests can use its members by bare name. GoogleTest makes a new
// fixture object for each test, so queued answers and logged lines do not carry over from one test
// to the next.
class QuestEventsNetworkHandlerTest : public ::testing::Test, protected NetworkRig {};

// Looks only at the most recent request, so it has to be called after a send and before the next
// one. A request of another type gives nullopt. On a match the caller gets a copy, which does not
// depend on the exchange's own list.
template <class T>
std::optional<T> Sent(const ScriptedNetwork& scripted) {
  const auto* request = scripted.Requests().back().TryGet<T>();
  return request ? std::optional<T>(*request) : std::nullopt;
}

// One table drives the list calls and the single-item calls, because both are expected to send the
// same request: ClaimQuest({3, 1}) must arrive as a list holding just that index, and
// ClaimReward(-2) as a list holding just -2.
TEST_F(QuestEventsNetworkHandlerTest, EachClaimSendsItsListAsGivenAndHandsBackTheGrantedItems) {
  const Items granted{{ItemType::Currency, 3, 20}, {ItemType::Currency, 1, 250}};
  Records::QuestCompletedRewardsReceiveResponse questsReply;
  questsReply.Rewards = granted;
  Records::QuestPointsRewardsReceiveResponse pointsReply;
  pointsReply.Rewards = granted;
  // The server may leave the list out of a reply that grants nothing.
  const Records::QuestCompletedRewardsReceiveResponse questsWithoutList;
  // With the list left out, the claim must still succeed and hand back an empty item list, which
  // is what the two empty-list cases expect.
  const Records::QuestPointsRewardsReceiveResponse pointsWithoutList;

  using Call = std::function<platform::async::Task<Items>(QuestEventsNetworkHandler&)>;
  // The optional that is set selects which request type is looked for. An empty vector is still
  // set, so its case demands a list in the request, while nullopt skips that check.
  struct Case {
    std::string name;
    Call call;
    ScriptedNetwork::Answer reply;
    std::string sent;
    std::optional<std::vector<Index>> quests;
    std::optional<std::vector<int16_t>> rewards;
    Items result;
  };
  const std::vector<Case> cases{
      {"empty quest list",
       [](auto& n) { return n.ClaimQuests({}); },
       ScriptedNetwork::Ok(questsWithoutList),
       "send QuestCompletedRewardsReceive",
       std::vector<Index>{},
       std::nullopt,
       {}},
      {"quest list",
       [](auto& n) {
         return n.ClaimQuests({{1, 0}, {2, 3}});
       },
       ScriptedNetwork::Ok(questsReply), "send QuestCompletedRewardsReceive", std::vector<Index>{{1, 0}, {2, 3}}, std::nullopt, granted},
      {"one quest",
       [](auto& n) {
         return n.ClaimQuest({3, 1});
       },
       ScriptedNetwork::Ok(questsReply), "send QuestCompletedRewardsReceive", std::vector<Index>{{3, 1}}, std::nullopt, granted},
      {"empty reward list",
       [](auto& n) { return n.ClaimRewards({}); },
       ScriptedNetwork::Ok(pointsWithoutList),
       "send QuestPointsRewardsReceive",
       std::nullopt,
       std::vector<int16_t>{},
       {}},
      {"reward list",
       [](auto& n) {
         // The ids are given in descending order, so a handler that sorted them would fail the
         // comparison.
         return n.ClaimRewards({7, 5});
       },
       ScriptedNetwork::Ok(pointsReply), "send QuestPointsRewardsReceive", std::nullopt, std::vector<int16_t>{7, 5}, granted},
      {"one reward", [](auto& n) { return n.ClaimReward(-2); }, ScriptedNetwork::Ok(pointsReply), "send QuestPointsRewardsReceive",
       std::nullopt, std::vector<int16_t>{-2}, granted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one rig. The log is compared with exactly one line below, so the lines of
    // the previous case have to go first.
    log->clear();
    scripted.Push(c.reply);
    auto claim = c.call(network);
    Drive(claim);
    // An assertion rather than an expectation: a failed claim has no result to compare, so the
    // test stops here with the exception's text.
    ASSERT_FALSE(claim.Exception()) << platform::ExceptionToString(claim.Exception());
    EXPECT_EQ(claim.Result(), c.result);
    EXPECT_EQ(Shown(), (Strings{c.sent}));
    if (c.quests) {
      const auto sent = Sent<Records::QuestCompletedRewardsReceiveRequest>(scripted);
      ASSERT_TRUE(sent);
      EXPECT_EQ(sent->QuestAchievementIndexes, c.quests) << "present, an empty list included";
    }
    if (c.rewards) {
      const auto sent = Sent<Records::QuestPointsRewardsReceiveRequest>(scripted);
      ASSERT_TRUE(sent);
      EXPECT_EQ(sent->AchievementIds, c.rewards) << "present, an empty list included";
    }
  }
}

// Sends one create and two lookups over the same rig. The ids 4 and 2 differ, so each result shows
// which reply it was made from.
TEST_F(QuestEventsNetworkHandlerTest, TheCreateSendsTheIdAndTheLastEventMayBeNone) {
  Records::QuestEventCreateResponse created;
  created.QuestEvent = Event(4);
  Records::LastQuestEventGetResponse last;
  last.QuestEvent = Event(2);
  // The answers are used in the order given, one per call. The middle one carries no event and
  // belongs to the first lookup, so reordering the calls below means reordering this list too.
  scripted.Push({ScriptedNetwork::Ok(created), ScriptedNetwork::Ok(Records::LastQuestEventGetResponse{}), ScriptedNetwork::Ok(last)});

  auto start = network.StartQuestEvent(4);
  Drive(start);
  ASSERT_FALSE(start.Exception()) << platform::ExceptionToString(start.Exception());
  ASSERT_TRUE(start.Result());
  EXPECT_EQ(start.Result()->QuestEventId, 4);
  EXPECT_EQ(start.Result()->FinishDate, 172'800);
  // Has to be read before the lookups start, since Sent() sees only the last request.
  const auto sent = Sent<Records::QuestEventCreateRequest>(scripted);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->QuestEventStorageId, 4);

  auto none = network.GetLastQuestEvent();
  Drive(none);
  ASSERT_FALSE(none.Exception()) << platform::ExceptionToString(none.Exception());
  EXPECT_FALSE(none.Result()) << "a player without an event";

  auto some = network.GetLastQuestEvent();
  Drive(some);
  ASSERT_FALSE(some.Exception()) << platform::ExceptionToString(some.Exception());
  ASSERT_TRUE(some.Result());
  EXPECT_EQ(some.Result()->QuestEventId, 2);

  // The log was not cleared between the calls, so it must hold the three sends in order. No answer
  // left over means that each call used exactly one.
  EXPECT_EQ(Shown(), (Strings{"send QuestEventCreate", "send LastQuestEventGet", "send LastQuestEventGet"}));
  EXPECT_EQ(scripted.Left(), 0u);
}

#if ORV_DEVELOPER_TOOLS
// The chapter and quest numbers differ, so swapped arguments would show. The first request is
// inspected before the second call replaces it as the latest; for the forced end only the send
// line and the lack of an exception are checked.
TEST_F(QuestEventsNetworkHandlerTest, TheCheatsSendTheQuestAndTheForcedEnd) {
  scripted.Push({ScriptedNetwork::Ok(Records::QuestCompleteResponse{}), ScriptedNetwork::Ok(Records::QuestEventForceCompleteResponse{})});
  auto complete = network.CheatCompleteQuest(2, 5);
  Drive(complete);
  ASSERT_FALSE(complete.Exception()) << platform::ExceptionToString(complete.Exception());
  const auto sent = Sent<Records::QuestCompleteRequest>(scripted);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->ChapterIndex, 2);
  EXPECT_EQ(sent->QuestIndex, 5);

  auto force = network.CheatForceCompleteQuestEvent();
  Drive(force);
  ASSERT_FALSE(force.Exception()) << platform::ExceptionToString(force.Exception());
  EXPECT_EQ(Shown(), (Strings{"send QuestComplete", "send QuestEventForceComplete"}));
}
#endif

// Awaits a task and drops its value, so calls with different result types fit one function type.
// An exception from the awaited task passes through co_await into the returned task, which lets
// the refusal test still see it. The task is taken by value and so lives in the coroutine's frame
// until it finishes.
template <class T>
platform::async::Task<void> WithoutResult(platform::async::Task<T> task) {
  co_await task;
}

TEST(QuestEventsNetworkRefusalTest, ARefusalShowsThePopupAndResetsTheGameWithoutARetry) {
  // The quest events' own codes included: none is retried or dealt with here.
  using Start = std::function<platform::async::Task<void>(QuestEventsNetworkHandler&)>;
  // Turns a generic lambda into a Start. The lambda is captured by copy, so it outlives this
  // expression, but the handler is passed by reference and must outlive the task.
  const auto ignoring = [](auto call) -> Start { return [call](QuestEventsNetworkHandler& n) { return WithoutResult(call(n)); }; };
  struct Case {
    std::string name;
    Start call;
    CustomErrorCode code;
    std::string sent;
  };
  const std::vector<Case> cases{
      {"create of a running event", ignoring([](auto& n) { return n.StartQuestEvent(2); }), CustomErrorCode::LastQuestEventIsNotFinishedYet,
       "send QuestEventCreate"},
      {"create of an unknown event", ignoring([](auto& n) { return n.StartQuestEvent(9); }),
       CustomErrorCode::QuestEventWasNotFoundInStorage, "send QuestEventCreate"},
      {"last event", ignoring([](auto& n) { return n.GetLastQuestEvent(); }), CustomErrorCode::LastQuestEventGetFailed,
       "send LastQuestEventGet"},
      {"quest claim", ignoring([](auto& n) {
         return n.ClaimQuest({1, 0});
       }),
       CustomErrorCode::QuestIsAlreadyCompleted, "send QuestCompletedRewardsReceive"},
      {"point claim", ignoring([](auto& n) { return n.ClaimReward(3); }), CustomErrorCode::QuestPointsRewardsReceiveFailed,
       "send QuestPointsRewardsReceive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case has its own rig, so the log and the request count start from nothing. It is
    // declared before the task and therefore destroyed after it.
    NetworkRig rig;
    rig.scripted.Push(ScriptedNetwork::Code(c.code, "refused"));
    auto call = c.call(rig.network);
    rig.Drive(call);
    EXPECT_TRUE(call.Exception()) << "the caller gets no result";
    const Strings shown = rig.Shown();
    // Guards the indexing below: the send, the popup and the white state must be the only lines,
    // in that order.
    ASSERT_EQ(shown.size(), 3u) << testing::PrintToString(shown);
    EXPECT_EQ(shown[0], c.sent);
    // Only the prefix is compared, so the popup's wording may change without breaking this test.
    EXPECT_TRUE(shown[1].starts_with("popup ")) << shown[1];
    EXPECT_EQ(shown[2], "white state OperationException: refused");
    EXPECT_EQ(rig.scripted.Left(), 0u);
    EXPECT_EQ(rig.scripted.Requests().size(), 1u) << "sent once";
  }
}

}  // namespace
}  // namespace game::features::quest_events

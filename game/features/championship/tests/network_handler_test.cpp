// The championship's server calls against a loopback server: what each
// sends, how uploads waiting behind a request merge, and that a failure
// never keeps the gate.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/features/championship/network/championship_network_handler.h"
#include "game/networking/testing/game_network.h"
#include "libs/foundation/capturing_log_writer.h"
#include "shared_model/protocol/request_and_response/timed_event_records.h"

namespace game::features::championship {
namespace {

namespace Records = ::Common::Protocol::RequestAndResponse;
namespace Data = ::Common::Protocol::Data;
using ::Common::Protocol::CustomErrorCode;
using ::Common::Protocol::CustomOperationCode;
using CodedException = Orvendal::Protocol::CustomOperations::OperationException<>;
using networking::testing::WithRequired;
using platform::async::Task;

// An absent list reads as empty, so a check against expected pairs fails cleanly instead of
// dereferencing nothing. Order and duplicates are kept as sent, which the checks for merging and
// for sending unchanged both depend on.
std::vector<BotScoreLookup> PointsOf(const Records::ChampionshipBotPointsUpdateRequest& request) {
  std::vector<BotScoreLookup> points;
  if (request.BotsPoints)
    for (const auto& p : *request.BotsPoints) points.emplace_back(p.BotNumber, p.Points);
  return points;
}

// Members are built in declaration order: the log is installed first, then the loopback network,
// then the handler that is constructed from that network. They are destroyed in reverse, so the
// handler goes before the network it uses. Keep this order when adding members.
class ChampionshipNetworkHandlerTest : public ::testing::Test {
 protected:
  // Detaches the writer from the global logger, so that it does not stay installed for the next
  // test. The body runs before the members are destroyed, so the writer still exists at this
  // point.
  ~ChampionshipNetworkHandlerTest() override { Orvendal::Logger::Log::SetLogger(nullptr); }

  // Registers a successful answer, with code 0, for one operation. A default argument cannot
  // deduce TResponse, so a call without a response has to name the type, while Ok(code, reply)
  // deduces it.
  template <class TResponse>
  void Ok(CustomOperationCode code, TResponse response = TResponse{}) {
    net.Answer(code, 0, std::optional(WithRequired(std::move(response))));
  }
  // The enum is narrowed to int16_t because that is the type FailureCode hands back, so both sides
  // of a comparison agree.
  void Fail(CustomOperationCode code, CustomErrorCode error) { net.AnswerCode(code, static_cast<int16_t>(error), "refused"); }

  // Runs the task to its end and reads the code by rethrowing the stored exception, which is how
  // its concrete type is recovered. An empty result stands for three outcomes: the pump reported
  // no end, the task did not fault, or it failed with another exception type. Comparing with an
  // expected code fails in all three.
  template <class T>
  std::optional<int16_t> FailureCode(const Task<T>& task) {
    if (!net.Pump(task) || !task.IsFaulted()) return std::nullopt;
    try {
      std::rethrow_exception(task.Exception());
    } catch (const CodedException& e) {
      return e.ErrorCode();
    } catch (...) {
    }
    return std::nullopt;
  }

  // Counts the requests of the whole test, not those since the last call. Tests that loop
  // therefore carry a running index.
  size_t SentCount() const { return net.server.Requests().size(); }

  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> log = Orvendal::Logger::CapturingLogWriter::InstallGlobal();
  networking::testing::LoopbackGameNetwork net;
  ChampionshipNetworkHandler handler{net.network};
};

TEST_F(ChampionshipNetworkHandlerTest, ALoneUploadSendsItsOwnPairsUnchangedAndInOrder) {
  Ok<Records::ChampionshipBotPointsUpdateResponse>(CustomOperationCode::ChampionshipBotPointsUpdate);
  // Unsorted and with a bot twice: the buffer would sort and merge them.
  auto upload = handler.UpdateChampionshipBotsAsync(5, {{7, 10}, {2, 30}, {7, 5}});
  ASSERT_TRUE(net.Pump(upload));
  EXPECT_TRUE(upload.IsCompletedSuccessfully());
  // An ASSERT, because the lines below read request 0 and would have nothing to read if none was
  // sent.
  ASSERT_EQ(SentCount(), 1u);
  EXPECT_EQ(net.SentCode(0), static_cast<int>(CustomOperationCode::ChampionshipBotPointsUpdate));
  const auto sent = net.Sent<Records::ChampionshipBotPointsUpdateRequest>(0);
  EXPECT_EQ(sent.ChampionshipEventId.Id, 5);
  EXPECT_EQ(PointsOf(sent), (std::vector<BotScoreLookup>{{7, 10}, {2, 30}, {7, 5}}));
}

// The start call comes first and occupies the handler, so both uploads have to wait. The first of
// them to run sends the merged scores of both, and the other finds nothing left to send.
TEST_F(ChampionshipNetworkHandlerTest, UploadsWaitingBehindARequestGoOutAsOneKeepingEachBotsHighestScore) {
  // Bot 3 has 700 in the first upload and a lower, equal or higher score in the second. With 650 a
  // rule of "last one wins" would send 650, and a sum would send 1350, so only taking the highest
  // score passes all three rows.
  const struct {
    int32_t second;
    int32_t sent;
  } cases[] = {{650, 700}, {700, 700}, {720, 720}};
  // The network and handler are shared by the cases and requests pile up, two per case, so the
  // cases begin at 0, 2 and 4.
  size_t index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.second);
    Ok<Records::ChampionshipEventCreateResponse>(CustomOperationCode::ChampionshipEventCreate);
    Ok<Records::ChampionshipBotPointsUpdateResponse>(CustomOperationCode::ChampionshipBotPointsUpdate);
    // The order of these three calls is the point of the test: the uploads can only merge if they
    // are made while this request is still open.
    auto start = handler.StartChampionshipAsync(1);
    auto second = handler.UpdateChampionshipBotsAsync(1, {{3, 700}, {1, 5}});
    auto third = handler.UpdateChampionshipBotsAsync(2, {{3, c.second}, {4, 8}});
    ASSERT_TRUE(net.Pump(third));
    ASSERT_TRUE(net.Pump(second));
    EXPECT_TRUE(start.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_TRUE(third.IsCompletedSuccessfully()) << "the last upload finds its scores sent and ends quietly";
    ASSERT_EQ(SentCount(), index + 2) << "one upload for the two waiting ones";
    EXPECT_EQ(net.SentCode(index), static_cast<int>(CustomOperationCode::ChampionshipEventCreate));
    const auto sent = net.Sent<Records::ChampionshipBotPointsUpdateRequest>(index + 1);
    EXPECT_EQ(sent.ChampionshipEventId.Id, 1) << "the id of the call that sends";
    // The merged list comes out sorted by bot number. In the 650 case {3, 700}, {1, 5} and {3,
    // 650}, {4, 8} become {1, 5}, {3, 700}, {4, 8}.
    EXPECT_EQ(PointsOf(sent), (std::vector<BotScoreLookup>{{1, 5}, {3, c.sent}, {4, 8}}));
    index += 2;
  }
}

// All calls go to one server, so the request numbers run on: the creation is 0, the two
// completions are 1 and 2, and the developer calls are 3 and 4. A call added in the middle shifts
// the later numbers.
TEST_F(ChampionshipNetworkHandlerTest, EachCallSendsItsOperationWithItsFields) {
  Data::ChampionshipEventDataDTO created = WithRequired(Data::ChampionshipEventDataDTO{});
  created.ChampionshipEventId.Id = 9;
  created.FinishTime = 5000;
  Records::ChampionshipEventCreateResponse createReply;
  createReply.ChampionshipEventDTO = std::make_shared<Data::ChampionshipEventDataDTO>(created);
  Ok(CustomOperationCode::ChampionshipEventCreate, createReply);
  auto start = handler.StartChampionshipAsync(9);
  ASSERT_TRUE(net.Pump(start));
  ASSERT_TRUE(start.IsCompletedSuccessfully());
  EXPECT_EQ(start.Result().ChampionshipEventId.Id, 9);
  EXPECT_EQ(start.Result().FinishTime, 5000);
  EXPECT_EQ(net.SentCode(0), static_cast<int>(CustomOperationCode::ChampionshipEventCreate));
  EXPECT_EQ(net.Sent<Records::ChampionshipEventCreateRequest>(0).ChampionshipEventId.Id, 9);

  // The completion names no championship: the bodies for two ids are equal.
  for (const uint8_t id : {uint8_t{9}, uint8_t{200}}) {
    Ok<Records::ChampionshipLeaderboardAchievementCreateResponse>(CustomOperationCode::ChampionshipLeaderboardAchievementCreate);
    auto complete = handler.CompleteChampionshipAsync(id);
    ASSERT_TRUE(net.Pump(complete));
    EXPECT_TRUE(complete.IsCompletedSuccessfully());
  }
  EXPECT_EQ(net.SentCode(1), static_cast<int>(CustomOperationCode::ChampionshipLeaderboardAchievementCreate));
  // Raw bodies are compared, so an id encoded anywhere in the request would show up without having
  // to know the field.
  EXPECT_EQ(net.server.Requests()[1].Body, net.server.Requests()[2].Body);

#if ORV_DEVELOPER_TOOLS
  Ok<Records::CheatChampionshipCompleteResponse>(CustomOperationCode::CheatChampionshipComplete);
  Ok<Records::CheatChampionshipUserPointsSetResponse>(CustomOperationCode::CheatChampionshipUserPointsSet);
  auto finish = handler.CheatFinishChampionshipAsync(4);
  // Issued before the finish call has been pumped, so it queues behind it and the two arrive as
  // requests 3 and 4. The negative user id also checks that the sign survives as a map key.
  auto points = handler.CheatSetPlayerPointsAsync(4, -12, 900);
  ASSERT_TRUE(net.Pump(points));
  EXPECT_TRUE(finish.IsCompletedSuccessfully());
  EXPECT_TRUE(points.IsCompletedSuccessfully());
  EXPECT_EQ(net.SentCode(3), static_cast<int>(CustomOperationCode::CheatChampionshipComplete));
  EXPECT_EQ(net.Sent<Records::CheatChampionshipCompleteRequest>(3).ChampionshipEventId.Id, 4);
  EXPECT_EQ(net.SentCode(4), static_cast<int>(CustomOperationCode::CheatChampionshipUserPointsSet));
  const auto cheat = net.Sent<Records::CheatChampionshipUserPointsSetRequest>(4);
  EXPECT_EQ(cheat.ChampionshipEventId.Id, 4);
  // These two ASSERTs guard the lookup below, which needs the map to be present and to hold the
  // key.
  ASSERT_TRUE(cheat.UserTargetFishPoints);
  ASSERT_EQ(cheat.UserTargetFishPoints->size(), 1u);
  EXPECT_EQ(cheat.UserTargetFishPoints->at(-12), 900);
#endif
}

TEST_F(ChampionshipNetworkHandlerTest, TheClaimHandsBackTheGrantedItemsAndAnAbsentListAsNone) {
  using ::Common::Base::Types::Enums::ItemType;
  Records::ChampionshipRewardsReceiveResponse granted;
  granted.Rewards = std::vector<ItemValue>{{ItemType::Currency, 1, 250}, {ItemType::Rod, 7, 1}};
  const struct {
    std::string name;
    Records::ChampionshipRewardsReceiveResponse reply;
    std::vector<ItemValue> items;
  } cases[] = {
      {"with items", granted, *granted.Rewards},
      {"without the list", Records::ChampionshipRewardsReceiveResponse{}, {}},
  };
  size_t index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Answered directly and not through Ok, so the reply goes out just as the row built it,
    // without the WithRequired step. The second row relies on its list staying absent.
    net.Answer(CustomOperationCode::ChampionshipPointsRewardsReceive, 0, std::optional(c.reply));
    auto claim = handler.GetChampionshipRewardAsync(6);
    ASSERT_TRUE(net.Pump(claim));
    ASSERT_TRUE(claim.IsCompletedSuccessfully()) << "the server has granted the claim either way";
    EXPECT_EQ(claim.Result(), c.items);
    EXPECT_EQ(net.SentCode(index), static_cast<int>(CustomOperationCode::ChampionshipPointsRewardsReceive));
    EXPECT_EQ(net.Sent<Records::ChampionshipPointsRewardsReceiveRequest>(index).ChampionshipEventId.Id, 6);
    ++index;
  }
}

TEST_F(ChampionshipNetworkHandlerTest, AFailedReplyFailsWithItsCodeAndTheNextRequestStillGoesThrough) {
  // Calls that return a value are wrapped in a coroutine that drops it, so that one function type
  // fits all rows. Such a coroutine reaches its captures through the lambda object, so the table
  // must outlive the tasks made from it.
  const struct {
    std::string name;
    CustomOperationCode code;
    CustomErrorCode error;
    std::function<Task<void>()> call;
  } cases[] = {
      {"start", CustomOperationCode::ChampionshipEventCreate, CustomErrorCode::LastChampionshipEventIsNotFinishedYet,
       [&]() -> Task<void> { co_await handler.StartChampionshipAsync(1); }},
      {"upload", CustomOperationCode::ChampionshipBotPointsUpdate, CustomErrorCode::ChampionshipBotPointsUpdateFailed,
       [&] { return handler.UpdateChampionshipBotsAsync(1, {{1, 2}}); }},
      {"completion", CustomOperationCode::ChampionshipLeaderboardAchievementCreate,
       CustomErrorCode::ChampionshipEventHasNotBeenFinishedYet, [&] { return handler.CompleteChampionshipAsync(1); }},
      {"claim", CustomOperationCode::ChampionshipPointsRewardsReceive, CustomErrorCode::ChampionshipPointsRewardsReceiveFailed,
       [&]() -> Task<void> { co_await handler.GetChampionshipRewardAsync(1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fail(c.code, c.error);
    auto failed = c.call();
    EXPECT_EQ(FailureCode(failed), static_cast<int16_t>(c.error));
    // Registered only after the failure has been read: in the completion row both answers belong
    // to the same operation.
    Ok<Records::ChampionshipLeaderboardAchievementCreateResponse>(CustomOperationCode::ChampionshipLeaderboardAchievementCreate);
    auto next = handler.CompleteChampionshipAsync(1);
    ASSERT_TRUE(net.Pump(next));
    EXPECT_TRUE(next.IsCompletedSuccessfully());
  }
}

TEST_F(ChampionshipNetworkHandlerTest, UploadsWaitingBehindAFailedRequestAreStillSent) {
  Fail(CustomOperationCode::ChampionshipLeaderboardAchievementCreate, CustomErrorCode::ChampionshipLeaderboardAchievementCreateFailed);
  Ok<Records::ChampionshipBotPointsUpdateResponse>(CustomOperationCode::ChampionshipBotPointsUpdate);
  // Takes the gate first and is going to fail; the upload made next is already waiting when that
  // happens.
  auto complete = handler.CompleteChampionshipAsync(2);
  auto upload = handler.UpdateChampionshipBotsAsync(2, {{8, 40}});
  ASSERT_TRUE(net.Pump(upload));
  EXPECT_EQ(FailureCode(complete), static_cast<int16_t>(CustomErrorCode::ChampionshipLeaderboardAchievementCreateFailed));
  EXPECT_TRUE(upload.IsCompletedSuccessfully());
  ASSERT_EQ(SentCount(), 2u);
  EXPECT_EQ(PointsOf(net.Sent<Records::ChampionshipBotPointsUpdateRequest>(1)), (std::vector<BotScoreLookup>{{8, 40}}));
}

// The reverse of the failure case: here the upload is under way and the completion waits. Both are
// called before the first pump, and the sent codes must show them in call order.
TEST_F(ChampionshipNetworkHandlerTest, EveryRequestWaitsForTheOneUnderWay) {
  Ok<Records::ChampionshipBotPointsUpdateResponse>(CustomOperationCode::ChampionshipBotPointsUpdate);
  Ok<Records::ChampionshipLeaderboardAchievementCreateResponse>(CustomOperationCode::ChampionshipLeaderboardAchievementCreate);
  auto upload = handler.UpdateChampionshipBotsAsync(2, {{8, 40}});
  auto complete = handler.CompleteChampionshipAsync(2);
  ASSERT_TRUE(net.Pump(complete));
  EXPECT_TRUE(upload.IsCompletedSuccessfully());
  EXPECT_TRUE(complete.IsCompletedSuccessfully());
  ASSERT_EQ(SentCount(), 2u);
  EXPECT_EQ(net.SentCode(0), static_cast<int>(CustomOperationCode::ChampionshipBotPointsUpdate));
  EXPECT_EQ(net.SentCode(1), static_cast<int>(CustomOperationCode::ChampionshipLeaderboardAchievementCreate));
}

}  // namespace
}  // namespace game::features::championship

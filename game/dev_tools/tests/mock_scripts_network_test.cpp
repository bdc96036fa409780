// The mock transport in front of the game's real request stack (network
// facade, request runner, engine transport) over a loopback HTTP server:
// what the client makes of a fabricated error frame, and how its resends
// meet a script.
#include <chrono>
#include <thread>

#include "game/dev_tools/mocks/mock_action_invokers.h"
#include "game/dev_tools/mocks/sample_mock_installers.h"
#include "game/dev_tools/tests/mock_rig.h"
#include "game/networking/testing/game_network.h"
#include "platform/engine/time.h"
#include "shared_model/protocol/operations/timed_event_operations.h"
#include "shared_model/protocol/request_and_response/account_records.h"
#include "shared_model/protocol/request_and_response/timed_event_records.h"
#include "tools/local_server/frames.h"

namespace game::dev_tools::testing {
namespace {

namespace CO = ::Common::Protocol::CustomOperations;
namespace RAR = ::Common::Protocol::RequestAndResponse;
using Code = ::Common::Protocol::CustomOperationCode;
using networking::testing::LoopbackGameNetwork;

TEST(MockErrorFrame, IsTheLocalServersFailureFrameByteForByte) {
  const auto serializer = std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>();
  const LocalServer::Frames server(serializer);
  const CO::Operations operations;
  AddErrorToResponseInvoker invoker(serializer);
  const struct {
    const HttpOperation* operation;
    CustomErrorCode code;
    const char* message;
  } cases[] = {{operations.AuthenticateOp.get(), CustomErrorCode::AuthenticateFailed, "Mock error"},
               {operations.DailyChallengePointsUpdateOp.get(), CustomErrorCode::ConnectionLost, "mock"},
               {operations.DailyChallengeGetOp.get(), CustomErrorCode::DailyChallengeNotFound, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    MockRequestInvokeData data{true, c.operation, {{9}, "u", {}}, std::nullopt, {}};
    const auto task = invoker.Invoke(data, RequestMockScriptData(), AddErrorToResponse(c.code, c.message));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    const MockRequestInvokeData answered = task.Result();
    EXPECT_FALSE(answered.BreakInvocation);
    ASSERT_TRUE(answered.Response);
    const std::string expected = server.Failure(c.operation->Code(), static_cast<int16_t>(c.code), std::string(c.message));
    EXPECT_EQ(std::string(answered.Response->DataBytes.begin(), answered.Response->DataBytes.end()), expected);
    EXPECT_EQ(answered.Response->StatusCode, 200);
    EXPECT_EQ(answered.Request.Url, "u");
  }
}

// The mock container's transport put in front of the loopback network's own.
class MockedLoopbackTest : public MockTransportTest {
 protected:
  void Connect() {
    Build();
    net.emplace(nullptr, [mock = transport](const auto& context) { return mock->Decorate(context.BaseTransportLayer); });
  }
  template <class T>
  T Await(platform::async::Task<T> task) {
    // Game time runs a hundred times faster than the clock of the requests'
    // time-outs: the scripts' delays pass in a few hundred frames, while an
    // exchange on the wire takes thousands of frames to run out of time.
    platform::engine::Time::SetTimeScale(100);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
      net->engine.Step(1, 0.0005f);
      std::this_thread::yield();
    }
    platform::engine::Time::SetTimeScale(1);
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  auto SignInThroughTheClient() {
    return Await(net->network->SendRequestAsync(
        [](const CO::Operations& o) { return o.AuthenticateOp; },
        RAR::AuthenticateRequest(::Common::Base::Types::Enums::LoginProvider::Guest, kDevice, kDevice, kDevice, std::string("1.0.0.0"))));
  }
  auto UpdatePoints() {
    RAR::DailyChallengePointsUpdateRequest request;
    request.BotScores.emplace();
    return Await(net->network->SendRequestAsync([](const CO::Operations& o) { return o.DailyChallengePointsUpdateOp; }, request));
  }

  static constexpr const char* kDevice = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
  std::optional<LoopbackGameNetwork> net;
};

TEST_F(MockedLoopbackTest, TheClientTakesAFabricatedErrorFrameAsTheServersOwnFailure) {
  const auto script = For<RAR::AuthenticateRequest>();
  // The first sign-in reaches the server; the second gets the same failure from the mock.
  Builder::ReturnCustomError(script, CustomErrorCode::AuthenticateFailed, "Scripted result",
                             [](const RequestMockScriptData& s) { return s.RequestsProcessed == 2; });
  Builder::RepeatAlways(script);
  Connect();
  net->AnswerCode(Code::Authenticate, static_cast<int16_t>(CustomErrorCode::AuthenticateFailed), "Scripted result");
  const auto real = SignInThroughTheClient();
  const auto mocked = SignInThroughTheClient();
  EXPECT_EQ(net->server.Count(), 1);
  ASSERT_FALSE(real.Success());
  ASSERT_FALSE(mocked.Success());
  EXPECT_EQ(mocked.Error()->ErrorCode, real.Error()->ErrorCode);
  EXPECT_EQ(mocked.Error()->ErrorCode, CustomErrorCode::AuthenticateFailed);
  EXPECT_EQ(mocked.Error()->DebugMessage, real.Error()->DebugMessage);
  ASSERT_EQ(net->handler->Asked.size(), 2u);
  EXPECT_EQ(net->handler->Asked[1], net->handler->Asked[0]);
}

TEST_F(MockedLoopbackTest, EachResendOfAFailedUpdateIsAFurtherRequestOfTheScript) {
  container->Install<DailyChallengePointsUpdateMockInstaller>();
  Connect();
  const auto script = container->ResolveAll<RequestMockScriptData>().at(0);
  for (int answer = 0; answer < 3; ++answer)
    net->Answer(Code::DailyChallengePointsUpdate, 0,
                std::optional(networking::testing::Blank<RAR::DailyChallengePointsUpdateResponse>()));
  EXPECT_TRUE(UpdatePoints().Success());
  EXPECT_TRUE(UpdatePoints().Success());
  EXPECT_TRUE(net->handler->Asked.empty());
  // The third update fails three times with a lost connection; the handler
  // resends each time, and the sixth request of the script goes through.
  const auto third = UpdatePoints();
  EXPECT_TRUE(third.Success());
  EXPECT_EQ(script->RequestsProcessed, 6);
  EXPECT_EQ(net->server.Count(), 3);
  EXPECT_EQ(net->handler->Asked,
            std::vector<std::string>(3, "DailyChallengePointsUpdate " + std::to_string(static_cast<int>(CustomErrorCode::ConnectionLost))));
}

}  // namespace
}  // namespace game::dev_tools::testing

// Writing scripts with the builder, binding them for request types, and the
// process-wide factory of the mock transport.
#include "game/dev_tools/tests/mock_rig.h"
#include "shared_model/protocol/operations/timed_event_operations.h"
#include "shared_model/protocol/request_and_response/account_records.h"

namespace game::dev_tools::testing {
namespace {

namespace RAR = ::Common::Protocol::RequestAndResponse;

class MockBuilderTest : public MockTransportTest {};

TEST_F(MockBuilderTest, EachFunctionAppendsItsStepInTheOrderWritten) {
  const auto script = ForAll();
  int calls = 0;
  const MockActionConditionFunc never = [&calls](const RequestMockScriptData&) { return ++calls, false; };
  const auto modifier = [](const MockRequestInvokeData& data, const RequestMockScriptData&) { return data; };
  const std::type_info* expected[] = {&typeid(Delay),
                                      &typeid(AddErrorToResponse),
                                      &typeid(AddExceptionToResponse),
                                      &typeid(AddResponseFromServer),
                                      &typeid(ModifyResponse),
                                      &typeid(RemoveDelay),
                                      &typeid(RemoveError),
                                      &typeid(RemoveException),
                                      &typeid(RemoveResponseFromServer),
                                      &typeid(RemoveModifyResponse),
                                      &typeid(RemoveAllSimulations),
                                      &typeid(WaitUntil),
                                      &typeid(WaitUntil)};
  const RequestMockScriptData* chained[] = {
      Builder::AddDelay(script, 250).get(),
      Builder::ReturnCustomError(script, CustomErrorCode::AuthenticateFailed, "m").get(),
      Builder::AddExceptionOnRequest(script, std::make_exception_ptr(platform::IOException())).get(),
      Builder::SendRequestToServerAndUseResponse(script).get(),
      Builder::ModifyResponse(script, modifier).get(),
      Builder::RemoveDelay(script).get(),
      Builder::RemoveCustomError(script).get(),
      Builder::RemoveException(script).get(),
      Builder::RemoveRequestToServerAndUseResponse(script).get(),
      Builder::RemoveModifyResponse(script).get(),
      Builder::RemoveAllSimulations(script).get(),
      Builder::RepeatScriptUntil(script, never).get(),
      Builder::RepeatAlways(script).get(),
  };
  ASSERT_EQ(script->Actions.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const IMockActionData& step = *script->Actions[i];
    EXPECT_EQ(typeid(step), *expected[i]);
    EXPECT_EQ(chained[i], script.get());
  }
  // Without a condition a step always holds; with one it asks it.
  for (size_t i = 0; i + 2 < std::size(expected); ++i) EXPECT_TRUE(script->Actions[i]->CheckCondition(*script));
  EXPECT_FALSE(script->Actions[11]->CheckCondition(*script));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(script->Actions[12]->CheckCondition(*script));
  EXPECT_EQ(dynamic_cast<const Delay&>(*script->Actions[0]).DelayMs, 250);
  const auto& error = dynamic_cast<const AddErrorToResponse&>(*script->Actions[1]);
  EXPECT_EQ(error.Code, CustomErrorCode::AuthenticateFailed);
  EXPECT_EQ(error.Message, "m");
  EXPECT_THROW(Builder::AddExceptionOnRequest(script, nullptr), platform::ArgumentNullException);
}

TEST_F(MockBuilderTest, ADelayAndItsRemovalActOnNoRequest) {
  const auto script = ForAll();
  Builder::AddDelay(script, 10000);
  Builder::RemoveDelay(script);
  Build();
  // Both steps are processed before any effect runs.
  EXPECT_TRUE(IsServerAnswer(SignIn(), 0));
  EXPECT_TRUE(IsServerAnswer(SignIn(), 1));
  EXPECT_TRUE(script->Invokers.empty());
}

TEST_F(MockBuilderTest, ScriptsApplyToTheirRequestTypesOrToAllWithNoType) {
  const auto emptyList = ScriptBinding::BindMockScriptForRequests(*container, {});
  const auto all = ForAll();
  const auto signIns = For<RAR::AuthenticateRequest>();
  const auto both = ScriptBinding::BindMockScriptForRequests(*container, {typeid(RAR::AuthenticateRequest), typeid(RAR::SyncStorageRequest)});
  // A wait point on the shared script: it counts one request whichever type it came as.
  Builder::RepeatScriptUntil(both, FewerThan(2));
  Builder::ReturnCustomError(both, CustomErrorCode::ConnectionLost, "third");
  Build();
  EXPECT_TRUE(IsServerAnswer(SignIn(), 0));
  EXPECT_TRUE(IsServerAnswer(Send(*operations->SyncStorageOp), 1));
  EXPECT_TRUE(IsServerAnswer(Send(*operations->DailyChallengeGetOp), 2));
  const auto third = Send(*operations->SyncStorageOp);
  ASSERT_TRUE(third.IsCompletedSuccessfully());
  EXPECT_TRUE(FrameOf(third.Result()));
  EXPECT_EQ(emptyList->RequestsProcessed, 4);
  EXPECT_EQ(all->RequestsProcessed, 4);
  EXPECT_EQ(signIns->RequestsProcessed, 1);
  EXPECT_EQ(both->RequestsProcessed, 3);
}

class MockFactoryTest : public MockTransportTest {
 protected:
  MockFactoryTest() { MockScriptRunnerSingletonFactory::Reset(); }
  ~MockFactoryTest() override { MockScriptRunnerSingletonFactory::Reset(); }
};

TEST_F(MockFactoryTest, EveryFactoryOfTheProcessGivesTheFirstOnesTransport) {
  EXPECT_FALSE(MockScriptRunnerSingletonFactory::Container());
  const auto first = std::make_shared<platform::async::CancellationTokenSource>();
  const auto second = std::make_shared<platform::async::CancellationTokenSource>();
  MockScriptRunnerSingletonFactory one(first);
  const auto container = MockScriptRunnerSingletonFactory::Container();
  ASSERT_TRUE(container);
  MockScriptRunnerSingletonFactory two(second);
  EXPECT_EQ(one.Create(), two.Create());
  EXPECT_EQ(MockScriptRunnerSingletonFactory::Container(), container);
  EXPECT_EQ(container->Resolve<platform::async::CancellationTokenSource>(), first);

  // It holds no script: requests pass unchanged.
  transport = two.Create();
  transport->Decorate(server);
  platform::async::CancellationTokenSource caller;
  EXPECT_TRUE(IsServerAnswer(SignIn(caller.Token()), 0));
  EXPECT_TRUE(server->sent[0].Token == caller.Token());

  MockScriptRunnerSingletonFactory::Reset();
  MockScriptRunnerSingletonFactory three(second);
  EXPECT_NE(three.Create(), transport) << "a new one after the reset";
  EXPECT_EQ(MockScriptRunnerSingletonFactory::Container()->Resolve<platform::async::CancellationTokenSource>(), second);
}

}  // namespace
}  // namespace game::dev_tools::testing

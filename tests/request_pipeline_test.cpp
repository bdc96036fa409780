// The request pipeline of the game against the local server: the provider's
// chain over the send-error handler and its popups, with the server's
// scripted answers and the count of what it received.
#include "game/networking/custom_request_result_handler_provider.h"
#include "shared_model/protocol/operations/account_operations.h"
#include "tests/end_to_end_fixture.h"
#include "tests/popup_stack.h"

namespace EndToEnd {
namespace {

using Code = LocalServerTesting::ServerTestApi::Code;
using Strings = std::vector<std::string>;

class RequestPipelineTest : public EndToEndTest {
 protected:
  // Signed in, with the game's send-error handler below the facade.
  std::shared_ptr<CustomNetwork> SignedIn() {
    StartServer();
    auto network = Network();
    EXPECT_TRUE(SignIn(*network).Success());
    network->RequestErrorHandler = popups_.Handler();
    provider_ = std::make_shared<game::networking::CustomRequestResultHandlerProvider>(
        network, popups_.Popups(), std::make_shared<game::networking::testing::LoggingGameSession>(popups_.Log()));
    return network;
  }

  // Start-up through the provider's chain that takes no failure code; the
  // view presses every generic popup's button as it comes. The store version
  // of the reply, or "error <text>".
  std::string StartupThroughPipeline() {
    auto handler = provider_->DataRequestHandler<RAR::StartupRequest, RAR::StartupResponse, int32_t>(
        [](const CO::Operations& o) { return o.StartupOp; }, [](const RAR::StartupResponse& r) { return r.Version; }, {});
    RAR::StartupRequest request;
    request.Version = 3;
    auto task = handler->HandleResultAsync(request);
    EXPECT_TRUE(TestNet::PumpFrames(engine_, [&] {
      popups_.View().Press();
      return task.IsCompleted();
    }));
    if (!task.IsCompleted()) return "pending";
    if (task.IsFaulted()) return "error " + platform::ExceptionToString(task.Exception());
    return std::to_string(task.Result());
  }

  PopupStack popups_{engine_};
  std::shared_ptr<game::networking::CustomRequestResultHandlerProvider> provider_;
};

TEST_F(RequestPipelineTest, ALostConnectionTwiceIsResentAfterEachRetryPress) {
  SignedIn();
  Api().FailWith(Code::Startup, CustomErrorCode::ConnectionLost, 2);
  EXPECT_EQ(StartupThroughPipeline(), "3");
  const std::string popup = "popup Error Startup | Bad Connection, please fix your network and try again | Retry";
  EXPECT_EQ(*popups_.Log(), (Strings{popup, "press Retry", popup, "press Retry"}));
  EXPECT_EQ(Api().ReceivedCount(Code::Startup), 3);
  EXPECT_EQ(Api().Received(), (std::vector<Code>{Code::Authenticate, Code::Startup, Code::Startup, Code::Startup}));
}

TEST_F(RequestPipelineTest, MaintenanceTwiceIsResentAtOnceUntilTheServerIsBack) {
  SignedIn();
  Api().FailWith(Code::Startup, CustomErrorCode::Maintenance, 2);
  EXPECT_EQ(StartupThroughPipeline(), "3");
  EXPECT_EQ(Api().ReceivedCount(Code::Startup), 3);
  // No button to press: the popup stays until the view closes it.
  EXPECT_NE(popups_.View().Maintenance(), nullptr);
  EXPECT_EQ(std::count(popups_.Log()->begin(), popups_.Log()->end(), "press Retry"), 0);
  EXPECT_EQ(popups_.Popups()->ShownPopupKind().Value(), game::networking::NetworkingErrorHandlingService::ErrorPopupKind::None);
}

}  // namespace
}  // namespace EndToEnd

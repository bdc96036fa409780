#pragma once
// The rig of the mock script tests: a mock container with the builder's
// bindings, the transport behind the mock (which records each send and
// answers at once or when released), the game's operations, and game time
// moved by hand on the frame clock.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/dev_tools/mocks/request_mock_builder.h"
#include "libs/protocol_client/request_and_response.h"
#include "platform/async/task.h"
#include "platform/engine/frame_driver.h"
#include "shared_model/protocol/operations/account_operations.h"
#include "shared_model/protocol/operations/authenticate_operation.h"
#include "shared_model/protocol/operations/operations.h"

namespace game::dev_tools::testing {

namespace RR = Orvendal::Protocol::Http::Client::RequestRunner;
using HttpOperation = Orvendal::Protocol::Http::Operations::IBaseHttpOperation<>;
using ResponseData = RR::Models::ResponseData;
using ErrorFrame = Orvendal::Protocol::Http::RequestAndResponse::CustomHttpOperationResponse;
using ::Common::Protocol::CustomErrorCode;
using Builder = RequestMockBuilderStatic;
using ScriptBinding = RequestMockBuilderContainerExtensions;
using Script = std::shared_ptr<RequestMockScriptData>;

class RecordingTransport final : public RR::Transport::IHttpTransportLayer {
 public:
  struct Sent {
    uint8_t Code;
    platform::async::CancellationToken Token;
    bool TokenCanceled;
    bool OnMainThread;
    std::string Url;
  };

  platform::async::Task<ResponseData> Send(const HttpOperation& operation, const Orvendal::Protocol::Http::Operations::RequestData& request,
                                           platform::async::CancellationToken cancellationToken = {}) override;
  // Answers the oldest held send.
  void ReleaseHeld();
  // The body of the answer to the `index`th send (from 0).
  static std::vector<uint8_t> AnswerBody(size_t index);

  // Sends wait for ReleaseHeld instead of being answered at once.
  bool Hold = false;
  std::vector<Sent> sent;

 private:
  std::deque<std::pair<size_t, platform::async::TaskCompletionSource<ResponseData>>> held_;
};

class MockTransportTest : public ::testing::Test {
 protected:
  MockTransportTest();
  ~MockTransportTest() override;

  // Installs the builder's bindings after the scripts bound so far, builds
  // the transport and wraps `server` with it.
  std::shared_ptr<MockScriptTransport> Build();
  Script ForAll() { return ScriptBinding::BindMockScriptForAllRequests(*container); }
  template <class TRequest>
  Script For() {
    return ScriptBinding::BindMockScriptForRequest<TRequest>(*container);
  }

  // One request of `operation` through the mock; the rig keeps the request
  // alive as long as itself.
  platform::async::Task<ResponseData> Send(const HttpOperation& operation, platform::async::CancellationToken token = {});
  platform::async::Task<ResponseData> SignIn(platform::async::CancellationToken token = {}) { return Send(*operations->AuthenticateOp, token); }
  // Game time on in frames of a hundredth of a second.
  void Wait(double seconds);

  // The error frame an answer carries; nullopt for a server answer.
  static std::optional<ErrorFrame> FrameOf(const ResponseData& response);
  // Whether `task` succeeded with the server's answer to the `index`th send.
  static bool IsServerAnswer(const platform::async::Task<ResponseData>& task, size_t index);

  platform::engine::FrameDriver engine;
  std::shared_ptr<platform::async::CancellationTokenSource> containerSource = std::make_shared<platform::async::CancellationTokenSource>();
  std::shared_ptr<platform::di::DiContainer> container = std::make_shared<platform::di::DiContainer>("mock");
  std::shared_ptr<RecordingTransport> server = std::make_shared<RecordingTransport>();
  std::shared_ptr<::Common::Protocol::CustomOperations::Operations> operations =
      std::make_shared<::Common::Protocol::CustomOperations::Operations>();
  std::shared_ptr<MockScriptTransport> transport;

 private:
  std::deque<Orvendal::Protocol::Http::Operations::RequestData> requests_;
};

// A script's condition: fewer than `count` requests processed.
MockActionConditionFunc FewerThan(int32_t count);

}  // namespace game::dev_tools::testing

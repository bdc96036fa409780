#include "game/dev_tools/tests/mock_rig.h"

#include "libs/protocol_client/protocol_serializer.h"
#include "platform/async/main_thread.h"
#include "platform/system/exceptions.h"

namespace game::dev_tools::testing {

platform::async::Task<ResponseData> RecordingTransport::Send(const HttpOperation& operation,
                                                             const Orvendal::Protocol::Http::Operations::RequestData& request,
                                                             platform::async::CancellationToken cancellationToken) {
  const size_t index = sent.size();
  sent.push_back({operation.Code(), cancellationToken, cancellationToken.IsCancellationRequested(), platform::async::IsMainThread(),
                  request.Url});
  // As a real transport: a cancelled token ends the exchange cancelled.
  if (cancellationToken.IsCancellationRequested())
    return platform::async::Task<ResponseData>::FromCanceled(std::make_exception_ptr(platform::TaskCanceledException()));
  if (!Hold) return platform::async::Task<ResponseData>::FromResult(ResponseData(AnswerBody(index), {}, 200));
  platform::async::TaskCompletionSource<ResponseData> answer;
  held_.emplace_back(index, answer);
  return answer.Task();
}

void RecordingTransport::ReleaseHeld() {
  ASSERT_FALSE(held_.empty()) << "no send is held";
  auto [index, answer] = held_.front();
  held_.pop_front();
  answer.SetResult(ResponseData(AnswerBody(index), {}, 200));
}

std::vector<uint8_t> RecordingTransport::AnswerBody(size_t index) {
  const std::string text = "server " + std::to_string(index);
  return {text.begin(), text.end()};
}

MockTransportTest::MockTransportTest() {
  container->Bind<platform::async::CancellationTokenSource>().FromInstance(containerSource);
}

MockTransportTest::~MockTransportTest() {
  // Ends what a failed case left waiting.
  if (!containerSource->IsCancellationRequested()) containerSource->Cancel();
  engine.Step(2, 0.0f);
}

std::shared_ptr<MockScriptTransport> MockTransportTest::Build() {
  container->Install<RequestMockBuilderInstaller>();
  transport = container->Resolve<MockScriptTransport>();
  EXPECT_EQ(transport->Decorate(server).get(), transport.get());
  return transport;
}

platform::async::Task<ResponseData> MockTransportTest::Send(const HttpOperation& operation, platform::async::CancellationToken token) {
  requests_.emplace_back(std::vector<uint8_t>{1, 2, 3}, "https://game.test/" + std::to_string(requests_.size()),
                         Orvendal::Protocol::Http::Operations::HeaderMap{});
  return transport->Send(operation, requests_.back(), token);
}

void MockTransportTest::Wait(double seconds) {
  const int frames = static_cast<int>(seconds * 100 + 0.5);
  engine.Step(frames, 0.01f);
}

std::optional<ErrorFrame> MockTransportTest::FrameOf(const ResponseData& response) {
  const Orvendal::Protocol::BinaryProtocolSerializer serializer;
  auto frame = serializer.Deserialize<ErrorFrame>(response.DataBytes);
  if (!frame || frame->ReturnCode == 0) return std::nullopt;
  return frame;
}

bool MockTransportTest::IsServerAnswer(const platform::async::Task<ResponseData>& task, size_t index) {
  return task.IsCompletedSuccessfully() && task.Result().DataBytes == RecordingTransport::AnswerBody(index);
}

MockActionConditionFunc FewerThan(int32_t count) {
  return [count](const RequestMockScriptData& script) { return script.RequestsProcessed < count; };
}

}  // namespace game::dev_tools::testing

/*
 * Carries out the steps of a mock request script. Each invoker takes the request's data and one
 * step, and hands back the data that results, so an answer put in by one step is what a later step
 * receives if the caller passes it on. Two invokers build a fresh answer and drop any earlier
 * response: one from an error code, the other by sending the request through the real transport.
 * The others wait, fail the task, or let the step's own function rewrite the data.
 */
#include "game/dev_tools/mocks/mock_action_invokers.h"

#include "game/dev_tools/mocks/mock_script_transport.h"
#include "libs/protocol_client/network_action.h"
#include "libs/protocol_client/request_and_response.h"
#include "platform/async/frame_awaitables.h"
#include "platform/di/di_container.h"
#include "platform/system/exceptions.h"

namespace game::dev_tools {

namespace detail {

void ThrowWrongStep(const IMockActionData& step, const std::type_info& expected) {
  using Orvendal::Protocol::BaseNetwork::SimpleClassName;
  // typeid on the reference gives the step's runtime type, so the message names the concrete step
  // received, not IMockActionData.
  throw platform::InvalidCastException("Unable to cast object of type '" + SimpleClassName(typeid(step)) + "' to type '" +
                                       SimpleClassName(expected) + "'.");
}

}  // namespace detail

platform::async::Task<MockRequestInvokeData> DelayInvoker::Invoke(MockRequestInvokeData data, const RequestMockScriptData&,
                                                                  const IMockActionData& step) {
  const Delay& delay = StepOf(step);
  // The wait is given _globalToken's token, not data.Token; the data itself passes through
  // unchanged.
  co_await platform::async::Delay(delay.DelayMs, false, platform::async::FramePhase::Update, _globalToken->Token());
  co_return data;
}

platform::async::Task<MockRequestInvokeData> AddErrorToResponseInvoker::Invoke(MockRequestInvokeData data,
                                                                               const RequestMockScriptData&,
                                                                               const IMockActionData& step) {
  const AddErrorToResponse& error = StepOf(step);
  Orvendal::Protocol::Http::RequestAndResponse::CustomHttpOperationResponse frame;
  frame.OperationCode = data.Operation->Code();
  // Narrowed to 16 bits: only codes from -32768 to 32767 keep their value, and 70000 would become
  // 4464.
  frame.ReturnCode = static_cast<int16_t>(error.Code);
  frame.DebugMessage = error.Message;
  // The error travels inside the serialized frame; the 200 beside it is the same for every error
  // code.
  MockRequestInvokeData answered{false, data.Operation, std::move(data.Request),
                                 MockRequestInvokeData::ResponseData(_serializer->Serialize(frame), {}, 200), data.Token};
  co_return answered;
}

platform::async::Task<MockRequestInvokeData> AddExceptionToResponseInvoker::Invoke(MockRequestInvokeData data,
                                                                                   const RequestMockScriptData&,
                                                                                   const IMockActionData& step) {
  const AddExceptionToResponse& exception = StepOf(step);
  if (!exception.Exception) throw platform::NullReferenceException();
  std::rethrow_exception(exception.Exception);
  // Never reached, but it makes this function a coroutine, so the exception goes to the task's
  // promise instead of escaping from the call.
  co_return data;
}

AddResponseFromServerInvoker::AddResponseFromServerInvoker(platform::di::DiContainer& container)
    : _container(container.weak_from_this()) {}

// Resolved on first use and held weakly, so this invoker keeps neither transport nor container
// alive. A cached transport that still lives is returned without consulting the container; an
// expired one is resolved again.
std::shared_ptr<MockScriptTransport> AddResponseFromServerInvoker::Transport() {
  if (auto transport = _transport.lock()) return transport;
  const auto container = _container.lock();
  if (!container) throw platform::ObjectDisposedException("DiContainer", "The mock container is gone.");
  auto transport = container->Resolve<MockScriptTransport>();
  _transport = transport;
  return transport;
}

platform::async::Task<MockRequestInvokeData> AddResponseFromServerInvoker::Invoke(MockRequestInvokeData data,
                                                                                  const RequestMockScriptData&,
                                                                                  const IMockActionData& step) {
  StepOf(step);
  const auto transport = Transport();
  // Sending through the wrapped transport bypasses the mock's own Send.
  const auto decoratee = transport->Decoratee();
  if (!decoratee) throw platform::InvalidOperationException("The mock transport wraps no transport.");
  auto response = co_await decoratee->Send(*data.Operation, data.Request, data.Token);
  // The request is moved only now, after the awaited Send has finished with it.
  MockRequestInvokeData answered{false, data.Operation, std::move(data.Request), std::move(response), data.Token};
  co_return answered;
}

platform::async::Task<MockRequestInvokeData> ModifyResponseInvoker::Invoke(MockRequestInvokeData data,
                                                                           const RequestMockScriptData& script,
                                                                           const IMockActionData& step) {
  const ModifyResponse& modify = StepOf(step);
  if (!modify.ResponseModifier) throw platform::NullReferenceException();
  // The modifier's return value replaces the data entirely, so it must carry over whatever should
  // survive.
  co_return modify.ResponseModifier(data, script);
}

}  // namespace game::dev_tools

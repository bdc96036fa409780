#pragma once
// The effects of the mock scripts, one invoker per effect step kind; one
// instance of each per mock container.
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "game/dev_tools/mocks/request_mock_script_data.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "platform/async/cancellation.h"
#include "platform/di/dependencies.h"

namespace platform::di {
class DiContainer;
}

namespace game::dev_tools {

class MockScriptTransport;

namespace detail {
// InvalidCastException naming the step's type and the expected one.
[[noreturn]] void ThrowWrongStep(const IMockActionData& step, const std::type_info& expected);
}  // namespace detail

// An invoker of one step type; it takes only a step of exactly that type.
template <class TStep>
class MockActionInvoker : public IMockActionInvoker {
 public:
  using Interfaces = platform::di::Contracts<IMockActionInvoker>;
  std::type_index ActionType() const final { return typeid(TStep); }

 protected:
  static const TStep& StepOf(const IMockActionData& step) {
    if (typeid(step) != typeid(TStep)) detail::ThrowWrongStep(step, typeid(TStep));
    return static_cast<const TStep&>(step);
  }
};

// Holds the request on game time. Only the mock container's cancellation
// source ends the wait early, never the request's own token.
class DelayInvoker final : public MockActionInvoker<Delay> {
 public:
  using Dependencies = platform::di::Deps<platform::async::CancellationTokenSource>;
  explicit DelayInvoker(std::shared_ptr<platform::async::CancellationTokenSource> globalToken) : _globalToken(std::move(globalToken)) {}
  platform::async::Task<MockRequestInvokeData> Invoke(MockRequestInvokeData data, const RequestMockScriptData& script,
                                                     const IMockActionData& step) override;

 private:
  const std::shared_ptr<platform::async::CancellationTokenSource> _globalToken;
};

// Answers with the error frame the server sends for a failed operation.
class AddErrorToResponseInvoker final : public MockActionInvoker<AddErrorToResponse> {
 public:
  using IProtocolSerializer = Orvendal::Protocol::Types::Interfaces::IProtocolSerializer;
  using Dependencies = platform::di::Deps<IProtocolSerializer>;
  explicit AddErrorToResponseInvoker(std::shared_ptr<IProtocolSerializer> serializer) : _serializer(std::move(serializer)) {}
  platform::async::Task<MockRequestInvokeData> Invoke(MockRequestInvokeData data, const RequestMockScriptData& script,
                                                     const IMockActionData& step) override;

 private:
  const std::shared_ptr<IProtocolSerializer> _serializer;
};

class AddExceptionToResponseInvoker final : public MockActionInvoker<AddExceptionToResponse> {
 public:
  platform::async::Task<MockRequestInvokeData> Invoke(MockRequestInvokeData data, const RequestMockScriptData& script,
                                                     const IMockActionData& step) override;
};

// Sends through the wrapped transport of its container's mock transport,
// with the merged token, and keeps the answer.
class AddResponseFromServerInvoker final : public MockActionInvoker<AddResponseFromServer> {
 public:
  using Dependencies = platform::di::Deps<platform::di::DiContainer>;
  explicit AddResponseFromServerInvoker(platform::di::DiContainer& container);
  platform::async::Task<MockRequestInvokeData> Invoke(MockRequestInvokeData data, const RequestMockScriptData& script,
                                                     const IMockActionData& step) override;

 private:
  // The transport is resolved on first use: it is built from the setups
  // that hold this invoker.
  std::shared_ptr<MockScriptTransport> Transport();

  const std::weak_ptr<platform::di::DiContainer> _container;
  std::weak_ptr<MockScriptTransport> _transport;
};

class ModifyResponseInvoker final : public MockActionInvoker<ModifyResponse> {
 public:
  platform::async::Task<MockRequestInvokeData> Invoke(MockRequestInvokeData data, const RequestMockScriptData& script,
                                                     const IMockActionData& step) override;
};

}  // namespace game::dev_tools

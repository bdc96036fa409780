#pragma once
// How mock scripts are written and how the mock transport is made. Scripts
// are written inside container installers:
//
//   auto script = RequestMockBuilderContainerExtensions::BindMockScriptForAllRequests(Container());
//   RequestMockBuilderStatic::AddDelay(script, 5000);
//   RequestMockBuilderStatic::SendRequestToServerAndUseResponse(script);
//
// Each builder function appends one step and returns the script, so the
// calls act in the order they are written. A script takes effect only when
// it is bound in the container that builds the mock transport, before the
// transport is resolved.
#include <exception>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/dev_tools/mocks/mock_script_transport.h"
#include "game/dev_tools/mocks/request_mock_script_data.h"
#include "platform/async/cancellation.h"
#include "platform/di/di_container.h"
#include "platform/di/factory.h"

namespace game::dev_tools {

class RequestMockBuilderStatic {
 public:
  using Script = std::shared_ptr<RequestMockScriptData>;

  // Appends any step. An empty condition is the always-true one everywhere.
  static const Script& AddAction(const Script& script, std::shared_ptr<const IMockActionData> step);
  static bool AlwaysTrue(const RequestMockScriptData& script);

  static const Script& AddDelay(const Script& script, int32_t delayMs, MockActionConditionFunc condition = {});
  static const Script& ReturnCustomError(const Script& script, ::Common::Protocol::CustomErrorCode code, std::string message,
                                         MockActionConditionFunc condition = {});
  // ArgumentNullException for no error.
  static const Script& AddExceptionOnRequest(const Script& script, std::exception_ptr exception,
                                             MockActionConditionFunc condition = {});
  static const Script& SendRequestToServerAndUseResponse(const Script& script, MockActionConditionFunc condition = {});
  static const Script& ModifyResponse(const Script& script, ModifyResponseFunc modifier, MockActionConditionFunc condition = {});
  static const Script& RemoveDelay(const Script& script, MockActionConditionFunc condition = {});
  static const Script& RemoveCustomError(const Script& script, MockActionConditionFunc condition = {});
  static const Script& RemoveException(const Script& script, MockActionConditionFunc condition = {});
  static const Script& RemoveRequestToServerAndUseResponse(const Script& script, MockActionConditionFunc condition = {});
  static const Script& RemoveModifyResponse(const Script& script, MockActionConditionFunc condition = {});
  static const Script& RemoveAllSimulations(const Script& script, MockActionConditionFunc condition = {});
  // A wait point that holds while `condition` does.
  static const Script& RepeatScriptUntil(const Script& script, MockActionConditionFunc condition);
  // A wait point that always holds: nothing after it is ever processed.
  static const Script& RepeatAlways(const Script& script);
};

class RequestMockBuilderContainerExtensions {
 public:
  using Script = std::shared_ptr<RequestMockScriptData>;

  // A new script for the one request record type T, bound in `container`.
  template <class T>
  static Script BindMockScriptForRequest(platform::di::DiContainer& container) {
    return BindMockScriptForRequests(container, {std::type_index(typeid(T))});
  }
  // An empty list makes a script for every request.
  static Script BindMockScriptForRequests(platform::di::DiContainer& container, std::vector<std::type_index> requestTypes);
  static Script BindMockScriptForAllRequests(platform::di::DiContainer& container);
};

// The mock transport with its serializer, setups and invokers. Needs the
// container's cancellation source bound (CancellationTokenSource).
class RequestMockBuilderInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// What the process-wide mock container installs: the builder's bindings and
// no script.
class NetworkingMockSystemInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

class NetworkingMockSandboxInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

class TestInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};

// The one mock transport of the process. The first construction makes a
// container of its own with `mainToken` as its cancellation source,
// installs NetworkingMockSystemInstaller and keeps the transport and the
// container for the rest of the process; later constructions, whatever
// their source, reuse them. Main thread only.
class MockScriptRunnerSingletonFactory final : public platform::di::IFactory<MockScriptTransport> {
 public:
  using Dependencies = platform::di::Deps<platform::async::CancellationTokenSource>;
  explicit MockScriptRunnerSingletonFactory(std::shared_ptr<platform::async::CancellationTokenSource> mainToken);

  std::shared_ptr<MockScriptTransport> Create() override;

  // The kept container; null before the first construction.
  static std::shared_ptr<platform::di::DiContainer> Container();
  // Forgets the kept transport and container, for tests.
  static void Reset();
};

}  // namespace game::dev_tools

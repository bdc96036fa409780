#include "game/dev_tools/mocks/request_mock_builder.h"

#include "game/dev_tools/mocks/mock_action_invokers.h"
#include "game/dev_tools/mocks/mock_invoker_setups.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "platform/system/exceptions.h"

namespace game::dev_tools {

namespace {

template <class TStep, class... A>
const RequestMockBuilderStatic::Script& AppendMockStep(const RequestMockBuilderStatic::Script& script, A&&... args) {
  return RequestMockBuilderStatic::AddAction(script, std::make_shared<const TStep>(std::forward<A>(args)...));
}

// The process-wide mock transport and the container that made it.
struct MockRunnerSlot {
  std::shared_ptr<MockScriptTransport> transport;
  std::shared_ptr<platform::di::DiContainer> container;
};

MockRunnerSlot& RunnerSlot() {
  static MockRunnerSlot slot;
  return slot;
}

}  // namespace

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::AddAction(const Script& script,
                                                                           std::shared_ptr<const IMockActionData> step) {
  if (!script) throw platform::ArgumentNullException("script");
  if (!step) throw platform::ArgumentNullException("step");
  script->Actions.push_back(std::move(step));
  return script;
}

bool RequestMockBuilderStatic::AlwaysTrue(const RequestMockScriptData&) { return true; }

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::AddDelay(const Script& script, int32_t delayMs,
                                                                          MockActionConditionFunc condition) {
  return AppendMockStep<Delay>(script, delayMs, std::move(condition));
}

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::ReturnCustomError(const Script& script,
                                                                                   ::Common::Protocol::CustomErrorCode code,
                                                                                   std::string message,
                                                                                   MockActionConditionFunc condition) {
  return AppendMockStep<AddErrorToResponse>(script, code, std::move(message), std::move(condition));
}

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::AddExceptionOnRequest(const Script& script,
                                                                                       std::exception_ptr exception,
                                                                                       MockActionConditionFunc condition) {
  if (!exception) throw platform::ArgumentNullException("exception");
  return AppendMockStep<AddExceptionToResponse>(script, std::move(exception), std::move(condition));
}

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::SendRequestToServerAndUseResponse(const Script& script,
                                                                                                   MockActionConditionFunc condition) {
  return AppendMockStep<AddResponseFromServer>(script, std::move(condition));
}

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::ModifyResponse(const Script& script, ModifyResponseFunc modifier,
                                                                                MockActionConditionFunc condition) {
  return AppendMockStep<dev_tools::ModifyResponse>(script, std::move(modifier), std::move(condition));
}

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::RemoveDelay(const Script& script, MockActionConditionFunc condition) {
  return AppendMockStep<dev_tools::RemoveDelay>(script, std::move(condition));
}

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::RemoveCustomError(const Script& script,
                                                                                   MockActionConditionFunc condition) {
  return AppendMockStep<RemoveError>(script, std::move(condition));
}

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::RemoveException(const Script& script,
                                                                                 MockActionConditionFunc condition) {
  return AppendMockStep<dev_tools::RemoveException>(script, std::move(condition));
}

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::RemoveRequestToServerAndUseResponse(
    const Script& script, MockActionConditionFunc condition) {
  return AppendMockStep<RemoveResponseFromServer>(script, std::move(condition));
}

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::RemoveModifyResponse(const Script& script,
                                                                                      MockActionConditionFunc condition) {
  return AppendMockStep<dev_tools::RemoveModifyResponse>(script, std::move(condition));
}

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::RemoveAllSimulations(const Script& script,
                                                                                      MockActionConditionFunc condition) {
  return AppendMockStep<dev_tools::RemoveAllSimulations>(script, std::move(condition));
}

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::RepeatScriptUntil(const Script& script,
                                                                                   MockActionConditionFunc condition) {
  return AppendMockStep<WaitUntil>(script, std::move(condition));
}

const RequestMockBuilderStatic::Script& RequestMockBuilderStatic::RepeatAlways(const Script& script) {
  return AppendMockStep<WaitUntil>(script, MockActionConditionFunc(&RequestMockBuilderStatic::AlwaysTrue));
}

RequestMockBuilderContainerExtensions::Script RequestMockBuilderContainerExtensions::BindMockScriptForRequests(
    platform::di::DiContainer& container, std::vector<std::type_index> requestTypes) {
  auto script = std::make_shared<RequestMockScriptData>(std::move(requestTypes));
  container.Bind<RequestMockScriptData>().FromInstance(script);
  return script;
}

RequestMockBuilderContainerExtensions::Script RequestMockBuilderContainerExtensions::BindMockScriptForAllRequests(
    platform::di::DiContainer& container) {
  return BindMockScriptForRequests(container, {});
}

void RequestMockBuilderInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<MockScriptTransport>().AsSingle();
  container.Bind<Orvendal::Protocol::Types::Interfaces::IProtocolSerializer>().To<Orvendal::Protocol::BinaryProtocolSerializer>().AsSingle();
  container.BindInterfacesAndSelfTo<DelayAddSetup>().AsSingle();
  container.BindInterfacesAndSelfTo<DelayRemoveSetup>().AsSingle();
  container.BindInterfacesAndSelfTo<AddErrorToResponseAddSetup>().AsSingle();
  container.BindInterfacesAndSelfTo<AddErrorToServerRemoveSetup>().AsSingle();
  container.BindInterfacesAndSelfTo<AddExceptionToResponseAddSetup>().AsSingle();
  container.BindInterfacesAndSelfTo<AddExceptionToResponseRemoveSetup>().AsSingle();
  container.BindInterfacesAndSelfTo<AddResponseFromServerAddSetup>().AsSingle();
  container.BindInterfacesAndSelfTo<AddResponseFromServerRemoveSetup>().AsSingle();
  container.BindInterfacesAndSelfTo<RemoveAllSimulationsSetup>().AsSingle();
  container.BindInterfacesAndSelfTo<ModifyResponseAddSetup>().AsSingle();
  container.BindInterfacesAndSelfTo<ModifyResponseRemoveSetup>().AsSingle();
  container.BindInterfacesAndSelfTo<DelayInvoker>().AsSingle();
  container.BindInterfacesAndSelfTo<AddErrorToResponseInvoker>().AsSingle();
  container.BindInterfacesAndSelfTo<AddResponseFromServerInvoker>().AsSingle();
  container.BindInterfacesAndSelfTo<AddExceptionToResponseInvoker>().AsSingle();
  container.BindInterfacesAndSelfTo<ModifyResponseInvoker>().AsSingle();
}

void NetworkingMockSystemInstaller::InstallBindings() { Container().Install<RequestMockBuilderInstaller>(); }

MockScriptRunnerSingletonFactory::MockScriptRunnerSingletonFactory(std::shared_ptr<platform::async::CancellationTokenSource> mainToken) {
  MockRunnerSlot& slot = RunnerSlot();
  if (slot.transport) return;
  if (!mainToken) throw platform::ArgumentNullException("mainToken");
  auto container = std::make_shared<platform::di::DiContainer>("NetworkingMock");
  container->Bind<platform::async::CancellationTokenSource>().FromInstance(std::move(mainToken));
  container->Install<NetworkingMockSystemInstaller>();
  container->ResolveRoots();
  slot.transport = container->Resolve<MockScriptTransport>();
  slot.container = std::move(container);
}

std::shared_ptr<MockScriptTransport> MockScriptRunnerSingletonFactory::Create() { return RunnerSlot().transport; }

std::shared_ptr<platform::di::DiContainer> MockScriptRunnerSingletonFactory::Container() { return RunnerSlot().container; }

void MockScriptRunnerSingletonFactory::Reset() { RunnerSlot() = {}; }

}  // namespace game::dev_tools

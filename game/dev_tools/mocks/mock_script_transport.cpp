#include "game/dev_tools/mocks/mock_script_transport.h"

#include <coroutine>
#include <typeinfo>

#include "platform/async/main_thread.h"
#include "platform/async/scheduler.h"
#include "platform/system/exceptions.h"

namespace game::dev_tools {

namespace {

struct MockAllRequestsKey {};

// The runner calls its transport from a worker; the scripts' state belongs
// to the main thread.
struct MockResumeOnMainThread {
  bool await_ready() const noexcept { return platform::async::IsMainThread(); }
  void await_suspend(std::coroutine_handle<> handle) const {
    platform::async::Scheduler::Post([handle] { handle.resume(); });
  }
  void await_resume() const noexcept {}
};

// Disposes the merged source when the send ends, by any path.
struct MockMergedSourceDisposer {
  platform::async::CancellationTokenSource& source;
  ~MockMergedSourceDisposer() { source.Dispose(); }
};

}  // namespace

MockScriptTransport::MockScriptTransport(Scripts scripts, std::vector<std::shared_ptr<IInvokerSetup>> invokerSetups,
                                         std::shared_ptr<platform::async::CancellationTokenSource> globalToken)
    : _globalToken(std::move(globalToken)) {
  if (!_globalToken) throw platform::ArgumentNullException("globalToken");
  for (const auto& script : scripts) {
    if (script->SupportedOperations.empty()) {
      _scripts[AllTypesWildCard()].push_back(script);
    } else {
      for (const std::type_index& type : script->SupportedOperations) _scripts[type].push_back(script);
    }
    script->BuiltActions = script->Actions;
  }
  for (const auto& setup : invokerSetups) _setups[setup->MockActionDataType()].push_back(setup);
}

std::type_index MockScriptTransport::AllTypesWildCard() { return typeid(MockAllRequestsKey); }

MockScriptTransport::TransportPtr MockScriptTransport::Decorate(TransportPtr decoratee) {
  _decoratee = std::move(decoratee);
  return shared_from_this();
}

platform::async::Task<MockScriptTransport::ResponseData> MockScriptTransport::Send(
    const Orvendal::Protocol::Http::Operations::IBaseHttpOperation<>& operation,
    const Orvendal::Protocol::Http::Operations::RequestData& request, platform::async::CancellationToken cancellationToken) {
  const auto self = weak_from_this().lock();
  co_await MockResumeOnMainThread{};
  auto merged = platform::async::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken, _globalToken->Token()});
  const MockMergedSourceDisposer disposed{merged};
  MockRequestInvokeData current{false, &operation, request, std::nullopt, merged.Token()};
  co_await RunScripts(AllTypesWildCard(), current);
  co_await RunScripts(operation.RequestType().Index(), current);
  if (current.Response) co_return std::move(*current.Response);
  if (!_decoratee) throw platform::InvalidOperationException("The mock transport wraps no transport.");
  co_return co_await _decoratee->Send(operation, request, cancellationToken);
}

platform::async::Task<void> MockScriptTransport::RunScripts(std::type_index key, MockRequestInvokeData& current) {
  const auto found = _scripts.find(key);
  if (found == _scripts.end()) co_return;
  // The lists are fixed once the transport is built.
  const Scripts& scripts = found->second;
  ProcessSteps(scripts);
  for (const auto& script : scripts) {
    ++script->RequestsProcessed;
    // A send that overlaps this one may change the effect list while an
    // effect here is awaited: this send runs the effects it found.
    const std::vector<MockInvokerDataBinder> effects = script->Invokers;
    for (const MockInvokerDataBinder& binder : effects) {
      if (!binder.ActionData->CheckCondition(*script)) continue;
      current = co_await binder.Invoker->Invoke(current, *script, *binder.ActionData);
      if (current.BreakInvocation) co_return;
    }
  }
}

void MockScriptTransport::ProcessSteps(const Scripts& scripts) const {
  for (const auto& script : scripts) {
    const auto count = static_cast<int32_t>(script->BuiltActions.size());
    for (int32_t i = script->LastWaitStep; i < count; ++i) {
      script->LastWaitStep = i;
      const RequestMockScriptData::Step& step = script->BuiltActions[static_cast<size_t>(i)];
      // A holding wait point ends processing for the whole list.
      if (dynamic_cast<const IMockActionWaitData*>(step.get()) && step->CheckCondition(*script)) return;
      const IMockActionData& kind = *step;
      const auto setups = _setups.find(typeid(kind));
      if (setups == _setups.end()) continue;
      for (const auto& setup : setups->second) setup->Setup(*script, step);
    }
  }
}

}  // namespace game::dev_tools

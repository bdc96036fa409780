#include "libs/protocol_client/task_request_runner.h"

#include <coroutine>

#include "libs/foundation/runtime_helpers.h"
#include "platform/async/thread_pool.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Runner {

using platform::async::CancellationToken;
using platform::async::CancellationTokenSource;
using platform::async::Task;

std::atomic<int64_t> TaskRequestRunner::lastOpId{0};

namespace {

struct ResumeOnWorker {
  bool await_ready() const noexcept { return RuntimeHelpers::IsWebGL(); }
  void await_suspend(std::coroutine_handle<> handle) const {
    platform::async::ThreadPool::Default().QueueUserWorkItem([handle] { handle.resume(); });
  }
  void await_resume() const noexcept {}
};

// Runs `end` when the exchange leaves by any path.
template <class F>
struct OnExit {
  F end;
  ~OnExit() { end(); }
};
template <class F>
OnExit(F) -> OnExit<F>;

}  // namespace

TaskRequestRunner::TaskRequestRunner(std::shared_ptr<Transport::IHttpTransportLayer> transportLayer, int64_t defaultTimeout,
                                     std::optional<CancellationToken> cts)
    : _transportLayer(std::move(transportLayer)), _defaultTimeout(defaultTimeout), _globalCts(std::move(cts)) {}

void TaskRequestRunner::AddDiagnostic(std::shared_ptr<IDiagnostics> diagnostics) { _diagnostics.push_back(std::move(diagnostics)); }

template <class F>
void TaskRequestRunner::Diagnose(F&& hook) const {
  try {
    for (const auto& diagnostics : _diagnostics) hook(*diagnostics);
  } catch (...) {
  }
}

Task<Models::RequestRunResult> TaskRequestRunner::RunRequest(std::shared_ptr<Models::RequestInfo<>> requestInfo) {
  if (_globalCts && _globalCts->IsCancellationRequested()) {
    Diagnose([&](IDiagnostics& d) { d.OnExchangeEnd(*requestInfo, 0); });
    return Task<Models::RequestRunResult>::FromResult(
        Models::RequestRunResult(0, std::make_shared<Models::Errors::TokenCanceledError>(requestInfo)));
  }
  std::optional<Task<void>> place;
  if (!requestInfo->Operation().IsAsync()) place = _waitRequests.WaitAsync();
  return SendRequestAsync(std::move(requestInfo), std::move(place), weak_from_this().lock());
}

uint64_t TaskRequestRunner::TakePlace() {
  const uint64_t holder = ++nextHolder_;
  holder_.store(holder);
  return holder;
}

void TaskRequestRunner::ReleasePlace(uint64_t holder) {
  uint64_t expected = holder;
  if (holder != 0 && holder_.compare_exchange_strong(expected, 0)) _waitRequests.Release();
}

void TaskRequestRunner::UnmarkSyncOperationInProgress() {
  if (holder_.exchange(0) != 0) _waitRequests.Release();
}

// `self` is held by the coroutine's frame only: the body reads the members
// after every suspension, from the transport's and the pool's threads.
Task<Models::RequestRunResult> TaskRequestRunner::SendRequestAsync(std::shared_ptr<Models::RequestInfo<>> requestInfo,
                                                                   std::optional<Task<void>> place,
                                                                   [[maybe_unused]] std::shared_ptr<TaskRequestRunner> self) {
  co_await ResumeOnWorker{};
  uint64_t holder = 0;
  int64_t opId = 0;
  std::optional<CancellationTokenSource> timer;
  std::optional<CancellationTokenSource> linked;
  OnExit exit{[&] {
    if (linked) linked->Dispose();
    if (timer) timer->Dispose();
    ReleasePlace(holder);
    Diagnose([&](IDiagnostics& d) { d.OnExchangeEnd(*requestInfo, opId); });
  }};
  if (place) {
    co_await place->ConfigureAwait(false);
    holder = TakePlace();
  }
  const Operations::RequestData requestData = co_await requestInfo->GetRequestDataAsync().ConfigureAwait(false);

  timer.emplace(static_cast<int64_t>(static_cast<int32_t>(_defaultTimeout)));
  CancellationToken token = timer->Token();
  if (_globalCts) {
    linked.emplace(CancellationTokenSource::CreateLinkedTokenSource({*_globalCts, token}));
    token = linked->Token();
  }
  opId = ++lastOpId;
  Diagnose([&](IDiagnostics& d) { d.OnRequest(*requestInfo, requestData, opId); });
  try {
    const Models::ResponseData responseData =
        co_await _transportLayer->Send(requestInfo->Operation(), requestData, token).ConfigureAwait(false);
    Diagnose([&](IDiagnostics& d) { d.OnResponse(*requestInfo, responseData, opId); });
    // Other 2xx codes fail too; a failed answer's body is not decoded.
    if (responseData.StatusCode == 200)
      co_return Models::RequestRunResult(opId, requestInfo->OperationResponseAction(responseData.DataBytes, responseData.Headers));
    co_return Models::RequestRunResult(opId, std::make_shared<Models::Errors::HttpError>(requestInfo, responseData));
  } catch (const platform::OperationCanceledException&) {
    co_return Models::RequestRunResult(opId, std::make_shared<Models::Errors::TimeoutError>(requestInfo));
  }
}

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Runner

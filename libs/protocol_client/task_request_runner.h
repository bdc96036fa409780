#pragma once
// One attempt of a send: the POST line, the request build off the calling
// thread, the exchange's time-out joined with the quit signal, the exchange
// number, the observers, the transport and the classification of the answer.
//
// Operations that may not overlap (IsAsync false: every POST) take their
// place in a first-in-first-out line synchronously in RunRequest, on the
// caller's thread, and their exchanges run one at a time in that order;
// the place is given up on every way out of the exchange. The others
// neither queue nor wait.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "libs/protocol_client/diagnostics.h"
#include "libs/protocol_client/http_transport.h"
#include "libs/protocol_client/request_info.h"
#include "libs/protocol_client/request_run_result.h"
#include "platform/async/async_semaphore.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace Orvendal::Protocol::Http::Client::RequestRunner::Runner {

class IRequestRunnerLayer {
 public:
  virtual ~IRequestRunnerLayer() = default;
  virtual platform::async::Task<Models::RequestRunResult> RunRequest(std::shared_ptr<Models::RequestInfo<>> requestInfo) = 0;
  virtual void AddDiagnostic(std::shared_ptr<IDiagnostics> diagnostics) = 0;
};

// An exchange in flight keeps the runner that started it alive (when the
// runner is shared), so dropping the last owner mid-exchange is safe.
class TaskRequestRunner final : public IRequestRunnerLayer, public std::enable_shared_from_this<TaskRequestRunner> {
 public:
  // `defaultTimeout` in milliseconds, used as a signed 32-bit count; `cts`
  // the quit signal.
  TaskRequestRunner(std::shared_ptr<Transport::IHttpTransportLayer> transportLayer, int64_t defaultTimeout,
                    std::optional<platform::async::CancellationToken> cts = std::nullopt);

  platform::async::Task<Models::RequestRunResult> RunRequest(std::shared_ptr<Models::RequestInfo<>> requestInfo) override;
  // Building only: the list is read without a lock afterwards.
  void AddDiagnostic(std::shared_ptr<IDiagnostics> diagnostics) override;
  // Frees the line's place from whichever exchange holds it, so the next in
  // line starts; that exchange's own release later does nothing. Nothing
  // in this system calls it.
  void UnmarkSyncOperationInProgress();

  // The last exchange number handed out, process-wide.
  static int64_t LastOpId() { return lastOpId.load(); }

 private:
  platform::async::Task<Models::RequestRunResult> SendRequestAsync(std::shared_ptr<Models::RequestInfo<>> requestInfo,
                                                                   std::optional<platform::async::Task<void>> place,
                                                                   std::shared_ptr<TaskRequestRunner> self);
  uint64_t TakePlace();
  void ReleasePlace(uint64_t holder);
  template <class F>
  void Diagnose(F&& hook) const;

  std::vector<std::shared_ptr<IDiagnostics>> _diagnostics;
  const std::shared_ptr<Transport::IHttpTransportLayer> _transportLayer;
  const int64_t _defaultTimeout;
  static std::atomic<int64_t> lastOpId;
  platform::async::AsyncSemaphore _waitRequests{1};
  // Which exchange holds the place (0: none), so a place is given back once.
  std::atomic<uint64_t> holder_{0};
  std::atomic<uint64_t> nextHolder_{0};
  const std::optional<platform::async::CancellationToken> _globalCts;
};

}  // namespace Orvendal::Protocol::Http::Client::RequestRunner::Runner

#include "platform/async/unobserved_task_exception.h"

#include <vector>

namespace platform::async {

UnobservedTaskExceptionEvent& UnobservedTaskException() {
  static UnobservedTaskExceptionEvent event;
  return event;
}

bool RaiseUnobservedTaskException(const std::exception_ptr& error) {
  UnobservedTaskExceptionEventArgs args(AggregateException(std::vector<std::exception_ptr>{error}));
  try {
    UnobservedTaskException()("TaskScheduler", args);
  } catch (...) {
    // Raised from a task's release: a failing handler leaves the failure to the sink.
    return false;
  }
  return args.Observed();
}

}  // namespace platform::async

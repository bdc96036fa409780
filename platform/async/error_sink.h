#pragma once
// The one place failures go that nobody else will see: task exceptions that
// no one observed, forgotten tasks that failed, failing routines and failing
// main-thread actions. The engine installs a sink that writes to its log;
// until then failures go to stderr.
#include <exception>
#include <functional>

namespace platform::async {

using ErrorSink = std::function<void(const std::exception_ptr&)>;

// Replaces the sink; an empty one restores the stderr default. The sink may be
// called from any thread.
void SetErrorSink(ErrorSink sink);
void ReportError(const std::exception_ptr& error);

}  // namespace platform::async

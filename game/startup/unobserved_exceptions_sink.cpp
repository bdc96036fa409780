/*
 * Attaches a static handler to the unobserved task exception event and writes each failure to the
 * engine log as two error entries. The handler works from its arguments alone, so an instance
 * holds nothing but the subscription.
 */
#include "game/startup/unobserved_exceptions_sink.h"

#include <fmt/format.h>

#include "game/startup/error_message.h"
#include "platform/engine/log_console.h"

namespace game::startup {

namespace {
// Message and stack trace of one inner failure; headless builds keep no traces.
std::string MessageAndTrace(const std::exception_ptr& error) { return ErrorMessage(error, "") + "\n"; }
}  // namespace

UnobservedExceptionsSink::UnobservedExceptionsSink()
    : subscription_(platform::async::UnobservedTaskException().Add(&UnobservedExceptionsSink::OnUnobservedTaskException)) {}

UnobservedExceptionsSink::~UnobservedExceptionsSink() { Dispose(); }

void UnobservedExceptionsSink::Dispose() {
  if (subscription_) subscription_->Dispose();
  // The destructor calls Dispose again after an explicit one; the emptied pointer makes that
  // second call do nothing.
  subscription_.reset();
}

void UnobservedExceptionsSink::OnUnobservedTaskException(const std::string& sender,
                                                         platform::async::UnobservedTaskExceptionEventArgs& args) {
  try {
    // Done first, so the failure is already marked as observed if formatting or logging throws
    // below.
    args.SetObserved();
    std::string inner;
    for (const auto& error : args.Exception().InnerExceptions()) {
      // Each entry already ends in a newline, so this one leaves an empty line between two
      // failures.
      if (!inner.empty()) inner += "\n";
      inner += MessageAndTrace(error);
    }
    using platform::engine::EngineLog;
    EngineLog::LogError(fmt::format("[UnobservedTaskException] {0}\n{1} {2}", sender, args.ToString(), inner));
    EngineLog::LogError(fmt::format("[UnobservedTaskException] {0} | \n{1}", sender, args.Exception().ToString()));
  } catch (...) {
    // Logging failed too; there is no one left to tell.
  }
}

}  // namespace game::startup

#pragma once
// Shortcuts that log an error and also tell the crash reporter.
#include <concepts>
#include <exception>
#include <string_view>

namespace Quellbay::Utils {

class LogUtils {
 public:
  // Error line with the text, plus a non-fatal exception carrying it.
  static void LogConsoleAndCrashReporter(std::string_view text);
  // Error line with the exception's full text, plus that same exception.
  static void LogConsoleAndCrashReporter(const std::exception_ptr& exception);
  template <class E>
    requires std::derived_from<E, std::exception>
  static void LogConsoleAndCrashReporter(const E& exception) {
    LogConsoleAndCrashReporter(std::make_exception_ptr(exception));
  }
  // Error line with the text, plus a breadcrumb line (no exception record).
  static void LogConsoleErrorAndCrashReporterNonError(std::string_view text);
};

}  // namespace Quellbay::Utils

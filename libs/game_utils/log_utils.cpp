/*
 * Writes errors to the log first and then passes them to the current crash reporter.
 */
#include "libs/game_utils/log_utils.h"

#include "libs/foundation/log.h"
#include "platform/sdk/crash_reporter.h"
#include "platform/system/exceptions.h"

namespace Quellbay::Utils {

using Orvendal::Logger::Log;
using platform::sdk::CrashReporter;

void LogUtils::LogConsoleAndCrashReporter(std::string_view text) {
  Log::Error(text);
  // The reporter records exceptions, so the text is wrapped in one that is never thrown.
  CrashReporter::Current().RecordException(std::make_exception_ptr(platform::Exception(std::string(text))));
}

void LogUtils::LogConsoleAndCrashReporter(const std::exception_ptr& exception) {
  Log::Error(exception);
  CrashReporter::Current().RecordException(exception);
}

void LogUtils::LogConsoleErrorAndCrashReporterNonError(std::string_view text) {
  Log::Error(text);
  // Adds the text as a log entry, with no exception recorded.
  CrashReporter::Current().Log(text);
}

}  // namespace Quellbay::Utils

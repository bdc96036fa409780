/*
 * Checks that log calls reach the capturing sink with their kind, and that output returns to
 * standard error once the capture ends. The capture installs itself for its scope.
 */
#include "platform/engine/log_console.h"

#include <gtest/gtest.h>

#include "platform/system/exceptions.h"

namespace platform::engine {
namespace {

TEST(EngineLog, EntriesReachTheInstalledSinkWithTheirKind) {
  ScopedLogCapture capture;
  EngineLog::Log("plain");
  EngineLog::LogWarning("careful");
  EngineLog::LogError("broken");
  EngineLog::LogException(InvalidOperationException("bad state"));
  // A standard exception is logged under the plain name "Exception", while the platform's own type
  // above keeps its name.
  EngineLog::LogException(std::make_exception_ptr(std::runtime_error("raw")));
  using E = CapturingLogSink::Entry;
  EXPECT_EQ(capture->Entries(), (std::vector<E>{{LogType::Log, "plain"},
                                                {LogType::Warning, "careful"},
                                                {LogType::Error, "broken"},
                                                {LogType::Exception, "InvalidOperationException: bad state"},
                                                {LogType::Exception, "Exception: raw"}}));
}

TEST(EngineLog, UninstallingRestoresStandardError) {
  { ScopedLogCapture capture; }
  // Starts after the capture's scope has closed, so these lines show the default sink, which
  // prefixes warnings but not plain messages.
  testing::internal::CaptureStderr();
  EngineLog::Log("to stderr");
  EngineLog::LogWarning("w");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "to stderr\nWarning: w\n");
}

}  // namespace
}  // namespace platform::engine

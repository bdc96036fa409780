/*
 * Keeps four kinds of crash-reporter call in separate lists under one mutex and hands out the
 * process's current reporter. The getters return copies, so a caller can walk them while other
 * threads go on recording. CrashReporter::Current asks the slot first and falls back to a static
 * recording reporter. SetUserId and the fatal switch store their call, then check the failure
 * flag, then log; RecordException and Log only store.
 */
#include "platform/sdk/crash_reporter.h"

#include "platform/engine/log_console.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/system/exceptions.h"
#include "platform/system/service_slot.h"

namespace platform::sdk {
namespace {
ServiceSlot<ICrashReporter>& Slot() {
  static ServiceSlot<ICrashReporter> slot;
  return slot;
}
}  // namespace

void RecordingCrashReporter::RecordException(std::exception_ptr exception) {
  // The text is made before the lock is taken and before the pointer is moved into the record
  // below.
  std::string text = ExceptionToString(exception);
  std::lock_guard lock(mutex_);
  exceptions_.push_back({std::move(exception), std::move(text)});
}

void RecordingCrashReporter::Log(std::string_view message) {
  std::lock_guard lock(mutex_);
  logs_.emplace_back(message);
}

void RecordingCrashReporter::SetUserId(const std::string& userId) {
  {
    std::lock_guard lock(mutex_);
    userIds_.push_back(userId);
  }
  // mutex_ must be free here: FailIfTold locks it again, and std::mutex is not recursive.
  FailIfTold();
  engine::EngineLog::Log("[CrashReporter] SetUserId " + userId);
}

void RecordingCrashReporter::SetReportUncaughtExceptionsAsFatal(bool fatal) {
  {
    std::lock_guard lock(mutex_);
    fatalSwitches_.push_back(fatal);
  }
  FailIfTold();
  engine::EngineLog::Log(std::string("[CrashReporter] ReportUncaughtExceptionsAsFatal ") + (fatal ? "true" : "false"));
}

std::vector<RecordingCrashReporter::Record> RecordingCrashReporter::Exceptions() const {
  std::lock_guard lock(mutex_);
  return exceptions_;
}

std::vector<std::string> RecordingCrashReporter::Logs() const {
  std::lock_guard lock(mutex_);
  return logs_;
}

std::vector<std::string> RecordingCrashReporter::UserIds() const {
  std::lock_guard lock(mutex_);
  return userIds_;
}

std::vector<bool> RecordingCrashReporter::FatalSwitches() const {
  std::lock_guard lock(mutex_);
  return fatalSwitches_;
}

void RecordingCrashReporter::SetFailing(bool failing) {
  std::lock_guard lock(mutex_);
  failing_ = failing;
}

void RecordingCrashReporter::Clear() {
  // failing_ is left as it is, so a reporter told to fail still fails after Clear.
  std::lock_guard lock(mutex_);
  exceptions_.clear();
  logs_.clear();
  userIds_.clear();
  fatalSwitches_.clear();
}

void RecordingCrashReporter::FailIfTold() const {
  std::lock_guard lock(mutex_);
  if (failing_) throw SdkFailure("crash reporter unavailable");
}

ICrashReporter& CrashReporter::Current() {
  static RecordingCrashReporter fallback;
  ICrashReporter* reporter = Slot().Get();
  return reporter ? *reporter : fallback;
}

void CrashReporter::Install(std::shared_ptr<ICrashReporter> reporter) { Slot().Install(std::move(reporter)); }

}  // namespace platform::sdk

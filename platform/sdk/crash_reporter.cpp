#include "platform/sdk/crash_reporter.h"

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
  std::string text = ExceptionToString(exception);
  std::lock_guard lock(mutex_);
  exceptions_.push_back({std::move(exception), std::move(text)});
}

void RecordingCrashReporter::Log(std::string_view message) {
  std::lock_guard lock(mutex_);
  logs_.emplace_back(message);
}

std::vector<RecordingCrashReporter::Record> RecordingCrashReporter::Exceptions() const {
  std::lock_guard lock(mutex_);
  return exceptions_;
}

std::vector<std::string> RecordingCrashReporter::Logs() const {
  std::lock_guard lock(mutex_);
  return logs_;
}

void RecordingCrashReporter::Clear() {
  std::lock_guard lock(mutex_);
  exceptions_.clear();
  logs_.clear();
}

ICrashReporter& CrashReporter::Current() {
  static RecordingCrashReporter fallback;
  ICrashReporter* reporter = Slot().Get();
  return reporter ? *reporter : fallback;
}

void CrashReporter::Install(std::shared_ptr<ICrashReporter> reporter) { Slot().Install(std::move(reporter)); }

}  // namespace platform::sdk

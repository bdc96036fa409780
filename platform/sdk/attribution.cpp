/*
 * Records each start of the attribution SDK and passes reports to the callback of the last start
 * that succeeded. Start stores that callback under the mutex; ReportAttribution copies it out and
 * posts the call to a CallbackThread, so it never runs on the reporting thread. Reports made
 * before a start, or after one without a callback, are dropped.
 */
#include "platform/sdk/attribution.h"

#include "platform/engine/log_console.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/system/service_slot.h"

namespace platform::sdk {
namespace {
ServiceSlot<IAttributionSdk>& AttributionSlot() {
  static ServiceSlot<IAttributionSdk> slot;
  return slot;
}
}  // namespace

std::string_view ToString(AttributionEnvironment environment) {
  return environment == AttributionEnvironment::Production ? "production" : "sandbox";
}

std::string_view ToString(AttributionLogLevel level) {
  switch (level) {
    case AttributionLogLevel::Verbose: return "Verbose";
    case AttributionLogLevel::Debug: return "Debug";
    case AttributionLogLevel::Info: return "Info";
    case AttributionLogLevel::Warn: return "Warn";
    case AttributionLogLevel::Error: return "Error";
    case AttributionLogLevel::Assert: return "Assert";
    case AttributionLogLevel::Suppress: break;
  }
  return "Suppress";
}

void RecordingAttributionSdk::Start(AttributionConfig config) {
  // The token is masked here, while Starts returns it in full.
  const std::string line = "[AttributionSdk] Start appToken=*** environment=" + std::string(ToString(config.Environment)) +
                           " logLevel=" + std::string(ToString(config.LogLevel)) +
                           " deferredDeepLinks=" + (config.LaunchDeferredDeepLink ? "true" : "false");
  {
    std::lock_guard lock(mutex_);
    // Copied before the callback is moved out below, so the recorded config keeps its own
    // callback.
    starts_.push_back(config);
    // Thrown before callback_ is replaced, so after a failed start reports still go to the
    // callback of the earlier one.
    if (failing_) throw SdkFailure("attribution SDK unavailable");
    callback_ = std::move(config.AttributionChanged);
  }
  engine::EngineLog::Log(line);
}

void RecordingAttributionSdk::ReportAttribution(std::optional<AttributionRecord> attribution) {
  std::function<void(std::shared_ptr<const AttributionRecord>)> callback;
  {
    std::lock_guard lock(mutex_);
    // Copied so that a later Start doesn't redirect a report already posted.
    callback = callback_;
  }
  if (!callback) return;
  std::shared_ptr<const AttributionRecord> record;
  // Without an attribution the record stays null, and the callback is still called with that null.
  if (attribution) record = std::make_shared<const AttributionRecord>(std::move(*attribution));
  thread_.Post([callback = std::move(callback), record = std::move(record)] { callback(record); });
}

void RecordingAttributionSdk::WaitUntilReported() { thread_.WaitUntilIdle(); }

std::vector<AttributionConfig> RecordingAttributionSdk::Starts() const {
  std::lock_guard lock(mutex_);
  return starts_;
}
void RecordingAttributionSdk::SetFailing(bool failing) {
  std::lock_guard lock(mutex_);
  failing_ = failing;
}

IAttributionSdk& AttributionSdk::Current() {
  static RecordingAttributionSdk fallback;
  IAttributionSdk* sdk = AttributionSlot().Get();
  return sdk ? *sdk : fallback;
}
void AttributionSdk::Install(std::shared_ptr<IAttributionSdk> sdk) { AttributionSlot().Install(std::move(sdk)); }

}  // namespace platform::sdk

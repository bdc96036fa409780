/*
 * Records what is sent to the analytics and social SDKs and echoes events to the engine log. The
 * recording methods share one sequence: store the call under the mutex, release it, let FailIfTold
 * throw if failure is switched on, and only then log or answer. A failed call is therefore still
 * on record but has no log line. Current picks the SDK installed in a slot, or else a recorder
 * that lives as long as the process.
 */
#include "platform/sdk/analytics_sdk.h"

#include "platform/engine/log_console.h"
#include "platform/system/format.h"
#include "platform/system/service_slot.h"

namespace platform::sdk {
namespace {
ServiceSlot<IAnalyticsSdk>& AnalyticsSlot() {
  static ServiceSlot<IAnalyticsSdk> slot;
  return slot;
}
ServiceSlot<ISocialSdk>& SocialSlot() {
  static ServiceSlot<ISocialSdk> slot;
  return slot;
}
// Quotes set texts apart from the other kinds: the text 5 prints as "5", the integer as 5. With
// three alternatives ruled out, the last get can only find a double.
std::string SocialValueText(const SocialParameterValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return "\"" + *text + "\"";
  if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
  return DoubleToString(std::get<double>(value));
}
}  // namespace

std::string ToString(const AnalyticsParameter& parameter) {
  std::string out = parameter.Name + "=";
  // Leaves before the value is looked at, so no part of a sensitive value, not even its kind, gets
  // into the result.
  if (parameter.Sensitive) return out + "***";
  if (const auto* text = std::get_if<std::optional<std::string>>(&parameter.Value)) {
    // The text alternative is itself an optional: *text asks whether there is a text, **text reads
    // it. An empty text gives name="", a missing one name=null.
    out += *text ? "\"" + **text + "\"" : std::string("null");
  } else if (const auto* integer = std::get_if<int64_t>(&parameter.Value)) {
    out += std::to_string(*integer);
  } else {
    out += DoubleToString(std::get<double>(parameter.Value));
  }
  return out;
}

// The stored event keeps sensitive values whole; masking happens only in the log line, through
// ToString.
void RecordingAnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  {
    // The inner block ends the lock before FailIfTold, which takes the same non-recursive mutex
    // and would otherwise deadlock.
    std::lock_guard lock(mutex_);
    events_.push_back({name, parameters});
  }
  FailIfTold();
  std::string line = "[AnalyticsSdk] Log " + name;
  for (const auto& parameter : parameters) line += " " + ToString(parameter);
  engine::EngineLog::Log(line);
}

void RecordingAnalyticsSdk::SetUserId(const std::string& userId) {
  {
    std::lock_guard lock(mutex_);
    userIds_.push_back(userId);
  }
  FailIfTold();
}

// Answers true or throws; the status set by SetDependencyStatus plays no part here, only in
// CheckAndFixDependencies.
bool RecordingAnalyticsSdk::CheckDependencies() {
  {
    std::lock_guard lock(mutex_);
    ++dependencyChecks_;
  }
  FailIfTold();
  return true;
}

std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::Missing: return "Missing";
    case DependencyStatus::Disabled: return "Disabled";
    case DependencyStatus::UpdateRequired: return "UpdateRequired";
    // Other and any number outside the enum both end at the return below. Without a default label,
    // compilers can warn when a new enumerator isn't handled.
    case DependencyStatus::Other: break;
  }
  return "Other";
}

DependencyStatus RecordingAnalyticsSdk::CheckAndFixDependencies() {
  DependencyStatus status;
  {
    std::lock_guard lock(mutex_);
    ++dependencyChecks_;
    // Copied while locked, so the logged and the returned status agree even if SetDependencyStatus
    // runs in between.
    status = status_;
  }
  FailIfTold();
  engine::EngineLog::Log("[AnalyticsSdk] CheckAndFixDependencies " + std::string(ToString(status)));
  return status;
}

std::shared_ptr<IDisposable> RecordingAnalyticsSdk::CreateDefaultInstance() {
  std::shared_ptr<std::atomic<int32_t>> disposed;
  {
    std::lock_guard lock(mutex_);
    ++instancesCreated_;
    disposed = instancesDisposed_;
  }
  FailIfTold();
  engine::EngineLog::Log("[AnalyticsSdk] CreateDefaultInstance");
  // Holds the count, not the SDK, which may go first.
  return Disposable::Create([disposed] {
    // Atomic because a disposal counts without taking the SDK's mutex.
    ++*disposed;
    engine::EngineLog::Log("[AnalyticsSdk] DisposeDefaultInstance");
  });
}

std::vector<RecordingAnalyticsSdk::Event> RecordingAnalyticsSdk::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}
std::vector<std::string> RecordingAnalyticsSdk::UserIds() const {
  std::lock_guard lock(mutex_);
  return userIds_;
}
int32_t RecordingAnalyticsSdk::DependencyChecks() const {
  std::lock_guard lock(mutex_);
  return dependencyChecks_;
}
int32_t RecordingAnalyticsSdk::InstancesCreated() const {
  std::lock_guard lock(mutex_);
  return instancesCreated_;
}
int32_t RecordingAnalyticsSdk::InstancesDisposed() const {
  std::lock_guard lock(mutex_);
  return instancesDisposed_->load();
}
void RecordingAnalyticsSdk::SetDependencyStatus(DependencyStatus status) {
  std::lock_guard lock(mutex_);
  status_ = status;
}
void RecordingAnalyticsSdk::SetFailing(bool failing) {
  std::lock_guard lock(mutex_);
  failing_ = failing;
}
// Forgets the records but keeps the dependency status and the failing switch as they were set.
void RecordingAnalyticsSdk::Clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
  userIds_.clear();
  dependencyChecks_ = 0;
  instancesCreated_ = 0;
  // A new counter rather than a reset one: instances created earlier still hold the old counter.
  // Create, Clear, then dispose leaves InstancesDisposed at 0.
  instancesDisposed_ = std::make_shared<std::atomic<int32_t>>(0);
}
// Must be called without mutex_ held. On a throw, unwinding releases the lock taken here.
void RecordingAnalyticsSdk::FailIfTold() const {
  std::lock_guard lock(mutex_);
  if (failing_) throw SdkFailure("analytics SDK unavailable");
}

bool RecordingSocialSdk::IsInitialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

// While failing, the attempt is counted but initialized_ stays as it was and the completion
// doesn't run.
void RecordingSocialSdk::Init(std::function<void()> onInitialized) {
  {
    std::lock_guard lock(mutex_);
    ++initCalls_;
  }
  FailIfTold();
  {
    std::lock_guard lock(mutex_);
    initialized_ = true;
  }
  // Runs outside the lock, so the completion may call back into this SDK, and after the flag is
  // set, so it sees IsInitialized as true.
  if (onInitialized) onInitialized();
}

void RecordingSocialSdk::ActivateApp() {
  {
    std::lock_guard lock(mutex_);
    ++activations_;
  }
  FailIfTold();
}

void RecordingSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                     const SocialParameters& parameters) {
  {
    std::lock_guard lock(mutex_);
    appEvents_.push_back({name, valueToSum, parameters});
  }
  FailIfTold();
  std::string line = "[SocialSdk] LogAppEvent " + name;
  // Tests whether a value is present, not whether it is nonzero: a sum of 0 is still printed.
  if (valueToSum) line += " valueToSum=" + FloatToString(*valueToSum);
  // Parameters keep the caller's order, so a text item and an integer count give: item="x"
  // count=2.
  for (const auto& [key, value] : parameters) line += " " + key + "=" + SocialValueText(value);
  engine::EngineLog::Log(line);
}

void RecordingSocialSdk::SetInitialized(bool initialized) {
  std::lock_guard lock(mutex_);
  initialized_ = initialized;
}
int32_t RecordingSocialSdk::InitCalls() const {
  std::lock_guard lock(mutex_);
  return initCalls_;
}
int32_t RecordingSocialSdk::Activations() const {
  std::lock_guard lock(mutex_);
  return activations_;
}
std::vector<RecordingSocialSdk::AppEvent> RecordingSocialSdk::AppEvents() const {
  std::lock_guard lock(mutex_);
  return appEvents_;
}
void RecordingSocialSdk::SetFailing(bool failing) {
  std::lock_guard lock(mutex_);
  failing_ = failing;
}
// Leaves initialized_ and the failing switch alone; a test that needs an uninitialised SDK calls
// SetInitialized(false).
void RecordingSocialSdk::Clear() {
  std::lock_guard lock(mutex_);
  initCalls_ = 0;
  activations_ = 0;
  appEvents_.clear();
}
void RecordingSocialSdk::FailIfTold() const {
  std::lock_guard lock(mutex_);
  if (failing_) throw SdkFailure("social SDK unavailable");
}

IAnalyticsSdk& AnalyticsSdk::Current() {
  // One object for the whole process: calls it recorded before another SDK was installed are still
  // there when it comes back into use.
  static RecordingAnalyticsSdk fallback;
  IAnalyticsSdk* sdk = AnalyticsSlot().Get();
  return sdk ? *sdk : fallback;
}
void AnalyticsSdk::Install(std::shared_ptr<IAnalyticsSdk> sdk) { AnalyticsSlot().Install(std::move(sdk)); }

ISocialSdk& SocialSdk::Current() {
  static RecordingSocialSdk fallback;
  ISocialSdk* sdk = SocialSlot().Get();
  return sdk ? *sdk : fallback;
}
void SocialSdk::Install(std::shared_ptr<ISocialSdk> sdk) { SocialSlot().Install(std::move(sdk)); }

}  // namespace platform::sdk

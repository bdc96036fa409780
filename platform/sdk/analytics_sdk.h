#pragma once
// Stand-ins for the analytics SDK and the social SDK. The game hands them
// finished events; headless nothing leaves the machine: the recording SDKs
// keep every call with its exact values, write one plain engine-log line per
// event, and can be told to fail so a caller's handling of an outage shows.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/system/disposable.h"

namespace platform::sdk {

// One event parameter: a name and a value of exactly one kind. A text that
// is missing stays missing (an empty optional), apart from an empty text.
// A sensitive value (an id of the player elsewhere) reaches the SDK whole but
// no log line; parameters compare by name and value.
using AnalyticsValue = std::variant<std::optional<std::string>, int64_t, double>;
struct AnalyticsParameter {
  std::string Name;
  AnalyticsValue Value;
  bool Sensitive = false;
  bool operator==(const AnalyticsParameter& other) const { return Name == other.Name && Value == other.Value; }
};
// "name=value", texts quoted, a missing text as null, doubles in the general
// form; a sensitive value as ***.
std::string ToString(const AnalyticsParameter& parameter);

// Thrown by a recording SDK told to fail.
class SdkFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the SDK's dependency check finds; only Available lets the SDK run.
enum class DependencyStatus : int32_t { Available, Missing, Disabled, UpdateRequired, Other };
std::string_view ToString(DependencyStatus status);

class IAnalyticsSdk {
 public:
  // The SDK's predefined events and parameter names.
  static constexpr std::string_view EventLevelUp = "level_up";
  static constexpr std::string_view EventEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr std::string_view EventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr std::string_view ParameterLevel = "level";
  static constexpr std::string_view ParameterVirtualCurrencyName = "virtual_currency_name";
  static constexpr std::string_view ParameterValue = "value";
  static constexpr std::string_view ParameterItemName = "item_name";

  virtual ~IAnalyticsSdk() = default;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // Whether the SDK's dependencies are present; true headless.
  virtual bool CheckDependencies() = 0;
  // Checks the dependencies and repairs what it can; may block, so callers
  // run it off the main thread. Available headless.
  virtual DependencyStatus CheckAndFixDependencies() = 0;
  // The SDK's default application instance; disposing it shuts it down.
  virtual std::shared_ptr<IDisposable> CreateDefaultInstance() = 0;
};

class RecordingAnalyticsSdk final : public IAnalyticsSdk {
 public:
  struct Event {
    std::string Name;
    std::vector<AnalyticsParameter> Parameters;
    bool operator==(const Event&) const = default;
  };

  // Records the event and writes "[AnalyticsSdk] Log <name> <p1> <p2>...".
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserId(const std::string& userId) override;
  bool CheckDependencies() override;
  // Any thread. Writes "[AnalyticsSdk] CheckAndFixDependencies <status>".
  DependencyStatus CheckAndFixDependencies() override;
  // Writes "[AnalyticsSdk] CreateDefaultInstance"; the instance's disposal,
  // once, "[AnalyticsSdk] DisposeDefaultInstance".
  std::shared_ptr<IDisposable> CreateDefaultInstance() override;

  std::vector<Event> Events() const;
  std::vector<std::string> UserIds() const;
  // Both kinds of check.
  int32_t DependencyChecks() const;
  int32_t InstancesCreated() const;
  int32_t InstancesDisposed() const;
  // What CheckAndFixDependencies finds from now on.
  void SetDependencyStatus(DependencyStatus status);
  // While set, every call is recorded and then throws SdkFailure.
  void SetFailing(bool failing);
  void Clear();

 private:
  void FailIfTold() const;
  mutable std::mutex mutex_;
  std::vector<Event> events_;
  std::vector<std::string> userIds_;
  int32_t dependencyChecks_ = 0;
  std::shared_ptr<std::atomic<int32_t>> instancesDisposed_ = std::make_shared<std::atomic<int32_t>>(0);
  int32_t instancesCreated_ = 0;
  DependencyStatus status_ = DependencyStatus::Available;
  bool failing_ = false;
};

// The social SDK's app-event parameters: texts, integers, doubles or booleans.
using SocialParameterValue = std::variant<std::string, int64_t, double, bool>;
using SocialParameters = std::vector<std::pair<std::string, SocialParameterValue>>;

class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init(std::function<void()> onInitialized) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const SocialParameters& parameters) = 0;
};

class RecordingSocialSdk final : public ISocialSdk {
 public:
  struct AppEvent {
    std::string Name;
    std::optional<float> ValueToSum;
    SocialParameters Parameters;
    bool operator==(const AppEvent&) const = default;
  };

  bool IsInitialized() const override;
  // Initialises at once and runs the completion.
  void Init(std::function<void()> onInitialized) override;
  void ActivateApp() override;
  // Records the event and writes "[SocialSdk] LogAppEvent <name> ...".
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const SocialParameters& parameters) override;

  // A test may start with the SDK already initialised.
  void SetInitialized(bool initialized);
  int32_t InitCalls() const;
  int32_t Activations() const;
  std::vector<AppEvent> AppEvents() const;
  // While set, every call is recorded and then throws SdkFailure.
  void SetFailing(bool failing);
  void Clear();

 private:
  void FailIfTold() const;
  mutable std::mutex mutex_;
  bool initialized_ = false;
  int32_t initCalls_ = 0;
  int32_t activations_ = 0;
  std::vector<AppEvent> appEvents_;
  bool failing_ = false;
};

// The installed SDKs; recording ones until others are installed.
class AnalyticsSdk {
 public:
  static IAnalyticsSdk& Current();
  // Null restores the default recording SDK.
  static void Install(std::shared_ptr<IAnalyticsSdk> sdk);
};
class SocialSdk {
 public:
  static ISocialSdk& Current();
  static void Install(std::shared_ptr<ISocialSdk> sdk);
};

// Installs fresh recording SDKs for the lifetime of a scope (tests).
class ScopedAnalyticsSdks {
 public:
  ScopedAnalyticsSdks()
      : analytics(std::make_shared<RecordingAnalyticsSdk>()), social(std::make_shared<RecordingSocialSdk>()) {
    AnalyticsSdk::Install(analytics);
    SocialSdk::Install(social);
  }
  ~ScopedAnalyticsSdks() {
    AnalyticsSdk::Install(nullptr);
    SocialSdk::Install(nullptr);
  }
  ScopedAnalyticsSdks(const ScopedAnalyticsSdks&) = delete;
  ScopedAnalyticsSdks& operator=(const ScopedAnalyticsSdks&) = delete;

  const std::shared_ptr<RecordingAnalyticsSdk> analytics;
  const std::shared_ptr<RecordingSocialSdk> social;
};

}  // namespace platform::sdk

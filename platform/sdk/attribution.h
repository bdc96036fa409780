#pragma once
// Stand-in for the attribution SDK: started once with the app's token, the
// environment, a log level, deferred deep links and the callback that is
// told the install's attribution, on the SDK's own thread. Headless no
// attribution arrives: tests make the SDK report one.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/callback_thread.h"

namespace platform::sdk {

// The link an install or an opening came through; any part may be absent.
struct AttributionRecord {
  std::optional<std::string> Network;
  std::optional<std::string> ClickLabel;
  std::optional<std::string> TrackerToken;
  std::optional<std::string> TrackerName;
  std::optional<std::string> AdGroup;
};

enum class AttributionEnvironment : int32_t { Sandbox, Production };
enum class AttributionLogLevel : int32_t { Verbose, Debug, Info, Warn, Error, Assert, Suppress };
std::string_view ToString(AttributionEnvironment environment);
std::string_view ToString(AttributionLogLevel level);

struct AttributionConfig {
  std::string AppToken;
  AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
  AttributionLogLevel LogLevel = AttributionLogLevel::Info;
  bool LaunchDeferredDeepLink = false;
  // Called on the SDK's thread; null when the SDK reports no attribution.
  std::function<void(std::shared_ptr<const AttributionRecord>)> AttributionChanged;
};

class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void Start(AttributionConfig config) = 0;
};

class RecordingAttributionSdk final : public IAttributionSdk {
 public:
  // Writes "[AttributionSdk] Start appToken=*** environment=<e> logLevel=<l>
  // deferredDeepLinks=<bool>"; while told to fail it records the call and
  // throws SdkFailure, starting nothing.
  void Start(AttributionConfig config) override;

  // Calls the callback of the last start from the SDK's thread, after the
  // reports asked before it; none (nullopt) reports no attribution. Before
  // any start nothing is called.
  void ReportAttribution(std::optional<AttributionRecord> attribution);
  // Blocks until the SDK's thread has made every call asked so far.
  void WaitUntilReported();

  // Every start asked, failed ones included.
  std::vector<AttributionConfig> Starts() const;
  void SetFailing(bool failing);

 private:
  mutable std::mutex mutex_;
  std::vector<AttributionConfig> starts_;
  std::function<void(std::shared_ptr<const AttributionRecord>)> callback_;
  bool failing_ = false;
  // Last, so it ends, waiting for its calls, before what they read.
  CallbackThread thread_;
};

class AttributionSdk {
 public:
  // The installed SDK; a recording one until another is installed.
  static IAttributionSdk& Current();
  // Null restores the default recording SDK.
  static void Install(std::shared_ptr<IAttributionSdk> sdk);
};

// Installs a fresh recording SDK for the lifetime of a scope (tests).
class ScopedAttributionSdk {
 public:
  ScopedAttributionSdk() : sdk_(std::make_shared<RecordingAttributionSdk>()) { AttributionSdk::Install(sdk_); }
  ~ScopedAttributionSdk() { AttributionSdk::Install(nullptr); }
  ScopedAttributionSdk(const ScopedAttributionSdk&) = delete;
  ScopedAttributionSdk& operator=(const ScopedAttributionSdk&) = delete;
  RecordingAttributionSdk* operator->() const { return sdk_.get(); }

 private:
  std::shared_ptr<RecordingAttributionSdk> sdk_;
};

}  // namespace platform::sdk

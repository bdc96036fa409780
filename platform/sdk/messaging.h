#pragma once
// Stand-in for the messaging SDK and its platform plug-in: the push token,
// and the in-app data messages, which the plug-in hands to every receiver
// registered with its activity class, one key and value a call, from a
// thread of its own. Headless no message arrives: tests deliver them.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/task.h"
#include "platform/sdk/callback_thread.h"

namespace platform::sdk {

// What the plug-in calls, on its own thread.
class IInAppMessageReceiver {
 public:
  virtual ~IInAppMessageReceiver() = default;
  virtual void onReceive(const std::string& key, const std::string& value) = 0;
  virtual void onDismissed(const std::string& key, const std::string& value) = 0;
};

class IMessagingSdk {
 public:
  // The plug-in's activity class, which receivers register with.
  static constexpr std::string_view ActivityClass = "MessagingActivity";

  virtual ~IMessagingSdk() = default;
  virtual async::Task<std::string> GetTokenAsync() = 0;
  // The plug-in holds the receiver weakly: one that is gone is skipped.
  virtual void AddReceiver(std::string_view activityClass, const std::shared_ptr<IInAppMessageReceiver>& receiver) = 0;
};

class RecordingMessagingSdk final : public IMessagingSdk {
 public:
  static constexpr const char* DefaultToken = "headless-push-token";

  // Writes "[MessagingSdk] GetTokenAsync"; the task completes from a pool
  // thread, failed with SdkFailure while told to fail.
  async::Task<std::string> GetTokenAsync() override;
  // Writes "[MessagingSdk] AddReceiver <activity class>"; while told to
  // fail it records the call and throws SdkFailure, registering nothing.
  void AddReceiver(std::string_view activityClass, const std::shared_ptr<IInAppMessageReceiver>& receiver) override;

  // Calls onReceive (onDismissed) of every receiver registered now, from the
  // plug-in's thread, after the calls asked before it.
  void DeliverMessage(std::string key, std::string value);
  void DismissMessage(std::string key, std::string value);
  // Blocks until the plug-in's thread has made every call asked so far.
  void WaitUntilDelivered();

  // The activity class of each registration asked, failed ones included.
  std::vector<std::string> Registrations() const;
  int32_t TokenRequests() const;
  void SetToken(std::string token);
  void SetFailing(bool failing);

 private:
  void Deliver(std::string key, std::string value, bool dismissed);
  mutable std::mutex mutex_;
  std::vector<std::weak_ptr<IInAppMessageReceiver>> receivers_;
  std::vector<std::string> registrations_;
  std::string token_ = DefaultToken;
  int32_t tokenRequests_ = 0;
  bool failing_ = false;
  // Last, so it ends, waiting for its calls, before what they read.
  CallbackThread thread_;
};

class MessagingSdk {
 public:
  // The installed SDK; a recording one until another is installed.
  static IMessagingSdk& Current();
  // Null restores the default recording SDK.
  static void Install(std::shared_ptr<IMessagingSdk> sdk);
};

// Installs a fresh recording SDK for the lifetime of a scope (tests).
class ScopedMessagingSdk {
 public:
  ScopedMessagingSdk() : sdk_(std::make_shared<RecordingMessagingSdk>()) { MessagingSdk::Install(sdk_); }
  ~ScopedMessagingSdk() { MessagingSdk::Install(nullptr); }
  ScopedMessagingSdk(const ScopedMessagingSdk&) = delete;
  ScopedMessagingSdk& operator=(const ScopedMessagingSdk&) = delete;
  RecordingMessagingSdk* operator->() const { return sdk_.get(); }

 private:
  std::shared_ptr<RecordingMessagingSdk> sdk_;
};

}  // namespace platform::sdk

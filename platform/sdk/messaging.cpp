/*
 * Serves a push token through the thread pool and in-app messages through a separate callback
 * thread. AddReceiver fills a list of weak pointers; DeliverMessage and DismissMessage both go to
 * Deliver, which copies that list and posts one call that walks it. Delivery only queues work, so
 * WaitUntilDelivered is needed before reading what receivers got.
 */
#include "platform/sdk/messaging.h"

#include "platform/async/thread_pool.h"
#include "platform/engine/log_console.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/system/service_slot.h"

namespace platform::sdk {
namespace {
ServiceSlot<IMessagingSdk>& MessagingSlot() {
  static ServiceSlot<IMessagingSdk> slot;
  return slot;
}
}  // namespace

async::Task<std::string> RecordingMessagingSdk::GetTokenAsync() {
  std::string token;
  bool fail = false;
  {
    std::lock_guard lock(mutex_);
    ++tokenRequests_;
    token = token_;
    fail = failing_;
  }
  engine::EngineLog::Log("[MessagingSdk] GetTokenAsync");
  // Token and flag were copied under the lock, so a later SetToken or SetFailing does not change
  // this answer.
  return async::ThreadPool::Default().Run([token = std::move(token), fail]() -> std::string {
    if (fail) throw SdkFailure("messaging SDK unavailable");
    return token;
  });
}

void RecordingMessagingSdk::AddReceiver(std::string_view activityClass, const std::shared_ptr<IInAppMessageReceiver>& receiver) {
  {
    std::lock_guard lock(mutex_);
    registrations_.emplace_back(activityClass);
    if (failing_) throw SdkFailure("messaging plug-in unavailable");
    // Duplicates are not filtered: a receiver added twice gets each message twice.
    receivers_.push_back(receiver);
  }
  engine::EngineLog::Log("[MessagingSdk] AddReceiver " + std::string(activityClass));
}

void RecordingMessagingSdk::DeliverMessage(std::string key, std::string value) {
  Deliver(std::move(key), std::move(value), false);
}

void RecordingMessagingSdk::DismissMessage(std::string key, std::string value) {
  Deliver(std::move(key), std::move(value), true);
}

void RecordingMessagingSdk::Deliver(std::string key, std::string value, bool dismissed) {
  std::vector<std::weak_ptr<IInAppMessageReceiver>> receivers;
  {
    std::lock_guard lock(mutex_);
    // The copy fixes who gets this message at posting time and lets receivers run without mutex_,
    // so one may itself call AddReceiver; the newcomer sees only later messages.
    receivers = receivers_;
  }
  thread_.Post([receivers = std::move(receivers), key = std::move(key), value = std::move(value), dismissed] {
    for (const auto& weak : receivers) {
      // Keeps the receiver alive during its callback. A null given to AddReceiver also locks to
      // null and is skipped. A receiver that throws ends the loop, so those after it miss this
      // message.
      const auto receiver = weak.lock();
      if (!receiver) continue;
      if (dismissed) {
        receiver->onDismissed(key, value);
      } else {
        receiver->onReceive(key, value);
      }
    }
  });
}

void RecordingMessagingSdk::WaitUntilDelivered() { thread_.WaitUntilIdle(); }

std::vector<std::string> RecordingMessagingSdk::Registrations() const {
  std::lock_guard lock(mutex_);
  return registrations_;
}
int32_t RecordingMessagingSdk::TokenRequests() const {
  std::lock_guard lock(mutex_);
  return tokenRequests_;
}
void RecordingMessagingSdk::SetToken(std::string token) {
  std::lock_guard lock(mutex_);
  token_ = std::move(token);
}
void RecordingMessagingSdk::SetFailing(bool failing) {
  std::lock_guard lock(mutex_);
  failing_ = failing;
}

IMessagingSdk& MessagingSdk::Current() {
  static RecordingMessagingSdk fallback;
  IMessagingSdk* sdk = MessagingSlot().Get();
  return sdk ? *sdk : fallback;
}
void MessagingSdk::Install(std::shared_ptr<IMessagingSdk> sdk) { MessagingSlot().Install(std::move(sdk)); }

}  // namespace platform::sdk

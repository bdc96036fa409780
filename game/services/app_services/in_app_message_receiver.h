#pragma once
// The receiver the messaging plug-in calls with each in-app data message, on
// the plug-in's own thread. It only logs and passes the key and value on;
// with nobody listening yet the message goes no further than its line.
#include <memory>
#include <string>
#include <string_view>

#include "platform/di/dependencies.h"
#include "platform/di/factory.h"
#include "platform/sdk/messaging.h"
#include "platform/system/event.h"

namespace game::services::app_services {

using IInAppMessageReceiver = platform::sdk::IInAppMessageReceiver;

// Raised on the thread the plug-in called from.
class IInAppMessageEvents {
 public:
  virtual ~IInAppMessageEvents() = default;
  platform::Event<const std::string&, const std::string&> OnDataMessageReceived;
  platform::Event<const std::string&, const std::string&> OnDataMessageDismissed;
};

class InAppMessageReceiver final : public IInAppMessageReceiver, public IInAppMessageEvents {
 public:
  using Interfaces = platform::di::Contracts<IInAppMessageEvents, IInAppMessageReceiver>;
  static constexpr std::string_view LogPrefix = "[InAppMessageReceiver]";

  InAppMessageReceiver();
  void onReceive(const std::string& key, const std::string& value) override;
  void onDismissed(const std::string& key, const std::string& value) override;
};

// Makes the receiver and registers it with the plug-in's activity class; a
// failed registration reaches the caller, and the binding that needs the
// receiver fails with it.
class InAppMessageReceiverFactory final : public platform::di::IFactory<InAppMessageReceiver> {
 public:
  using Interfaces = platform::di::Contracts<platform::di::IFactory<InAppMessageReceiver>>;
  std::shared_ptr<InAppMessageReceiver> Create() override;
};

}  // namespace game::services::app_services

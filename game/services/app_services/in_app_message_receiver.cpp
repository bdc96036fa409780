/*
 * Passes in-app messages from the messaging plug-in to the game's events, and makes the receiver
 * that the plug-in is given.
 */
#include "game/services/app_services/in_app_message_receiver.h"

#include "libs/foundation/log.h"
#include "platform/engine/log_console.h"

namespace game::services::app_services {

using Orvendal::Logger::Log;

InAppMessageReceiver::InAppMessageReceiver() { Log::Debug("[InAppMessageReceiver] InAppMessageReceiver ctor"); }

// The line is written before the event is raised, so it is there even if a listener throws. Key
// and value go on by reference; a listener that defers its work must copy them.
void InAppMessageReceiver::onReceive(const std::string& key, const std::string& value) {
  Log::Debug("[InAppMessageReceiver] message received. Key: {0} Value: {1}", key, value);
  OnDataMessageReceived.Invoke(key, value);
}

void InAppMessageReceiver::onDismissed(const std::string& key, const std::string& value) {
  Log::Debug("[InAppMessageReceiver] message dismissed. Key: {0} Value: {1}", key, value);
  OnDataMessageDismissed.Invoke(key, value);
}

std::shared_ptr<InAppMessageReceiver> InAppMessageReceiverFactory::Create() {
  auto receiver = std::make_shared<InAppMessageReceiver>();
  const std::string_view activity = platform::sdk::IMessagingSdk::ActivityClass;
  platform::engine::EngineLog::Log("[InAppMessageReceiver] addReceiver to: " + std::string(activity));
  // The plug-in is given the same object the caller gets, so listeners added to the returned
  // receiver hear its messages.
  platform::sdk::MessagingSdk::Current().AddReceiver(activity, receiver);
  return receiver;
}

}  // namespace game::services::app_services

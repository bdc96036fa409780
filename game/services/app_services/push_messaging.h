#pragma once
// Push data messages as the game sees them: each a dictionary of exactly one
// key and its value, raised on the main thread in the order they arrived.
// The championship and the quest events start live events from them.
#include <map>
#include <string>

#include "platform/system/event.h"

namespace game::services::app_services {

using PushDataMessage = std::map<std::string, std::string>;

class IPushMessaging {
 public:
  virtual ~IPushMessaging() = default;
  platform::Event<const PushDataMessage&> OnDataMessageReceived;
};

}  // namespace game::services::app_services

#pragma once
// Push data messages raised by the test itself, on whichever thread it
// calls from, as the messaging SDK would before the game's hand-off.
#include "game/services/app_services/push_messaging.h"

namespace game::services::app_services::testing {

class RaisingPushMessaging final : public IPushMessaging {
 public:
  void RaiseDataMessage(const PushDataMessage& message) const { OnDataMessageReceived.Invoke(message); }
};

}  // namespace game::services::app_services::testing

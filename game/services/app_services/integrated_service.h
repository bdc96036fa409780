#pragma once
// An outside SDK that start-up starts before the player signs in: start-up
// calls Initialise of every bound service at once and waits for all.
#include "platform/async/task.h"

namespace game::services::app_services {

class IIntegratedService {
 public:
  virtual ~IIntegratedService() = default;
  virtual platform::async::Task<> Initialise() = 0;
};

}  // namespace game::services::app_services

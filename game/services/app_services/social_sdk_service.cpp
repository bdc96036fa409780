/*
 * Brings up the social SDK during start-up and turns a throw from it into a failed task, which the
 * caller sees when it waits.
 */
#include "game/services/app_services/social_sdk_service.h"

#include "platform/sdk/analytics_sdk.h"

namespace game::services::app_services {

using platform::async::Task;

Task<> SocialSdkService::Initialise() {
  try {
    auto& sdk = platform::sdk::SocialSdk::Current();
    if (!sdk.IsInitialized()) sdk.Init(nullptr);
  } catch (...) {
    return Task<>::FromException(std::current_exception());
  }
  return Task<>::CompletedTask();
}

}  // namespace game::services::app_services

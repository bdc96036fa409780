/*
 * Turns the configuration of one environment into a running attribution SDK: Initialise copies the
 * token into an SDK config, points the change callback at the deep-link listener and hands the
 * config over.
 */
#include "game/services/app_services/attribution_sdk_service.h"

#include <utility>

#include "platform/sdk/attribution.h"

namespace game::services::app_services {

using platform::async::Task;

// The environment is read once, here, and the configuration found is kept as a constant; a later
// switch of the controller's environment does not reach this service.
AttributionSdkService::AttributionSdkService(std::shared_ptr<AttributionDeepLinkListener> deepLinkListener,
                                             const std::shared_ptr<networking::EnvironmentController>& environment)
    : AttributionSdkService(std::move(deepLinkListener), FindAttributionConfiguration(environment->Environment())) {}

AttributionSdkService::AttributionSdkService(std::shared_ptr<AttributionDeepLinkListener> deepLinkListener,
                                             AttributionConfiguration configuration)
    : _deepLinkListener(std::move(deepLinkListener)), _configuration(std::move(configuration)) {}

Task<> AttributionSdkService::Initialise() {
  namespace sdk = platform::sdk;
  sdk::AttributionConfig config;
  config.AppToken = _configuration.AppToken;
  config.Environment = sdk::AttributionEnvironment::Production;
  // The SDK outlives the application container; a listener that has gone
  // with its container hears nothing more.
  config.AttributionChanged = [listener = std::weak_ptr<AttributionDeepLinkListener>(_deepLinkListener)](
                                  std::shared_ptr<const sdk::AttributionRecord> attribution) {
    // The lock owns the listener for the length of the call, so it cannot be destroyed half-way
    // when another thread drops the last other pointer.
    if (const auto alive = listener.lock()) alive->ProcessAttribution(std::move(attribution));
  };
  config.LogLevel = sdk::AttributionLogLevel::Error;
  config.LaunchDeferredDeepLink = true;
  // A throw from the start becomes a failed task, so the caller meets it when it waits and not at
  // the call.
  try {
    sdk::AttributionSdk::Current().Start(std::move(config));
  } catch (...) {
    return Task<>::FromException(std::current_exception());
  }
  return Task<>::CompletedTask();
}

}  // namespace game::services::app_services

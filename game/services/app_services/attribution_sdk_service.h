#pragma once
// Starts the attribution SDK with the app's token in the production
// environment; the attributions it reports go to the deep-link listener.
#include <memory>

#include "game/networking/environment_controller.h"
#include "game/services/app_services/attribution_configuration.h"
#include "game/services/app_services/attribution_deep_link_listener.h"
#include "game/services/app_services/integrated_service.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::services::app_services {

class AttributionSdkService final : public IIntegratedService, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<AttributionDeepLinkListener, networking::EnvironmentController>;
  using Interfaces = platform::di::Contracts<IIntegratedService, platform::IDisposable>;

  // Reads the configuration of the controller's environment; see
  // FindAttributionConfiguration for its failures.
  AttributionSdkService(std::shared_ptr<AttributionDeepLinkListener> deepLinkListener,
                        const std::shared_ptr<networking::EnvironmentController>& environment);
  AttributionSdkService(std::shared_ptr<AttributionDeepLinkListener> deepLinkListener, AttributionConfiguration configuration);

  // Already completed; an SDK that refuses to start fails it.
  platform::async::Task<> Initialise() override;
  void Dispose() override {}

 private:
  const std::shared_ptr<AttributionDeepLinkListener> _deepLinkListener;
  const AttributionConfiguration _configuration;
};

}  // namespace game::services::app_services

/*
 * Binds the path from attribution report to game server and analytics; the signal bus must already
 * be bound, since it is resolved while installing.
 */
#include "game/services/app_services/deep_link_installer.h"

#include "game/networking/custom_network.h"
#include "game/services/analytics/deep_link_event_model.h"
#include "game/services/app_services/attribution_deep_link_listener.h"
#include "game/services/app_services/deep_link_analytics_sender.h"
#include "game/services/app_services/messenger_id_reporter.h"
#include "platform/di/signal_bus.h"

namespace game::services::app_services {

void DeepLinkInstaller::InstallBindings() {
  auto& container = Container();
  container.Resolve<platform::di::SignalBus>()->DeclareSignal<analytics::DeepLinkReceivedModel>();
  // One instance serves both the interface and the concrete type, so the SDK service writes the id
  // into the same object the two handlers read.
  container.BindInterfacesAndSelfTo<AttributionDeepLinkListener>().AsSingle();
  container.BindInterfacesAndSelfTo<MessengerIdReporter>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<DeepLinkAnalyticsSender>().AsSingle().NonLazy();
}

}  // namespace game::services::app_services

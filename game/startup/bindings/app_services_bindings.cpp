#include "game/startup/bindings/app_services_bindings.h"

#include "game/services/app_services/versioning_service.h"
#include "game/services/app_services/vibration_system.h"
#include "game/services/player_settings/player_settings.h"
#include "game/stand_ins/analytics_services.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
namespace app_services = game::services::app_services;

void BindAppServices(di::DiContainer& container) {
  // Eager: the build's versions are worked out, and the running build stored,
  // when the container is built.
  container.BindInterfacesAndSelfTo<app_services::VersioningService>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<app_services::VibrationsSystem>().AsSingle().NonLazy();
  container.Install<si::AppUpdateInstaller>();
}

}  // namespace game::startup::bindings

#include "game/startup/bindings/app_services_bindings.h"

#include "game/services/app_services/app_update_model.h"
#include "game/services/app_services/versioning_service.h"
#include "game/services/app_services/vibration_system.h"
#include "game/services/player_settings/player_settings.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace app_services = game::services::app_services;

void BindAppServices(di::DiContainer& container) {
  // Eager: the build's versions are worked out, and the running build stored,
  // when the container is built.
  container.BindInterfacesAndSelfTo<app_services::VersioningService>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<app_services::VibrationsSystem>().AsSingle().NonLazy();
  container.Install<app_services::AppUpdateInstaller>();
}

}  // namespace game::startup::bindings

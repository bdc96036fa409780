#include "game/startup/bindings/app_services_bindings.h"

#include "game/networking/user_auth_model.h"
#include "game/services/app_services/vibration_system.h"
#include "game/services/player_settings/player_settings.h"
#include "game/stand_ins/analytics_services.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;
namespace app_services = game::services::app_services;

namespace {

// The server-oriented version as sign-in reads it.
class VersioningServiceAdapter final : public networking::IVersioningService {
 public:
  using Dependencies = di::Deps<si::VersioningService>;
  explicit VersioningServiceAdapter(std::shared_ptr<si::VersioningService> service) : service_(std::move(service)) {}
  std::string ServerOrientedVersion() const override { return service_->ServerOrientedVersion; }

 private:
  std::shared_ptr<si::VersioningService> service_;
};

}  // namespace

void BindAppServices(di::DiContainer& container) {
  container.Bind<si::VersioningService>().AsSingle().NonLazy();
  container.Bind<networking::IVersioningService>().To<VersioningServiceAdapter>().AsSingle();
  container.BindInterfacesAndSelfTo<app_services::VibrationsSystem>().AsSingle().NonLazy();
  container.Install<si::AppUpdateInstaller>();
}

}  // namespace game::startup::bindings

#include "game/startup/bindings/app_services_bindings.h"

#include "game/networking/user_auth_model.h"
#include "game/stand_ins/analytics_services.h"
#include "game/ui/widgets/vibration_system.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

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

// The interface's haptics over the phone's.
class UiVibrationAdapter final : public ui::IVibrationSystem {
 public:
  using Dependencies = di::Deps<si::IVibrationSystem>;
  explicit UiVibrationAdapter(std::shared_ptr<si::IVibrationSystem> system) : _system(std::move(system)) {}
  void Haptic(ui::HapticType type) override { _system->Haptic(static_cast<si::HapticType>(type)); }

 private:
  std::shared_ptr<si::IVibrationSystem> _system;
};

}  // namespace

void BindAppServices(di::DiContainer& container) {
  container.Bind<si::VersioningService>().AsSingle().NonLazy();
  container.Bind<networking::IVersioningService>().To<VersioningServiceAdapter>().AsSingle();
  container.Bind<si::VibrationsSystem>().AsSingle().NonLazy();
  container.Bind<si::IVibrationSystem>().To<si::VibrationsSystem>().FromResolve();
  container.Bind<ui::IVibrationSystem>().To<UiVibrationAdapter>().AsSingle();
  container.Install<si::AppUpdateInstaller>();
}

}  // namespace game::startup::bindings

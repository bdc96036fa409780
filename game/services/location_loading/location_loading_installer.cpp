/*
 * Registers the services of the location load in the container, each as a single shared instance.
 * The location change reaches the network in two layers: a LocationNetworkOperations built from
 * the resolved GameNetwork, and a small adapter that hands it to consumers as
 * ILocationChangeOperations.
 */
#include "game/services/location_loading/location_loading_installer.h"

#include "game/networking/custom_network.h"
#include "game/networking/feature_network_handlers.h"
#include "game/services/audio/audio_system.h"
#include "game/services/location_loading/screen_location_loader.h"

namespace game::services::location_loading {

namespace {

// The change of location as the location load sends it.
class NetworkLocationChange final : public ILocationChangeOperations {
 public:
  using Dependencies = platform::di::Deps<networking::LocationNetworkOperations>;
  explicit NetworkLocationChange(std::shared_ptr<networking::LocationNetworkOperations> operations)
      : _operations(std::move(operations)) {}
  // Returns the network call's own task, so the caller decides whether to await it or let it go.
  platform::async::Task<> ChangeLocation(int16_t locationID) override { return _operations->ChangeLocation(locationID); }

 private:
  std::shared_ptr<networking::LocationNetworkOperations> _operations;
};

}  // namespace

void LocationLoadingInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<LocationDependeciesLoader>().AsSingle();
  // Bound through its interfaces, so consumers ask for one of the contracts the strategy declares
  // and not for the class itself.
  container.BindInterfacesTo<LocationLoadingStrategy>().AsSingle();
  container.Bind<IScreenLocationLoaderStrategy>().To<ScreenLocationLoader>().AsSingle();
  container.Bind<networking::LocationNetworkOperations>()
      .FromMethod([](platform::di::InjectContext& context) {
        return std::make_shared<networking::LocationNetworkOperations>(context.Container->Resolve<networking::GameNetwork>());
      })
      .AsSingle()
      .NonLazy();
  container.Bind<ILocationChangeOperations>().To<NetworkLocationChange>().AsSingle();
  container.BindInterfacesAndSelfTo<LocationSceneProvider>().AsSingle();
}

}  // namespace game::services::location_loading

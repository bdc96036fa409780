#include "game/startup/bindings/balancing_bindings.h"

#include "game/networking/game_session_system.h"
#include "game/networking/log_client.h"
#include "game/stand_ins/balancing/storage_setup_model.h"
#include "game/stand_ins/balancing_services.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/startup/installer_fields.h"
#include "game/startup/location_scene_installers.h"

namespace game::startup {

namespace di = platform::di;
namespace si = game::stand_ins;

void EditorGameSettingsInstaller::InstallBindings() {
  auto& container = Container();
  auto bind = [&container](const auto& value, const char* name) {
    using T = typename std::decay_t<decltype(value)>::element_type;
    container.Bind<T>().FromInstance(Filled(value, "EditorGameSettingsInstaller", name));
  };
  bind(_rodUpgradeLocalSettings, "_rodUpgradeLocalSettings");
  bind(_aiPullerSettings, "_aiPullerSettings");
  bind(_fcMechanics, "_fcMechanics");
  bind(_fishingTensionsConfigs, "_fishingTensionsConfigs");
  bind(_fishingProcessConfig, "_fishingProcessConfig");
  bind(_LongHoldMechanicsConfig, "_LongHoldMechanicsConfig");
  bind(_tutorialStep3Settings, "_tutorialStep3Settings");
  bind(_tutorialState2Settings, "_tutorialState2Settings");
  bind(_tutorialTensionLimitPullingState, "_tutorialTensionLimitPullingState");
}

namespace bindings {

namespace {

// The operation log switch stays off until the balancing reads its tables.
class FixedNetworkingLogConfig final : public networking::INetworkingLogBalancingProvider {
 public:
  using Interfaces = di::Contracts<networking::INetworkingLogBalancingProvider>;
  networking::NetworkingLogConfig GetNetworkingLogConfig() const override { return {}; }
};

}  // namespace

void BindBalancingSettings(di::DiContainer& container) {
  BindBlankSettings<si::RadarLocationConfigs, si::RadarTargetSplashSettings>(container);
  container.BindInterfacesTo<si::RodButtonSettings>().FromInstance(std::make_shared<si::RodButtonSettings>());
  BindBlankSettings<si::StarProgressAnimationConfig>(container);
}

void BindBalancing(di::DiContainer& container) {
  container.Bind<si::LocalisationDataProvider>()
      .FromSubContainerResolve()
      .ByMethod([](di::DiContainer& sub) {
        sub.Bind<si::StorageLocalisationProvider>().AsSingle();
        sub.Bind<si::LocalisationDataProvider>().To<si::KeyLocalisationDataProvider>().AsSingle();
      })
      .AsCached();
  container.Bind<si::MeasurementProvider>().AsSingle();
  container.Bind<si::GameBalancingProvider>()
      .FromSubContainerResolve()
      .ByInstaller<si::GameBalancingProviderInstaller>()
      .AsCached();
  // The facade's sub-providers, as the player state and start-up read them.
  container.Bind<si::IGameBalancingProvider>()
      .FromMethod([](di::InjectContext& c) { return c.Container->Resolve<si::GameBalancingProvider>()->Tables; })
      .AsCached();
  container.Bind<si::IGameRulesBalancing>()
      .FromMethod([](di::InjectContext& c) { return c.Container->Resolve<si::GameBalancingProvider>()->Rules; })
      .AsCached();
  container.Bind<si::IFishingResultBalancingProvider>()
      .FromMethod([](di::InjectContext& c) { return c.Container->Resolve<si::GameBalancingProvider>()->FishingResult; })
      .AsCached();
  container.Bind<si::ILoadingHintsBalancing>()
      .FromMethod([](di::InjectContext& c) { return c.Container->Resolve<si::GameBalancingProvider>()->LoadingHints; })
      .AsCached();
  container.Bind<si::IGlobalConfig>()
      .FromMethod([](di::InjectContext& c) { return c.Container->Resolve<si::GameBalancingProvider>()->GlobalConfig; })
      .AsCached();
  container.BindInterfacesTo<FixedNetworkingLogConfig>().AsSingle();
  container.BindInterfacesTo<si::CurrentLocationRadarConfigProvider>().AsSingle();
  container.Bind<si::IGameBalancingSetupModel>()
      .FromSubContainerResolve()
      .ByInstaller<si::StorageSetupModelInstaller>()
      .AsCached();
}

}  // namespace bindings
}  // namespace game::startup

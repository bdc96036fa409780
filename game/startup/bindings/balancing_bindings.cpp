/*
 * Registers the balancing data, the localised texts and the tuning assets that other systems read.
 * Localisation, the balancing facade and the storage set-up model are each built in a
 * sub-container, which hides their inner parts and exposes one result. Narrower interfaces are
 * then forwarded to those results by lambdas that resolve the owner, so readers share one object
 * and its data. BindBalancingSettings and EditorGameSettingsInstaller add ready-made settings
 * objects instead, which must be loaded before they run.
 */
#include "game/startup/bindings/balancing_bindings.h"

#include "game/fishing/hud/health_bar.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/networking/game_session_system.h"
#include "game/player_state/item_consts.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/balancing/game_balancing_provider_installer.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/radar/radar_balancing_provider.h"
#include "game/services/balancing/rod_reward/rod_button_settings.h"
#include "game/services/balancing/storage_setup_model.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/localisation/storage_localisation_provider.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/startup/later_balancing_families.h"
#include "libs/game_utils/installer_fields.h"
#include "game/services/balancing/ai_puller/ai_puller_balancing_storage_provider.h"
#include "game/services/balancing/fishing_process/fishing_process_settings.h"
#include "game/services/balancing/long_hold/long_hold_mechanics_config.h"
#include "game/startup/location_scene_installers.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "platform/engine/camera.h"
#include "platform/ui/widgets.h"

namespace game::startup {

using Quellbay::Utils::Filled;

namespace di = platform::di;

// Each settings field is bound as a ready instance under its own type, by way of one shared
// lambda.
void EditorGameSettingsInstaller::InstallBindings() {
  auto& container = Container();
  // The contract type is taken from the smart pointer's element type: a field declared as
  // std::shared_ptr<X> is bound under X. The declared type counts, not the object's run-time type,
  // so changing a field's declaration also changes what readers must ask for.
  auto bind = [&container](const auto& value, const char* name) {
    using T = typename std::decay_t<decltype(value)>::element_type;
    // The name argument must match the field passed with it, since Filled receives it only as
    // text.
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

namespace sb = game::services::balancing;
namespace sl = game::services::localisation;

// The caller fills the four assets first: they are bound as they come, without Filled and without
// a default in place of a null.
void BindBalancingSettings(di::DiContainer& container, const BalancingSettingsAssets& assets) {
  container.Bind<sb::RadarLocationConfigs>().FromInstance(assets.RadarLocationConfigs);
  container.Bind<sb::ScriptableObjectTargetSplashConfig>().FromInstance(assets.TargetSplashConfig);
  // RodButtonSettings is reachable only through its interfaces, whereas the other three assets are
  // asked for by class.
  container.BindInterfacesTo<sb::RodButtonSettings>().FromInstance(assets.RodButtonSettings);
  container.Bind<sb::StarProgressAnimationConfig>().FromInstance(assets.StarProgressAnimationConfig);
}

void BindBalancing(di::DiContainer& container) {
  // StorageLocalisationProvider is bound only inside the sub-container, so outside readers cannot
  // resolve it and go through LocalisationDataProvider. AsCached on the outer binding keeps the
  // one result; without it, separate requests could each build a sub-container with its own
  // provider.
  container.Bind<sl::LocalisationDataProvider>()
      .FromSubContainerResolve()
      .ByMethod([](di::DiContainer& sub) {
        sub.Bind<sl::StorageLocalisationProvider>().AsSingle();
        sub.Bind<sl::LocalisationDataProvider>().AsSingle();
      })
      .AsCached();
  // The popups' texts are the same provider's.
  container.Bind<networking::ILocalisationDataProvider>()
      .FromMethod([](di::InjectContext& c) -> std::shared_ptr<networking::ILocalisationDataProvider> {
        return c.Container->Resolve<sl::LocalisationDataProvider>();
      })
      .AsCached();
  // The explicit return type converts the provider to its interface. Forwarding it, in place of a
  // second binding of the class, makes the language and the texts come from the same object.
  container.Bind<sl::ILanguageProvider>()
      .FromMethod([](di::InjectContext& c) -> std::shared_ptr<sl::ILanguageProvider> {
        return c.Container->Resolve<sl::LocalisationDataProvider>();
      })
      .AsCached();
  container.BindInterfacesAndSelfTo<sl::MeasurementProvider>().AsSingle();
  // One balancing container, built on the first request for the facade or any
  // of its interfaces: outside it every interface is the facade itself.
  container.BindInterfacesAndSelfTo<sb::GameBalancingProvider>()
      .FromSubContainerResolve()
      .ByMethod([](di::DiContainer& balancing) { sb::GameBalancingProviderInstaller(LaterBalancingFamilyInstallers()).InstallBindings(balancing); })
      .AsCached();
  // Asking for the global config first also builds the whole balancing container, because the
  // facade has to exist before GlobalConfig can be called. The answer is cached, so readers keep
  // the object returned by that first call.
  container.Bind<networking::IGlobalConfig>()
      .FromMethod([](di::InjectContext& c) { return c.Container->Resolve<sb::GameBalancingProvider>()->GlobalConfig(); })
      .AsCached();
  // This one is bound in the outer container, so what it needs from balancing reaches it through
  // the facade's interfaces, not through the sub-container's inner bindings.
  container.BindInterfacesTo<sb::CurrentLocationRadarConfigProvider>().AsSingle();
  // The set-up model gets a sub-container of its own, apart from the facade's, so the inner
  // bindings of the two do not meet.
  container.Bind<sb::IGameBalancingSetupModel>()
      .FromSubContainerResolve()
      .ByInstaller<sb::StorageSetupModelInstaller>()
      .AsCached();
}

}  // namespace bindings
}  // namespace game::startup

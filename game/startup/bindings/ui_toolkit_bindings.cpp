/*
 * Fills whatever container it is handed with the toolkit's services and designer settings, keeping
 * nothing between calls. The settings are read from JSON while the binding runs, so a bad asset
 * throws out of that call and not at some later resolve. Declaring the signal resolves the bus on
 * the spot, whereas the calls around it register bindings.
 */
#include "game/startup/bindings/ui_toolkit_bindings.h"

#include <nlohmann/json.hpp>

#include "game/services/balancing/rewards_claim/rewards_claim_flow_settings.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/startup/red_dot_system_configurators_installer.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/ui_flying_item_effect_asset_provider.h"
#include "game/ui/red_dots/red_dot_deltas_settings.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/toolkit/game_time_scale.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/toolkit/screen_adaptation.h"
#include "game/ui/red_dots/red_dot_priority_service.h"
#include "game/ui/widgets/maskable_graphics_mass_fix.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/signal_bus.h"
#include "platform/engine/application_paths.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"

namespace game::startup::bindings {

namespace di = platform::di;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

// The two failures differ by type: an absent file is an IOException with the full path, while text
// that is not JSON, an empty text included, becomes a FormatException with the bare file name and
// the parser's message. The read stands outside the try block, so what it throws passes through
// unchanged.
nlohmann::json ReadUiToolkitAsset(const std::string& file) {
  const auto path = platform::engine::ApplicationPaths::resourcesPath() / UiToolkitAssetsFolder / file;
  const auto text = platform::storage::ReadFileIfExists(path, 1u << 20);
  if (!text) throw platform::IOException("The designer asset '" + path.string() + "' was not found.");
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& error) {
    throw platform::FormatException(file + ": does not parse: " + error.what());
  }
}

// The assets are taken one after another, so the first that throws leaves the earlier bindings in
// place and the later ones unmade. Each file name also goes to FromJson, for its error texts.
void BindUiToolkitSettings(di::DiContainer& container) {
  const std::string prioritiesFile = std::string(ui::RedDotPrioritySettings::AssetName) + ".json";
  container.Bind<ui::RedDotPrioritySettings>().FromInstance(
      ui::RedDotPrioritySettings::FromJson(ReadUiToolkitAsset(prioritiesFile), prioritiesFile));
  const std::string dotFile = std::string(ui::RedDotControllerSettings::AssetName) + ".json";
  container.Bind<ui::RedDotControllerSettings>().FromInstance(
      ui::RedDotControllerSettings::FromJson(ReadUiToolkitAsset(dotFile), dotFile));
  // The claim popups' tuning, which the balancing facade serves.
  using services::balancing::RewardsClaimFlowSettings;
  const std::string claimFile = std::string(RewardsClaimFlowSettings::AssetName) + ".json";
  // Bound by its interfaces as well as its own type, all giving this one instance.
  container.BindInterfacesAndSelfTo<RewardsClaimFlowSettings>().FromInstance(
      RewardsClaimFlowSettings::FromJson(ReadUiToolkitAsset(claimFile), claimFile));
  const std::string effectsFile = std::string(ui::UiFlyingItemEffectAssetProvider::AssetName) + ".json";
  auto effects = ui::UiFlyingItemEffectAssetProvider::FromJson(ReadUiToolkitAsset(effectsFile), effectsFile);
  // Runs before the binding, so nobody can resolve a provider that has not been set up.
  effects->Setup();
  container.Bind<ui::UiFlyingItemEffectAssetProvider>().FromInstance(effects);
  const std::string deltasFile = std::string(ui::RedDotDeltasSettings::AssetName) + ".json";
  container.Bind<ui::RedDotDeltasSettings>().FromInstance(ui::RedDotDeltasSettings::FromJson(ReadUiToolkitAsset(deltasFile), deltasFile));
}

void BindUiToolkit(di::DiContainer& container) {
  Ext::BindCrossSceneProvider<ui::IUiItemsFlyMechanicsService>(container);
  Ext::BindCrossSceneProvider<ui::InputLockController>(container);
  Ext::BindCrossSceneProvider<ui::IRedDotService>(container);
  container.Bind<ui::GameTimeScaleChangingService>().AsSingle();
  // NonLazy has the container create the mask fix without anyone asking for it; both contracts
  // lead to the same single instance.
  container.Bind<ui::MaskableGraphicsMassFix, platform::IDisposable>().To<ui::MaskableGraphicsMassFix>().AsSingle().NonLazy();
}

void DeclareUiToolkitSignals(di::DiContainer& container) {
  container.Resolve<di::SignalBus>()->DeclareSignal<ui::SwitchLayoutSignal>();
}

void BindUiToolkitScene(di::DiContainer& container) {
  container.Bind<ui::RedDotPriorityService, ui::IRedDotPriorityService>().To<ui::RedDotPriorityService>().AsSingle();
}

void BindRedDotConfigurators(di::DiContainer& container) { container.Install<RedDotSystemConfiguratorsInstaller>(); }

}  // namespace game::startup::bindings

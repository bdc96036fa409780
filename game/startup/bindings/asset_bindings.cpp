/*
 * Registers the sprite and prefab providers, the quality and performance services and the location
 * loading, plus one scene's audio. BindAssetSettings supplies settings objects and BindAssets the
 * services, while GameAudioSystemsInstaller is a separate installer with its own container. Most
 * lines only record how an object is to be made. The pipeline group, the renderer data and the
 * performance HUD are made later inside lambdas, so their loads and lookups run when something
 * asks for them, and a failed load appears there and not during binding.
 */
#include "game/startup/bindings/asset_bindings.h"

#include "game/fishing/hud/health_bar.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/settings/rod_upgrade_local_settings.h"
#include "game/fishing/rod/game_rod.h"
#include "game/fishing/scene/location_anchors.h"
#include "game/fishing/scene/scene_cameras.h"
#include "game/fishing/scene/water_effects.h"
#include "game/networking/global_config.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/player_state_model.h"
#include "game/services/audio/audio_system.h"
#include "game/services/audio/wave_audio.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/fishing/rod/reel_audio.h"
#include "game/services/performance/performance_manager_hud.h"
#include "game/services/performance/performance_monitor.h"
#include "game/services/performance/quality_manager.h"
#include "game/services/render_passes/render_features.h"
#include "game/services/dynamic_assets/material_providers.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/stand_ins/tutorial_scene_services.h"
#include "game/startup/bindings/settings_assets.h"
#include "libs/game_utils/installer_fields.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/location_loading_adapters.h"
#include "game/tutorial/lessons/tutorial_step1_pulling_settings.h"
#include "game/ui/flying_items/fly_mechanics.h"
#include "game/ui/flying_items/flying_element_overrides.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/assets/addressables.h"
#include "platform/di/factory.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/camera.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace game::startup {

using Quellbay::Utils::Filled;

namespace di = platform::di;
namespace da = game::services::dynamic_assets;
namespace sp = game::services::performance;

void GameAudioSystemsInstaller::InstallBindings() {
  auto& container = Container();
  // The installer and field names travel with the value as plain strings, so a rename of the field
  // has to be repeated here by hand.
  container.Bind<fishing::ReelAudioSettings>().FromInstance(
      Filled(_reelAudioSettings, "GameAudioSystemsInstaller", "_reelAudioSettings"));
  // Both contracts stand in one statement, so a request for AmbientAudioSystem and one for
  // IAmbientAudio reach the same object. The four systems below are bound under their classes
  // alone.
  container.Bind<fishing::AmbientAudioSystem, services::audio::IAmbientAudio>().To<fishing::AmbientAudioSystem>().AsSingle();
  container.Bind<fishing::MusicAudioSystem>().AsSingle();
  container.Bind<fishing::MixedAudioSystem>().AsSingle();
  container.Bind<fishing::FishingGameAudioSystem>().AsSingle();
  container.Bind<fishing::FishingGameUiAudioSystem>().AsSingle();
}

namespace bindings {

// The monitor settings are settled at once, while the other two assets are described by lambdas
// and read on first use.
void BindAssetSettings(di::DiContainer& container, std::shared_ptr<sp::PerformanceMonitorSettings> performanceMonitorSettings,
                       const std::string& renderPipelineAssetGroup) {
  container.Bind<sp::PerformanceMonitorSettings>().FromInstance(
      performanceMonitorSettings ? performanceMonitorSettings : std::make_shared<sp::PerformanceMonitorSettings>());
  // The group name is captured by copy because the lambda outlives this call, and the reference
  // parameter may be gone by the time it runs. AsCached keeps the loaded group, so later requests
  // do not load again.
  container.Bind<sp::RenderPipelineAssetGroup>()
      .FromMethod([renderPipelineAssetGroup] {
        // WaitForCompletion turns the asynchronous load into a blocking one, because a resolve has
        // to return a finished object. The first request therefore holds its thread for the whole
        // load.
        auto handle = platform::assets::Addressables::LoadAssetAsync<sp::RenderPipelineAssetGroup>(renderPipelineAssetGroup);
        auto group = handle.WaitForCompletion();
        // A load that yields no group passes on the handle's own exception, so the requester sees
        // the cause and not a null pointer.
        if (!group) std::rethrow_exception(handle.OperationException());
        return group;
      })
      .AsCached();
  container.Bind<services::render_passes::RendererData>()
      .FromMethod([] {
        // AssetName serves twice: here as the file name under the Rendering folder, and below as
        // the name handed to the parser along with the text.
        const auto path = platform::engine::ApplicationPaths::resourcesPath() / "Rendering" / services::render_passes::RendererData::AssetName;
        const auto text = platform::storage::ReadFileIfExists(path, 1u << 20);
        // ReadFileIfExists reports an absent file as an empty result, not an error, so the
        // exception naming the full path is raised here.
        if (!text) throw platform::IOException("The renderer data '" + path.string() + "' was not found.");
        return services::render_passes::RendererData::FromDesignerValues(*text, services::render_passes::RendererData::AssetName);
      })
      .AsCached();
}

void BindAssets(di::DiContainer& container, const std::shared_ptr<platform::engine::GameObject>& host) {
  // Sprite providers.
  container.BindInterfacesAndSelfTo<da::LowercaseSpriteAtlasRepositoryLoader>().AsSingle();
  container.BindInterfacesAndSelfTo<da::AtlasSpriteProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<da::LayoutDefinitionsPackRepositoryLoader>().AsSingle();
  container.BindInterfacesAndSelfTo<da::ItemSpriteLayoutDefinitionProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<da::DirectGameRodPrefabRepositoryLoader>().AsSingle();
  container.BindInterfacesAndSelfTo<da::ChestSpriteProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<da::BoosterSpriteProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<da::ItemSpriteProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<da::MultipleItemSpriteProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<da::ShopItemSpriteProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<da::SimpleCardSpriteProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<da::StarProgressSpriteProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<da::QuestEventsSpriteProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<da::GameRodPrefabProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<da::RodSpriteProvider>().AsSingle();
  container.Bind<da::RodCardAddressablesLoadDataProvider>().AsSingle();

  // Quality and performance.
  container.BindInterfacesAndSelfTo<sp::QualityManager>().AsSingle();
  container.Bind<sp::PerformanceMonitor>().AsSingle();
  // The HUD is a component, so the host creates it and the container does not. Each call of the
  // factory adds another HUD to the host. The captured shared pointer keeps the host alive as long
  // as the factory's method is held.
  container.BindFactory<di::PlaceholderFactory<sp::PerformanceManagerHud>>().FromMethod([host](di::DiContainer& c) {
    auto hud = host->AddComponent<sp::PerformanceManagerHud>();
    // AddComponent passes no dependencies, so Construct has to follow before the HUD is handed
    // out. QualityManager is bound just above, but IBenchmarkCheats is not bound in this function
    // and must be in the container by the time the factory is used.
    hud->Construct(c.Resolve<sp::QualityManager>(), c.Resolve<sp::IBenchmarkCheats>());
    return hud;
  });

  // Asset factories and the location loading.
  BindLocationLoading(container);
  container.BindInterfacesAndSelfTo<da::DirectMaterialRepositoryLoader>().AsSingle();
  container.BindInterfacesAndSelfTo<da::DirectMaterialProvider>().AsSingle();
}

}  // namespace bindings
}  // namespace game::startup

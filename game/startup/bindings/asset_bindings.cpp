#include "game/startup/bindings/asset_bindings.h"

#include "game/stand_ins/asset_services.h"
#include "game/startup/bindings/settings_assets.h"
#include "game/startup/installer_fields.h"
#include "game/startup/location_scene_installers.h"
#include "game/startup/location_loading_adapters.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/di/factory.h"

namespace game::startup {

namespace di = platform::di;
namespace si = game::stand_ins;

void GameAudioSystemsInstaller::InstallBindings() {
  auto& container = Container();
  container.Bind<si::ReelAudioSettings>().FromInstance(Filled(_reelAudioSettings, "GameAudioSystemsInstaller", "_reelAudioSettings"));
  container.Bind<si::AmbientAudioSystem>().AsSingle();
  container.Bind<si::MusicAudioSystem>().AsSingle();
  container.Bind<si::MixedAudioSystem>().AsSingle();
  container.Bind<si::FishingGameAudioSystem>().AsSingle();
  container.Bind<si::FishingGameUiAudioSystem>().AsSingle();
}

namespace bindings {

void BindAssetSettings(di::DiContainer& container) {
  BindBlankSettings<si::PerformanceMonitorSettings>(container);
  container.Bind<si::RenderPipelineAssetGroup>().FromMethod([] { return std::make_shared<si::RenderPipelineAssetGroup>(); });
  BindBlankSettings<si::RendererData>(container);
}

void BindAssets(di::DiContainer& container, const std::shared_ptr<platform::engine::GameObject>& host) {
  // Sprite providers.
  container.Bind<si::LowercaseSpriteAtlasRepositoryLoader>().AsSingle();
  container.Bind<si::AtlasSpriteProvider>().AsSingle();
  container.Bind<si::LayoutDefinitionsPackRepositoryLoader>().AsSingle();
  si::BindRecording<si::ItemSpriteLayoutDefinitionProvider, si::RecordingPreloader<si::ItemSpriteLayoutDefinitionProvider>>(
      container, "ItemSpriteLayoutDefinitionProvider");
  container.Bind<si::DirectGameRodPrefabRepositoryLoader>().AsSingle();
  si::BindRecording<si::ChestSpriteProvider, si::RecordingPreloader<si::ChestSpriteProvider>>(container, "ChestSpriteProvider");
  si::BindRecording<si::ItemSpriteProvider, si::RecordingPreloader<si::ItemSpriteProvider>>(container, "ItemSpriteProvider");
  si::BindRecording<si::MultipleItemSpriteProvider, si::RecordingPreloader<si::MultipleItemSpriteProvider>>(
      container, "MultipleItemSpriteProvider");
  si::BindRecording<si::ShopItemSpriteProvider, si::RecordingPreloader<si::ShopItemSpriteProvider>>(container,
                                                                                                   "ShopItemSpriteProvider");
  si::BindRecording<si::SimpleCardSpriteProvider, si::RecordingPreloader<si::SimpleCardSpriteProvider>>(
      container, "SimpleCardSpriteProvider");
  si::BindRecording<si::BoosterSpriteProvider, si::RecordingPreloader<si::BoosterSpriteProvider>>(container,
                                                                                                 "BoosterSpriteProvider");
  si::BindRecording<si::StarProgressSpriteProvider, si::RecordingPreloader<si::StarProgressSpriteProvider>>(
      container, "StarProgressSpriteProvider");
  si::BindRecording<si::QuestEventsSpriteProvider, si::RecordingPreloader<si::QuestEventsSpriteProvider>>(
      container, "QuestEventsSpriteProvider");
  container.Bind<si::GameRodPrefabProvider>().AsSingle();
  container.Bind<si::RodSpriteProvider>().AsSingle();

  // Quality and performance.
  container.Bind<si::QualityManager>().AsSingle();
  container.Bind<si::PerformanceMonitor>().AsSingle();
  container.BindFactory<di::PlaceholderFactory<si::PerformanceManagerHud>>().FromMethod(
      [host](di::DiContainer&) { return host->AddComponent<si::PerformanceManagerHud>(); });

  // Asset factories and the location loading.
  BindLocationLoading(container);
  container.Bind<si::DirectMaterialRepositoryLoader>().AsSingle();
  container.Bind<si::DirectMaterialProvider>().AsSingle();
  container.Install<si::AudioSystemsInstaller>();
}

}  // namespace bindings
}  // namespace game::startup

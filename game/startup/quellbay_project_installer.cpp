#include "game/startup/quellbay_project_installer.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/networking/custom_request_handling_test.h"
#include "game/networking/custom_request_result_handler_provider.h"
#include "game/networking/environment_controller.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/local_preferences.h"
#include "game/networking/log_client.h"
#include "game/networking/network_state_observers.h"
#include "game/networking/networking_error_handling_service.h"
#include "game/networking/shop_networking.h"
#include "game/networking/user_auth_model.h"
#include "game/networking/user_data_sync_model.h"
#include "game/player_state/area_rewards.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/inventory_trackers.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/rewards_claim_system.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/stand_ins/analytics_services.h"
#include "game/stand_ins/asset_services.h"
#include "game/stand_ins/balancing/storage_setup_model.h"
#include "game/stand_ins/balancing_services.h"
#include "game/stand_ins/cards_menu_services.h"
#include "game/stand_ins/cards_services.h"
#include "game/stand_ins/championship_services.h"
#include "game/stand_ins/chests_service.h"
#include "game/stand_ins/chests_services.h"
#include "game/stand_ins/collections_services.h"
#include "game/stand_ins/daily_challenge_services.h"
#include "game/stand_ins/developer_tools_services.h"
#include "game/stand_ins/duel_participants.h"
#include "game/stand_ins/duel_screens_services.h"
#include "game/stand_ins/duels_services.h"
#include "game/stand_ins/equipped_cards_data.h"
#include "game/stand_ins/fishing_round_records.h"
#include "game/stand_ins/fishing_round_services.h"
#include "game/stand_ins/main_menu_services.h"
#include "game/stand_ins/pulling_services.h"
#include "game/stand_ins/quest_events_services.h"
#include "game/stand_ins/radar_services.h"
#include "game/stand_ins/rewards_screens_services.h"
#include "game/stand_ins/shop_model.h"
#include "game/stand_ins/shop_services.h"
#include "game/stand_ins/tutorial_services.h"
#include "game/stand_ins/ui_framework_services.h"
#include "game/stand_ins/ui_toolkit_services.h"
#include "game/startup/build_version_model.h"
#include "game/startup/cancellation_service.h"
#include "game/startup/class_dependencies.h"
#include "game/startup/game_session.h"
#include "game/startup/global_config.h"
#include "game/startup/hard_reloading_system.h"
#include "game/startup/loaded_objects.h"
#include "game/startup/orvendal_protocol_api_installer.h"
#include "game/startup/project_sub_installers.h"
#include "game/startup/reload_counter.h"
#include "game/startup/scene_installers.h"
#include "game/startup/startup_flow_installers.h"
#include "game/startup/time_limited_game_session_system.h"
#include "game/startup/unobserved_exceptions_sink.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/game_utils/frame_updates_manager.h"
#include "platform/di/signal_bus.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/storage/preferences_holder.h"
#include "platform/storage/protected_store.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"

namespace di = platform::di;
namespace si = game::stand_ins;
namespace gn = game::networking;
namespace ps = game::player_state;

ORV_DI_DEFINE_CONSTRUCTION(::game::networking::NetworkingErrorHandlingService, ::game::stand_ins::LocalisationDataProvider, ::game::stand_ins::BadConnectionViewEntrySystem, ::game::stand_ins::BadConnectionViewEntryData)
ORV_DI_DEFINE_CONSTRUCTION(::game::networking::UserDataCleanUpSystem, ::game::networking::LocalUserData)
ORV_DI_DEFINE_CONSTRUCTION(::game::networking::TutorialNetworkHandler, ::game::networking::GameNetwork)
ORV_DI_DEFINE_CONSTRUCTION(::game::networking::LureMenuNetworkOperations, ::game::networking::GameNetwork)
ORV_DI_DEFINE_CONSTRUCTION(::game::networking::ShopNetworking, ::game::networking::GameNetwork)

namespace game::startup {

using Quellbay::Utils::ContainerQuellbayStaticExtensions;
using Quellbay::Utils::DetachedObjects;

namespace {

// The operation log switch stays off until the balancing reads its tables.
class FixedNetworkingLogConfig final : public gn::INetworkingLogBalancingProvider {
 public:
  using Interfaces = di::Contracts<gn::INetworkingLogBalancingProvider>;
  gn::NetworkingLogConfig GetNetworkingLogConfig() const override { return {}; }
};

// The engine's preference store and the protected store beside it in the
// persistent data folder.
std::shared_ptr<gn::LocalPreferences> EnginePreferences() {
  auto& current = platform::storage::PreferencesHolder::Current();
  std::shared_ptr<platform::storage::IPreferences> plain(std::shared_ptr<void>(), &current);
  return std::make_shared<gn::LocalPreferences>(
      std::move(plain), std::make_shared<platform::storage::ProtectedStore>(platform::engine::ApplicationPaths::persistentDataPath()));
}

// The server-oriented version as sign-in reads it.
class VersioningServiceAdapter final : public gn::IVersioningService {
 public:
  using Dependencies = di::Deps<si::VersioningService>;
  explicit VersioningServiceAdapter(std::shared_ptr<si::VersioningService> service) : service_(std::move(service)) {}
  std::string ServerOrientedVersion() const override { return service_->ServerOrientedVersion; }

 private:
  std::shared_ptr<si::VersioningService> service_;
};

std::shared_ptr<platform::engine::Transform> ObjectPoolRoot() {
  using platform::engine::GameObject;
  constexpr std::string_view PoolName = "Object Pool";
  std::shared_ptr<GameObject> pool;
  ForEachLoadedObject([&](const std::shared_ptr<GameObject>& root) {
    for (const auto& transform : root->GetComponentsInChildren<platform::engine::Transform>(false)) {
      if (transform->gameObject().name() == PoolName) {
        pool = platform::engine::SharedOf(transform->gameObject());
        return true;
      }
    }
    return false;
  });
  if (!pool) {
    pool = GameObject::Create(std::string(PoolName));
    // Headless there is nothing to scale; the overlay canvas is what pooled
    // interface objects hang under.
    pool->AddComponent<platform::ui::Canvas>();
  }
  pool->SetActive(false);
  platform::engine::SceneManager::DontDestroyOnLoad(*pool);
  DetachedObjects::Register(pool);
  return platform::engine::SharedOf(pool->transform());
}

// The first popup-layer root of layer 0 in the loaded scenes.
std::shared_ptr<platform::engine::GameObject> FindPopupsLayerRoot() {
  std::shared_ptr<platform::engine::GameObject> found;
  ForEachLoadedObject([&](const std::shared_ptr<platform::engine::GameObject>& root) {
    for (const auto& layer : root->GetComponentsInChildren<si::PopupsLayerRoot>(true)) {
      if (layer->Layer == 0) {
        found = platform::engine::SharedOf(layer->gameObject());
        return true;
      }
    }
    return false;
  });
  if (!found) throw platform::InvalidOperationException("No PopupsLayerRoot with layer 0 in the loaded scenes.");
  return found;
}

// The first component of type T in the loaded scenes, inactive objects
// included; null when there is none.
template <class T>
std::shared_ptr<T> FindInLoadedScenes() {
  std::shared_ptr<T> found;
  ForEachLoadedObject([&](const std::shared_ptr<platform::engine::GameObject>& root) {
    found = root->GetComponentInChildren<T>(true);
    return found != nullptr;
  });
  return found;
}

}  // namespace

void QuellbayProjectSettingsInstaller::InstallBindings() {
  auto& container = Container();
  container.SetName("Project settings");
  // The settings assets of the later subsystems hold no designer values yet.
  container.Bind<si::PerformanceMonitorSettings>().FromInstance(std::make_shared<si::PerformanceMonitorSettings>());
  container.Bind<si::BenchmarkAiSettings>().FromInstance(std::make_shared<si::BenchmarkAiSettings>());
  container.Bind<si::UnsuccessfulFishingSettings>().FromInstance(std::make_shared<si::UnsuccessfulFishingSettings>());
  container.BindInterfacesAndSelfTo<si::CardsSettings>().FromInstance(std::make_shared<si::CardsSettings>());
  container.Bind<si::RodPartsVisualSettings>().FromInstance(std::make_shared<si::RodPartsVisualSettings>());
  container.Bind<si::BoostersSettings>().FromInstance(std::make_shared<si::BoostersSettings>());
  container.Bind<si::RenderPipelineAssetGroup>().FromMethod([] { return std::make_shared<si::RenderPipelineAssetGroup>(); });
  container.Bind<si::RedDotPrioritySettings>().FromInstance(std::make_shared<si::RedDotPrioritySettings>());
  container.Bind<si::CardsFaderSettings>().FromInstance(std::make_shared<si::CardsFaderSettings>());
  container.Bind<si::DuelsUnlockTestSettings>().FromInstance(std::make_shared<si::DuelsUnlockTestSettings>());
  container.Bind<si::FlyEffectSettings>().FromInstance(std::make_shared<si::FlyEffectSettings>());
  container.Bind<si::RadarLocationConfigs>().FromInstance(std::make_shared<si::RadarLocationConfigs>());
  container.Bind<si::RadarTargetSplashSettings>().FromInstance(std::make_shared<si::RadarTargetSplashSettings>());
  container.Bind<si::RodLineLocationConfigs>().FromInstance(std::make_shared<si::RodLineLocationConfigs>());
  container.BindInterfacesAndSelfTo<si::RewardsClaimFlowSettings>().FromInstance(std::make_shared<si::RewardsClaimFlowSettings>());
  container.Bind<si::RedDotDeltasSettings>().FromInstance(std::make_shared<si::RedDotDeltasSettings>());
  container.Bind<si::WaitingStateSettings>().FromInstance(std::make_shared<si::WaitingStateSettings>());
  container.Bind<si::BaitThrowingGameSettings>().FromInstance(std::make_shared<si::BaitThrowingGameSettings>());
  container.Bind<si::CastingStateSettings>().FromInstance(std::make_shared<si::CastingStateSettings>());
  container.Bind<si::ReelSettings>().FromInstance(std::make_shared<si::ReelSettings>());
  container.Bind<si::StartCastSettings>().FromInstance(std::make_shared<si::StartCastSettings>());
  container.Bind<si::PullingRodMoveSettings>().WithId("NormalSettings").FromInstance(std::make_shared<si::PullingRodMoveSettings>());
  container.Bind<si::PullingRodMoveSettings>().WithId("PowerMoveSettings").FromInstance(std::make_shared<si::PullingRodMoveSettings>());
  container.Bind<si::FishBitingStateSettings>().FromInstance(std::make_shared<si::FishBitingStateSettings>());
  container.Bind<si::PullUpStateSettings>().FromInstance(std::make_shared<si::PullUpStateSettings>());
  container.BindInterfacesAndSelfTo<si::ShopStateSettings>().FromInstance(std::make_shared<si::ShopStateSettings>());
  container.Bind<si::MatchmakingStateSettings>().FromInstance(std::make_shared<si::MatchmakingStateSettings>());
  container.Bind<si::LureSelectionStateSettings>().FromInstance(std::make_shared<si::LureSelectionStateSettings>());
  container.Bind<si::DuelStateSettings>().FromInstance(std::make_shared<si::DuelStateSettings>());
  container.Bind<si::DuelResultSettings>().FromInstance(std::make_shared<si::DuelResultSettings>());
  container.Bind<si::RendererData>().FromInstance(std::make_shared<si::RendererData>());
  container.Bind<si::DuelParticipantViewControllerSettings>().FromInstance(
      std::make_shared<si::DuelParticipantViewControllerSettings>());
  container.Bind<si::RadarFishSettings>().FromInstance(std::make_shared<si::RadarFishSettings>());
  container.Bind<si::HealthBarSettings>().FromInstance(std::make_shared<si::HealthBarSettings>());
  container.BindInterfacesTo<si::RodButtonSettings>().FromInstance(std::make_shared<si::RodButtonSettings>());
  container.Bind<si::ChestInfoSpriteNameProvider>().FromInstance(std::make_shared<si::ChestInfoSpriteNameProvider>());
  container.Bind<si::UnbreakableLinePullingStateSettings>().FromInstance(
      std::make_shared<si::UnbreakableLinePullingStateSettings>());
  container.Bind<si::TutorialDuel3Settings>().FromInstance(std::make_shared<si::TutorialDuel3Settings>());
  container.Bind<si::LevelUpRewardsPopupSettings>().FromInstance(std::make_shared<si::LevelUpRewardsPopupSettings>());
  container.Bind<si::FreeChestSettings>().FromInstance(std::make_shared<si::FreeChestSettings>());
  container.Bind<si::StarProgressAnimationConfig>().FromInstance(std::make_shared<si::StarProgressAnimationConfig>());
  container.Bind<si::MockFishCollections>().FromInstance(std::make_shared<si::MockFishCollections>());
}

void QuellbayProjectInstaller::InstallBindings() {
  auto& container = Container();
  auto self = platform::engine::SharedOf(gameObject());
  using Ext = ContainerQuellbayStaticExtensions;

  container.BindInterfacesAndSelfTo<UnobservedExceptionsSink>().FromInstance(std::make_shared<UnobservedExceptionsSink>()).NonLazy();
  container.Install<CancellationsServiceInstaller>();
  // The one record of what the stand-ins of later subsystems were asked.
  container.Bind<si::CallLog>().AsSingle();
  container.Bind<platform::engine::Transform>().WithId("Pool").FromMethod(&ObjectPoolRoot).AsSingle().NonLazy();
  container.Bind<std::string>().WithId("AppStringVersion").FromInstance(std::make_shared<std::string>(_versionText));
  Ext::BindCrossSceneProvider<si::FishingGameStateMachine>(container);
  Ext::BindCrossSceneProvider<si::FishingGameInterfaceController>(container);
  Ext::BindCrossSceneProvider<si::IUiItemsFlyMechanicsService>(container);
  Ext::BindCrossSceneProvider<si::DuelFlowManager>(container);
  Ext::BindCrossSceneProvider<si::ILuresMenuModel>(container);
  Ext::BindCrossSceneProvider<si::InputLockController>(container);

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
  container.Bind<si::ChestInfoSpriteProvider>().AsSingle();
  container.Bind<si::ChestContentModelFactory>().AsSingle();

  // Game session.
  container.BindInterfacesAndSelfTo<GameSessionData>().AsSingle();
  container.Bind<IGameSessionSystem>().To<GameSessionSystem>().AsSingle();
  container.BindInterfacesAndSelfTo<TimeLimitedGameSessionSystem>().AsSingle().NonLazy();
  container.Bind<IHardReloadPort>().To<SceneLayerHardReloadPort>().AsSingle();
  container.Bind<HardReloadingSystem, platform::IDisposable>().To<HardReloadingSystem>().AsSingle().NonLazy();

  container.Bind<si::FishingGameInputModel>().AsSingle();
  container.Bind<ps::PlayerStateModel>().AsSingle();
  container.Bind<ps::IBestFishIds>().To<ps::CustomFishBestFishIds>().AsSingle();
  container.Bind<ps::FishingStateModel>().AsSingle();
  container.Bind<ps::DuelStateModel>()
      .FromMethod([](di::InjectContext& context) {
        auto& c = *context.Container;
        return std::make_shared<ps::DuelStateModel>(c.Resolve<si::PlayerDuelParticipantModel>()->Model,
                                                    c.Resolve<si::BotDuelParticipantModel>()->Model,
                                                    c.Resolve<si::IGameRulesBalancing>());
      })
      .AsSingle();
  container.Bind<si::PlayerDuelParticipantModel>().AsSingle();
  container.Bind<si::BotDuelParticipantModel>().AsSingle();
  container.BindInterfacesAndSelfTo<ps::UserInventory>().AsSingle();
  container.Bind<ps::ItemConsts>().AsSingle();
  container.Bind<ps::CustomFishValidator>().AsSingle();
  container.Bind<BuildVersionModel>()
      .FromMethod([](di::InjectContext& c) {
        return std::make_shared<BuildVersionModel>(*c.Container->Resolve<std::string>("AppStringVersion"));
      })
      .AsSingle();
  container.Bind<ps::TutorialStateModel>().AsSingle();
  container.Bind<ReloadCounter>().AsSingle();
  container.Bind<si::CardEquipmentModel>().AsSingle().NonLazy();
  container.Bind<si::DuelAnalyticsData>().AsSingle();
  container.BindInterfacesAndSelfTo<ps::TensionData>().AsSingle();
  container.Install<si::RadarProjectInstaller>();
  container.Bind<si::GameCeremoniesData>().AsSingle();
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
  container.Bind<IGlobalConfig>()
      .FromMethod([](di::InjectContext& c) { return c.Container->Resolve<si::GameBalancingProvider>()->GlobalConfig; })
      .AsCached();
  container.BindInterfacesTo<FixedNetworkingLogConfig>().AsSingle();
  container.BindInterfacesTo<si::CurrentLocationRadarConfigProvider>().AsSingle();
  container.BindInterfacesTo<si::CurrentLocationRodLineConfigProvider>().AsSingle();
  container.Bind<si::IGameBalancingSetupModel>()
      .FromSubContainerResolve()
      .ByInstaller<si::StorageSetupModelInstaller>()
      .AsCached();
  container.Bind<gn::NetworkingErrorHandlingService, gn::INetworkErrorHandler, gn::IFatalNetworkErrorHandler>()
      .To<gn::NetworkingErrorHandlingService>()
      .AsSingle()
      .NonLazy();
  container.Bind<si::ErrorPopupController>().FromInstance(FindInLoadedScenes<si::ErrorPopupController>());
  container.Bind<AppEventsData>().AsSingle().NonLazy();
  container.Bind<si::VersioningService>().AsSingle().NonLazy();
  container.Bind<gn::IVersioningService>().To<VersioningServiceAdapter>().AsSingle();
  container.Bind<gn::EnvironmentController>().AsSingle().NonLazy();
  si::BindRecording<si::ChestsService, si::RecordingChestsService>(container).NonLazy();
  container.Bind<si::IChestsService>().To<si::FakeChestsService>().AsSingle();
  container.Bind<si::RodsBoostersService>().AsSingle();
  container.Bind<si::BoostersService>().FromSubContainerResolve().ByInstaller<si::BoostersServicesInstaller>().AsCached();
  container.Bind<si::ICollectionRewardsNetworkHandler>().To<si::CollectionRewardsNetworkHandler>().AsSingle().NonLazy();
  container.Bind<si::IChestsNetworkHandler>().To<si::ChestsNetworkHandler>().AsSingle().NonLazy();
  container.Bind<si::IRodsNetworkHandler>().To<si::RodsNetworkHandler>().AsSingle();
  container.Bind<si::CardEquipmentNetworkHandler>().AsSingle();
  container.Bind<si::GameTimeScaleChangingService>().AsSingle();
  container.Bind<si::PlayerExperienceConverter>().AsSingle().NonLazy();
  container.Bind<si::FishingCheats>().AsSingle().NonLazy();
  container.Bind<si::CheatsRectManager>().AsSingle().NonLazy();
  container.Bind<gn::UserAuthModel>().FromSubContainerResolve().ByInstaller<UserAuthModelInstaller>().AsCached();
  container.Bind<si::VibrationsSystem>().AsSingle().NonLazy();
  container.Bind<gn::IUserDataCleanUpSystem, gn::UserDataCleanUpSystem>()
      .To<gn::UserDataCleanUpSystem>()
      .AsSingle()
      .NonLazy();
  container.Install<StartupFlowDataAndModelInstaller>();
  container.Install<FetchAllDataInstaller>();
  container.Bind<gn::ITutorialNetworkHandler, gn::TutorialNetworkHandler>()
      .To<gn::TutorialNetworkHandler>()
      .AsSingle()
      .NonLazy();
  container.Bind<si::QualityManager>().AsSingle();
  container.Bind<si::PerformanceMonitor>().AsSingle();
  container.BindFactory<di::PlaceholderFactory<si::PerformanceManagerHud>>().FromMethod(
      [self](di::DiContainer&) { return self->AddComponent<si::PerformanceManagerHud>(); });
  container.BindFactory<di::PlaceholderFactory<si::BenchmarkUserAi>>().Binding().AsSingle();

  // Asset factories.
  si::BindRecording<si::AddressableSpriteFactory, si::RecordingSpriteFactory>(container);
  container.Bind<si::AddressableColorPaletteFactory>().AsSingle();
  container.Bind<si::AssetCatalogCardRarityMaterialFactory>().AsSingle();
  container.Bind<si::AssetCatalogRodPartsRarityMaterialFactory>().AsSingle();
  container.Bind<si::AddressableSimpleRodCardsRarityMaterialFactory>().AsSingle();
  container.Bind<si::AddressableSimpleLureCardsRarityMaterialFactory>().AsSingle();
  container.Bind<si::AssetCatalogCollectionFishRarityMaterialFactory>().AsSingle();
  container.Bind<si::DirectMaterialRepositoryLoader>().AsSingle();
  container.Bind<si::DirectMaterialProvider>().AsSingle();
  container.Bind<si::LureCardAssetCatalogLoadDataProvider>().AsSingle();
  container.Bind<si::RodCardAssetCatalogLoadDataProvider>().AsSingle();
  container.Bind<si::ShopAssetCatalogLoadDataProvider>().AsSingle();
  container.Bind<si::AreasAssetCatalogLoadDataFactory>().AsSingle();

  container.Bind<si::FishPathGetter>().AsSingle();
  container.Bind<si::SceneMonoControllerProxy>().AsSingle();
  container.Bind<si::CardMenuAnalyticsData>().AsSingle();
  container.Bind<si::ChestRewardModel>().AsSingle();
  container.Bind<si::ChestRewardData>().AsSingle();
  container.Bind<si::ChestRewardAnalyticsData>().AsSingle();
  container.Bind<ps::AreaRewardsData, ps::IAreaRewardsData, platform::IDisposable>().To<ps::AreaRewardsData>().AsSingle();
  container.Bind<ps::AreaRewardsSystem, ps::IAreaRewardsSystem>().To<ps::AreaRewardsSystem>().AsSingle().NonLazy();
  si::BindRecording<si::CollectionRewardsModel, si::RecordingCollectionRewardsModel>(container).NonLazy();
  container.Bind<si::CollectionRewardsData>().AsSingle().NonLazy();
  container.Bind<ps::RewardModel, ps::IRewardModel>().To<ps::RewardModel>().AsSingle().NonLazy();
  si::BindRecording<si::OffersService, si::RecordingOffersService>(container).NonLazy();
  container.Bind<si::OffersModel>().AsSingle();
  container.Bind<si::CardsUpgradeSystem>().AsSingle().NonLazy();
  container.Bind<si::ICardsFader>().To<si::CardsFader>().AsSingle();
  si::BindRecording<si::LureCardsSystem, si::RecordingLureCardsSystem>(container);
  si::BindRecording<si::RodCardsSystem, si::RecordingRodCardsSystem>(container);
  container.Bind<si::RodCardsRedDotSystem>().AsSingle();
  container.Bind<si::RateUsData>().AsSingle();
  container.Bind<si::RateUsSystem>().AsSingle().NonLazy();
  container.BindInterfacesTo<si::PurchasesStorageProvider>().AsSingle();
  container.Bind<gn::ShopNetworking, gn::IShopNetworking>().To<gn::ShopNetworking>().AsSingle();
  container.Bind<gn::CustomRequestHandlingTest>().AsSingle();
  container.BindInterfacesAndSelfTo<gn::CustomRequestResultHandlerProvider>().AsSingle();
  container.Bind<si::ShopModel>().AsSingle();
  container.Bind<si::IShopModel>().To<si::FakeShopModel>().AsSingle();
  container.BindInterfacesTo<si::ShopService>().AsSingle();
  si::BindRecording<si::IShopItemsProvider, si::RecordingShopItemsProvider>(container);
  container.BindInterfacesTo<si::BuyShopModule>().AsSingle();
  container.Bind<si::DuelManager>().FromSubContainerResolve().ByInstaller<si::DuelManagerInstaller>().AsCached().NonLazy();
  container.BindFactory<di::PlaceholderFactory<si::BotOpponentController>>().Binding().AsSingle();
  container.Bind<si::DuelPopupService>().AsSingle().NonLazy();
  container.Bind<si::DuelSpritesProvider>().AsSingle();
  container.Bind<si::IFreeChestModel>().FromSubContainerResolve().ByInstaller<si::FreeChestModelInstaller>().AsCached().NonLazy();
  container.Bind<gn::UserDataSyncModel>().FromSubContainerResolve().ByInstaller<UserInfoInstaller>().AsCached().NonLazy();
  container.Bind<gn::LureMenuNetworkOperations>().AsSingle().NonLazy();
  container.Bind<si::SoftMaskMassFix>().AsSingle().NonLazy();
  container.BindInterfacesTo<si::DuelUnlockStates>().AsSingle().NonLazy();
  container.Install<si::AchievementsInstaller>();
  di::SignalBus::Install(container);
  container.Bind<gn::LocalPreferences>().FromMethod(&EnginePreferences).AsSingle();
  container.Install<OrvendalProtocolApiInstaller>();
  container.Install<AdvertisementSystemInstaller>();
  container.Install<CardsInstaller>();
  container.Install<si::ScreensServiceInstaller>();
  container.Install<ScreensStateInstaller>();
  container.Install<si::LocationLoadingInstaller>();
  container.Install<si::UserFeedbackInstaller>();
  container.Install<ps::InventoryTrackersInstaller>();
  container.Install<si::FishCollectionsInstaller>();
  container.Install<si::Installer>();
  container.Install<RewardsClaimSystemInstaller>();
  container.Install<si::LocationsInstaller>();
  container.Install<si::QuestEventsInstaller>();
  container.Install<si::ChampionshipDataInstaller>();
  container.Install<si::ChampionshipSystemsInstaller>();
  container.Install<si::ChampionshipSystemsStandInInstaller>();
  container.Install<CurrencyAccountingInstaller>();
  container.Install<si::AppUpdateInstaller>();
  container.Install<si::ShopProjectInstaller>();
  container.Install<si::PopupServiceInstaller>();
  container.Install<AnalyticsInstaller>();
  container.Install<si::UiBuilderServiceInstaller>();

  auto layerRoot = FindPopupsLayerRoot();
  container.BindInterfacesTo<si::UiRootUiCarcaseModelProvider>().AsSingle().WithArguments(layerRoot);
  container.Resolve<di::SignalBus>()->DeclareSignal<si::SwitchLayoutSignal>();
  container.SetName("project");
  container.Bind<Quellbay::Utils::CoroutineManager, Quellbay::Utils::IMainThreadRunner, Quellbay::Utils::ICoroutineManager>()
      .FromMethod(platform::engine::NewComponentOn<Quellbay::Utils::CoroutineManager>(self))
      .AsSingle();
  container.Bind<Quellbay::Utils::FrameUpdatesManager>()
      .FromMethod(platform::engine::NewComponentOn<Quellbay::Utils::FrameUpdatesManager>(self))
      .AsSingle();
}

}  // namespace game::startup

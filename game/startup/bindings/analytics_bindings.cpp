#include "game/startup/bindings/analytics_bindings.h"

#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/development_log.h"
#include "game/services/analytics/economy_event_models.h"
#include "game/services/analytics/sdk_providers.h"
#include "game/stand_ins/analytics_scene_services.h"
#include "game/ui/activatables/activatable_tracker_service.h"
#include "game/stand_ins/analytics_services.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/signal_bus.h"

namespace game::startup {

namespace di = platform::di;
namespace si = game::stand_ins;
namespace an = game::services::analytics;

namespace {

template <class... Models>
void DeclareSignals(di::SignalBus& bus) {
  (bus.DeclareSignal<Models>(), ...);
}

template <class... Factories>
void BindFactories(di::DiContainer& container) {
  (container.BindInterfacesTo<Factories>().AsSingle(), ...);
}

using Kind = si::AnalyticsFactoryKind;
template <class TModel, Kind K = Kind::Plain>
using F = si::AnalyticsEventFactory<TModel, K>;

// The start and end event factories of a loading phase.
template <class... Models>
void BindPhaseFactories(di::DiContainer& container) {
  (BindFactories<F<Models, Kind::PhaseStart>, F<Models, Kind::PhaseEnd>>(container), ...);
}

}  // namespace

void AnalyticsInstaller::InstallBindings() {
  auto& container = Container();
  container.Install<si::FirstUserFlowEventsInstaller>();
  container.Install<si::DailyChallengeEventsInstaller>();
  container.Install<si::CollectionEventsInstaller>();
  container.Install<si::LureMenuEventsInstaller>();
  container.Install<si::SurveysInstaller>();
  container.Install<si::LocationEventsInstaller>();
  container.Install<si::CurrencyEventsInstaller>();
  container.Install<si::AppUpdateEventsInstaller>();
  container.Install<si::QuestEventsAnalyticsInstaller>();
  container.Install<si::ChampionshipAnalyticsInstaller>();
  container.Install<si::AdvertisementAnalyticsInstaller>();

  using namespace si;  // NOLINT: the event models are listed by their names.
  auto bus = container.Resolve<di::SignalBus>();
  DeclareSignals<LevelUpAnalyticsModel, DuelStartAnalyticsModel, DuelResultAnalyticsModel, ItemUpgradeAnalyticModel,
                 PlayButtonTapAnalyticModel, MusicButtonTapAnalyticModel, SoundsButtonTapAnalyticModel,
                 AreaInfoTapAnalyticModel, FeedbackAnalyticModel, PushNotificationOpenAppAnalyticModel,
                 FishInfoTapAnalyticModel, FishModelSwipeAnalyticModel, JoinSocialMediaAnalyticModel,
                 LockedAreaTappedAnalyticModel, OffersButtonAnalyticModel, RodThrowedAnalyticModel,
                 ShopTabOpenedAnalyticModel, ChestOpenEndAnalyticModel, ChestRewardReceivedAnalyticModel,
                 ExceptionAnalyticModel, FinishFishingAnalyticModel, GraphicsButtonTapAnalyticModel,
                 RodFavoriteAnalyticsModel, RodHideUiAnalyticsModel, ShopItemPreviewAnalyticModel, ShopOpenedAnalyticModel,
                 MeasureTapAnalyticModel, RealCurrencyPaymentAnalyticModel, StartProgressionAnalyticsModel,
                 EndProgressionAnalyticsModel, SdkSyncedUserPropertyAnalyticModel,
                 StorageInitializedUserPropertyAnalyticModel, StorageSyncedAnalyticModel, InventorySyncedAnalyticModel,
                 BaseDataGotAnalyticModel, AdditionalDataGotAnalyticModel, GameEnteredAnalyticModel,
                 UIGameEnteredAnalyticModel, AssetCatalogInitedAnalyticModel, PerformanceUserPropertyAnalyticModel,
                 StarsProgressAnalyticModel, an::DevelopmentLogAnalyticModel, InitCardSystemAnalyticsModel,
                 LocationLoadingAnalyticsModel, LoadSceneBundleAnalyticsModel, UiBuildAnalyticsModel,
                 FinalPassAnalyticsModel, WaitForSceneReadyAnalyticsModel, TutorialFishingAnalyticModel,
                 LoadingStartedAnalyticModel, LoadingCompletedAnalyticModel, FishingStartAnalyticModel,
                 an::LevelUpgradeAnalyticsModel, an::VirtualCurrencyPaymentAnalyticsModel, CurrencyAccrualAnalyticsModel, an::LoginEvent,
                 an::CompleteRegistrationEvent, an::TutorialCompletionAnalyticsModel, an::InitiatedCheckoutEvent>(*bus);

  BindFactories<F<LevelUpAnalyticsModel>, F<DuelStartAnalyticsModel>, F<ItemUpgradeAnalyticModel>,
                F<DuelResultAnalyticsModel>, F<PlayButtonTapAnalyticModel>, F<PushNotificationOpenAppAnalyticModel>,
                F<JoinSocialMediaAnalyticModel>, F<ChestOpenEndAnalyticModel>, F<ChestRewardReceivedAnalyticModel>,
                F<ExceptionAnalyticModel>, F<RodFavoriteAnalyticsModel>, F<RodHideUiAnalyticsModel>,
                F<RealCurrencyPaymentAnalyticModel>, F<StartProgressionAnalyticsModel>, F<EndProgressionAnalyticsModel>,
                F<CurrencyAccrualAnalyticsModel>, F<CurrencyAccrualAnalyticsModel, Kind::FromLevel>,
                F<CurrencyAccrualAnalyticsModel, Kind::FromDuelResult>, F<PerformanceUserPropertyAnalyticModel>,
                F<StarsProgressAnalyticModel>, an::DevelopmentLogAnalyticModel::Factory>(container);
  BindPhaseFactories<InitCardSystemAnalyticsModel, LocationLoadingAnalyticsModel, LoadSceneBundleAnalyticsModel,
                     UiBuildAnalyticsModel, FinalPassAnalyticsModel, WaitForSceneReadyAnalyticsModel>(container);
  BindFactories<F<SdkSyncedUserPropertyAnalyticModel>, F<StorageInitializedUserPropertyAnalyticModel>,
                F<StorageSyncedAnalyticModel>, F<InventorySyncedAnalyticModel>, F<BaseDataGotAnalyticModel>,
                F<AdditionalDataGotAnalyticModel>, F<GameEnteredAnalyticModel>, F<AssetCatalogInitedAnalyticModel>,
                F<UIGameEnteredAnalyticModel>>(container);
  container.BindInterfacesAndSelfTo<F<LoadingStartedAnalyticModel>>().AsSingle();
  container.BindInterfacesAndSelfTo<F<LoadingCompletedAnalyticModel>>().AsSingle();
  BindFactories<F<SupportButtonTapAnalyticModel>, F<SoundsButtonTapAnalyticModel>, F<MusicButtonTapAnalyticModel>,
                F<AreaInfoTapAnalyticModel>, F<FeedbackAnalyticModel>, F<FishModelSwipeAnalyticModel>,
                F<LockedAreaTappedAnalyticModel>, F<OffersButtonAnalyticModel>, F<RodThrowedAnalyticModel>,
                F<ShopTabOpenedAnalyticModel>, F<GraphicsButtonTapAnalyticModel>, F<ShopItemPreviewAnalyticModel>,
                F<ShopOpenedAnalyticModel>, F<MeasureTapAnalyticModel>, F<FishInfoTapAnalyticModel>>(container);
  container.Bind<AccumulativeChestDataFactory>().AsSingle();

  container.Bind<an::AnalyticsService>().AsSingle();
  container.Bind<AnalyticsServiceConfigurator>().AsSingle().NonLazy();
  container.Bind<AppLoadingAnalyticsConfigurator>().AsSingle().NonLazy();
  container.Bind<an::AttributionSdkProvider>().AsSingle().NonLazy();
  container.Bind<an::SocialSdkProvider>().AsSingle().NonLazy();
  container.Bind<an::AnalyticsSdkProvider>().AsSingle().NonLazy();
  container.Bind<an::DTDLogger>().AsSingle().NonLazy();
  container.Bind<PlayerScreenFlowManager>().AsSingle();
  container.Install<ScreenRecordingInstaller>();
  // Headless, no push message ever arrives.
  container.BindInterfacesTo<si::PushMessagingStandIn>().AsSingle();
}
namespace bindings {

void BindAnalytics(di::DiContainer& container) { container.Install<AnalyticsInstaller>(); }

void BindAnalyticsScene(di::DiContainer& container) {
  container.Install<ui::ActivatableTrackerServiceInstaller>();
  Quellbay::Utils::ContainerQuellbayStaticExtensions::InstallInIsolatedContainerSceneContext<si::GameSceneAnalyticsInstaller>(container,
                                                                                                                            true);
}

}  // namespace bindings
}  // namespace game::startup

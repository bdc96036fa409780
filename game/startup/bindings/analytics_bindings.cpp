/*
 * Registers the analytics events with the container in three layers: signals on the shared
 * SignalBus, factories that make the event models, and the services and SDK providers around them.
 * The installers of single features run first, then this one adds its own signals and factories
 * through variadic helpers that expand a list of types into one call per type. The SignalBus is
 * resolved during installation, so it has to be bound before. The location scene gets a separate,
 * smaller part through BindAnalyticsScene.
 */
#include "game/startup/bindings/analytics_bindings.h"

#include "game/networking/global_config.h"
#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/cards/card_menu_analytics_data.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_analytics_data.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/locations_data.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/duel_session_analytics_data.h"
#include "game/services/analytics/fishing_analytics_faces.h"
#include "game/services/analytics/app_loading_event_models.h"
#include "game/services/analytics/development_log.h"
#include "game/services/analytics/duel_event_models.h"
#include "game/services/analytics/economy_event_models.h"
#include "game/services/analytics/fishing_event_models.h"
#include "game/services/analytics/interface_event_models.h"
#include "game/services/analytics/item_event_models.h"
#include "game/services/analytics/sdk_providers.h"
#include "game/features/system_popups/screen_recording/screen_recording_installer.h"
#include "game/services/app_services/app_update_events.h"
#include "game/services/location_loading/location_loading_strategy.h"
#include "game/services/performance/performance_monitor.h"
#include "game/ui/activatables/activatable_tracker_service.h"
#include "game/services/analytics/real_currency_payment_model.h"
#include "game/analytics/app_loading/app_loading_analytics_configurator.h"
#include "game/analytics/collections/collection_events_installer.h"
#include "game/analytics/game_scene/game_scene_analytics_installer.h"
#include "game/analytics/locations/location_events.h"
#include "game/analytics/lure_menu/lure_menu_events.h"
#include "game/analytics/tutorial/tutorial_analytic_models.h"
#include "game/analytics/first_user_flow/first_user_flow_events_installer.h"
#include "game/analytics/quest_events/quest_events_analytics_installer.h"
#include "game/analytics/records/advertisement_analytics.h"
#include "game/analytics/records/championship_analytics.h"
#include "game/analytics/records/currency_events.h"
#include "game/analytics/records/daily_challenge_events.h"
#include "game/analytics/surveys/surveys_installer.h"
#include "game/analytics/application/analytics_service_configurator.h"
#include "game/analytics/screen_flow/player_screen_flow_manager.h"
#include "game/features/chests/chests_service.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/fishing/shop_faces.h"
#include "game/services/performance/quality_manager.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "libs/game_utils/di_container_extensions.h"
#include "platform/di/signal_bus.h"

namespace game::startup {

namespace di = platform::di;
namespace an = game::services::analytics;
namespace ga = game::analytics;

namespace {

// The fold over the comma operator makes one DeclareSignal call per type, from left to right; the
// event model's own type is the signal's key, so nothing else has to be named.
template <class... Models>
void DeclareSignals(di::SignalBus& bus) {
  (bus.DeclareSignal<Models>(), ...);
}

// Each factory single, reachable as itself and through the factory
// contracts it declares.
template <class... Factories>
void BindFactories(di::DiContainer& container) {
  (container.BindInterfacesAndSelfTo<Factories>().AsSingle(), ...);
}

// The start and end event factories of a loading phase, and its plain one.
template <class... Models>
void BindPhaseFactories(di::DiContainer& container) {
  (BindFactories<typename Models::Factory, typename Models::StartEndEventFactory>(container), ...);
}

}  // namespace

// The order matters at one point: the bus has to be at hand before the signals are declared. The
// Bind calls further down only describe how objects are made, so a factory or service listed there
// can depend on one that is bound after it.
void AnalyticsInstaller::InstallBindings() {
  auto& container = Container();
  // These installers are given the same container, not children of it, so what they bind there can
  // be resolved alongside the bindings made below.
  container.Install<ga::first_user_flow::FirstUserFlowEventsInstaller>();
  container.Install<ga::records::DailyChallengeEventsInstaller>();
  container.Install<ga::collections::CollectionEventsInstaller>();
  container.Install<ga::LureMenuEventsInstaller>();
  container.Install<ga::surveys::SurveysInstaller>();
  container.Install<ga::LocationEventsInstaller>();
  container.Install<ga::records::CurrencyEventsInstaller>();
  container.Install<game::services::app_services::AppUpdateEventsInstaller>();
  container.Install<ga::quest_events::QuestEventsAnalyticsInstaller>();
  container.Install<ga::records::ChampionshipAnalyticsInstaller>();
  container.Install<ga::records::AdvertisementAnalyticsInstaller>();

  using namespace an;  // NOLINT: the event models are listed by their names.
  // Resolved right now and not on demand: BindSignalBus must already have run on this container or
  // one it inherits from, or there is no bus to declare the signals on.
  auto bus = container.Resolve<di::SignalBus>();
  // A signal and its factory are registered separately, so a new event usually needs an entry here
  // and another in the factory lists below. The lists do not match one to one: LoginEvent is
  // declared here without a factory from this installer, while CurrencyAccrualAnalyticsModel is
  // one signal with three factories.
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
                 StarsProgressAnalyticModel, DevelopmentLogAnalyticModel, InitCardSystemAnalyticsModel,
                 LocationLoadingAnalyticsModel, LoadSceneBundleAnalyticsModel, UiBuildAnalyticsModel,
                 FinalPassAnalyticsModel, WaitForSceneReadyAnalyticsModel, ga::TutorialFishingAnalyticModel,
                 LoadingStartedAnalyticModel, LoadingCompletedAnalyticModel, FishingStartAnalyticModel,
                 LevelUpgradeAnalyticsModel, VirtualCurrencyPaymentAnalyticsModel, CurrencyAccrualAnalyticsModel, LoginEvent,
                 CompleteRegistrationEvent, TutorialCompletionAnalyticsModel, InitiatedCheckoutEvent>(*bus);

  // The factories are named by their nested types, so a model has to declare a Factory to be
  // listed here. The three of CurrencyAccrualAnalyticsModel are separate types and so separate
  // single bindings, all making the same kind of event from different sources.
  BindFactories<LevelUpAnalyticsModel::Factory, DuelStartAnalyticsModel::Factory, ItemUpgradeAnalyticModel::Factory,
                DuelResultAnalyticsModel::Factory, PlayButtonTapAnalyticModel::Factory,
                PushNotificationOpenAppAnalyticModel::Factory, JoinSocialMediaAnalyticModel::Factory,
                ChestOpenEndAnalyticModel::Factory, ChestRewardReceivedAnalyticModel::Factory,
                ExceptionAnalyticModel::Factory, RodFavoriteAnalyticsModel::Factory, RodHideUiAnalyticsModel::Factory,
                RealCurrencyPaymentAnalyticModel::Factory, StartProgressionAnalyticsModel::Factory,
                EndProgressionAnalyticsModel::Factory, CurrencyAccrualAnalyticsModel::Factory,
                CurrencyAccrualAnalyticsModel::FactoryFromLevel, CurrencyAccrualAnalyticsModel::FactoryFromDuelResult,
                PerformanceUserPropertyAnalyticModel::Factory, StarsProgressAnalyticModel::Factory,
                DevelopmentLogAnalyticModel::Factory>(container);
  // Each model here yields two bindings, its Factory and its StartEndEventFactory, so the five
  // models add ten factories. A model that lacks either nested type does not compile in this list.
  BindPhaseFactories<InitCardSystemAnalyticsModel, LoadSceneBundleAnalyticsModel, UiBuildAnalyticsModel,
                     FinalPassAnalyticsModel, WaitForSceneReadyAnalyticsModel>(container);
  // Bound directly because the phase helper would also ask for this model's plain Factory; only
  // the start and end one is registered here.
  BindFactories<LocationLoadingAnalyticsModel::StartEndEventFactory>(container);
  // Splitting the factories over several calls only groups the names. Each type is bound on its
  // own as a single, so moving one to another call changes nothing but the order of binding;
  // listing it in two calls would bind it twice.
  BindFactories<SdkSyncedUserPropertyAnalyticModel::Factory, StorageInitializedUserPropertyAnalyticModel::Factory,
                StorageSyncedAnalyticModel::Factory, InventorySyncedAnalyticModel::Factory,
                BaseDataGotAnalyticModel::Factory, AdditionalDataGotAnalyticModel::Factory,
                GameEnteredAnalyticModel::Factory, AssetCatalogInitedAnalyticModel::Factory,
                UIGameEnteredAnalyticModel::Factory, LoadingStartedAnalyticModel::Factory,
                LoadingCompletedAnalyticModel::Factory>(container);
  BindFactories<SupportButtonTapAnalyticModel::Factory, SoundsButtonTapAnalyticModel::Factory,
                MusicButtonTapAnalyticModel::Factory, AreaInfoTapAnalyticModel::Factory, FeedbackAnalyticModel::Factory,
                FishModelSwipeAnalyticModel::Factory, LockedAreaTappedAnalyticModel::Factory,
                OffersButtonAnalyticModel::Factory, RodThrowedAnalyticModel::Factory, ShopTabOpenedAnalyticModel::Factory,
                GraphicsButtonTapAnalyticModel::Factory, ShopItemPreviewAnalyticModel::Factory,
                ShopOpenedAnalyticModel::Factory, MeasureTapAnalyticModel::Factory, FishInfoTapAnalyticModel::Factory>(
      container);
  // This factory is a type of its own, not nested in an event model, but it goes through the same
  // helper so that it too is found both as itself and by its interfaces.
  BindFactories<AccumulativeChestDataFactory>(container);

  // Without NonLazy the service is created when something first asks for it, and AsSingle then
  // hands that one object to whoever asks later.
  container.Bind<AnalyticsService>().AsSingle();
  // No code in this installer resolves the configurators, the SDK providers or the logger. NonLazy
  // makes the container create them anyway; without it, one that no other object depends on would
  // never be constructed and its work would not start.
  container.Bind<game::analytics::AnalyticsServiceConfigurator>().AsSingle().NonLazy();
  container.Bind<game::analytics::AppLoadingAnalyticsConfigurator>().AsSingle().NonLazy();
  container.Bind<AttributionSdkProvider>().AsSingle().NonLazy();
  container.Bind<SocialSdkProvider>().AsSingle().NonLazy();
  container.Bind<AnalyticsSdkProvider>().AsSingle().NonLazy();
  container.Bind<DTDLogger>().AsSingle().NonLazy();
  // Left lazy, unlike the bindings just above: it comes into being with the first object that
  // needs it.
  container.Bind<game::analytics::PlayerScreenFlowManager>().AsSingle();
  container.Install<features::system_popups::ScreenRecordingInstaller>();
}
namespace bindings {

void BindAnalytics(di::DiContainer& container) { container.Install<AnalyticsInstaller>(); }

// Takes the location scene's container, not the project's. The trackers go straight into it, where
// the scene's objects can resolve them.
void BindAnalyticsScene(di::DiContainer& container) {
  container.Install<ui::ActivatableTrackerServiceInstaller>();
  // The scene analytics get an isolated container, so a binding they need to share with the rest
  // of the scene does not belong in that installer; put it in the scene container, as with the
  // trackers above.
  Quellbay::Utils::ContainerQuellbayStaticExtensions::InstallInIsolatedContainerSceneContext<ga::GameSceneAnalyticsInstaller>(container, true);
}

}  // namespace bindings
}  // namespace game::startup

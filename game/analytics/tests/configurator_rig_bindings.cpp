// The rig's container: what the configurators take, bound as the
// composition root binds it, and the configurators made from it.
#include "game/analytics/app_loading/app_loading_analytics_configurator.h"
#include "game/analytics/application/analytics_service_configurator.h"
#include "game/analytics/screen_flow/player_screen_flow_manager.h"
#include "game/analytics/tests/configurator_rig.h"
#include "game/analytics/tests/configurator_rig_fakes.h"
// The two services are bound by type, which names what their constructors take.
#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/chests/chests_service.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/networking/api_protocol.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/game_session_system.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/testing/fake_chest_reward_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/performance/performance_monitor.h"
#include "game/services/performance/quality_manager.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/reload_counter.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"

namespace game::analytics::configurator_testing {

namespace an = services::analytics;

// Runs once per Restart, after the sources have been remade. A new constructor parameter in a
// configurator or factory needs a binding here before the Build methods can supply it.
void ConfiguratorRig::Bind() {
  auto& state = *playerState_;
  // Replacing the container means that nothing bound by type is carried over from the previous
  // run; what persists does so through the instances bound below.
  container_ = std::make_shared<platform::di::DiContainer>();
  auto& c = *container_;
  // This is the bus Watch subscribes to. With another instance here the models would be fired
  // where nothing records them.
  c.Bind<platform::di::SignalBus>().FromInstance(bus_);
  // AsSingle gives one shared instance per container, so consumers within a run see the same
  // service and a restart makes a new one.
  c.Bind<an::AnalyticsService>().AsSingle();
  c.Bind<startup::AppEventsData>().FromInstance(appEvents);
  c.Bind<startup::ReloadCounter>().AsSingle();
  c.Bind<ps::UserInventory>().FromInstance(inventory);
  // The same object was passed to the DuelManager, so a change to duelState is seen by both the
  // manager and the factories that read it.
  c.Bind<ps::DuelStateModel>().FromInstance(duelState);
  c.Bind<features::duels::DuelManager>().FromInstance(duels);
  // One DuelManager is bound under two types: the concrete class as an event source and the
  // interface as session data. Both lead to the same object and must be changed together.
  c.Bind<an::IDuelSessionAnalyticsData>().FromInstance(duels);
  c.Bind<features::chests::ChestsService>().FromInstance(chests);
  // Unlike the duel pair, the chest pair is two separate objects. The ChestsService above raises
  // events, while chest entries are read from the fake in the player state, so an entry put in one
  // does not appear in the other.
  c.Bind<ps::IChestsService>().FromInstance(state.chestEntries);
  c.Bind<ps::IChestRewardModelEvents>().FromInstance(chestRewards);
  c.Bind<ps::ICardsUpgradeSystem>().FromInstance(upgrades);
  c.Bind<fishing::IShopService>().FromInstance(shop);
  c.Bind<services::performance::PerformanceMonitor>().FromInstance(performance);
  c.Bind<services::performance::QualityManager>().FromInstance(quality);
  c.Bind<services::location_loading::ILocationLoadingStrategy>().FromInstance(locationLoading);
  c.Bind<PlayerScreenFlowManager>().FromInstance(screenFlow);
  // This facade serves the rows loaded in SetUp. The inventory and item constants were built with
  // state.balancing instead, so a row added to one balance source is not seen through the other.
  c.Bind<services::balancing::GameBalancingProvider>().FromInstance(balancing);
  // A separate instance from the one given to the performance monitor in Restart; changing either
  // has no effect on the other.
  c.Bind<networking::IGlobalConfigBalancingProvider>().FromInstance(
      std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>());
  // The bindings from here to the factories come from the player state kept across restarts, so a
  // lure, rod or booster set before Restart is still there afterwards.
  c.Bind<ps::IEquippedLureCardsData>().FromInstance(state.equippedLure);
  c.Bind<ps::IEquippedRodCardsData>().FromInstance(state.equippedRod);
  c.Bind<ps::ICardsSystem>().FromInstance(state.cards);
  c.Bind<ps::IBoostersService>().FromInstance(state.boosters);
  // The same counters object answers both analytics interfaces.
  c.Bind<ps::ICardMenuAnalyticsData>().FromInstance(state.counters);
  c.Bind<ps::IChestRewardAnalyticsData>().FromInstance(state.counters);
  c.Bind<ps::IDuelAnalyticsData>().FromInstance(state.duelStart);

  // The factories are bound by type, so the container constructs them and fills their parameters
  // from the bindings above. None is given an instance, which keeps a factory from holding on to
  // services of an earlier run.
  c.Bind<an::PlayButtonTapAnalyticModel::Factory>().AsSingle();
  c.Bind<an::LocationLoadingAnalyticsModel::StartEndEventFactory>().AsSingle();
  c.Bind<an::LoadSceneBundleAnalyticsModel::StartEndEventFactory>().AsSingle();
  c.Bind<an::UiBuildAnalyticsModel::StartEndEventFactory>().AsSingle();
  c.Bind<an::FinalPassAnalyticsModel::StartEndEventFactory>().AsSingle();
  c.Bind<an::WaitForSceneReadyAnalyticsModel::StartEndEventFactory>().AsSingle();
  c.Bind<an::InitCardSystemAnalyticsModel::StartEndEventFactory>().AsSingle();
  c.Bind<an::LevelUpAnalyticsModel::Factory>().AsSingle();
  // Three factories produce the same currency model from different inputs. Watch records them
  // through one subscription, so the lines are told apart by their text and not by the factory
  // used.
  c.Bind<an::CurrencyAccrualAnalyticsModel::Factory>().AsSingle();
  c.Bind<an::CurrencyAccrualAnalyticsModel::FactoryFromLevel>().AsSingle();
  c.Bind<an::CurrencyAccrualAnalyticsModel::FactoryFromDuelResult>().AsSingle();
  c.Bind<an::AccumulativeChestDataFactory>().AsSingle();
  c.Bind<an::DuelStartAnalyticsModel::Factory>().AsSingle();
  c.Bind<an::StartProgressionAnalyticsModel::Factory>().AsSingle();
  c.Bind<an::DuelResultAnalyticsModel::Factory>().AsSingle();
  c.Bind<an::EndProgressionAnalyticsModel::Factory>().AsSingle();
  c.Bind<an::ChestOpenEndAnalyticModel::Factory>().AsSingle();
  c.Bind<an::ItemUpgradeAnalyticModel::Factory>().AsSingle();
  c.Bind<an::ChestRewardReceivedAnalyticModel::Factory>().AsSingle();
  c.Bind<an::PerformanceUserPropertyAnalyticModel::Factory>().AsSingle();
  c.Bind<an::StorageSyncedAnalyticModel::Factory>().AsSingle();
  c.Bind<an::SdkSyncedUserPropertyAnalyticModel::Factory>().AsSingle();
  c.Bind<an::InventorySyncedAnalyticModel::Factory>().AsSingle();
  c.Bind<an::BaseDataGotAnalyticModel::Factory>().AsSingle();
  c.Bind<an::AdditionalDataGotAnalyticModel::Factory>().AsSingle();
  c.Bind<an::AssetCatalogInitedAnalyticModel::Factory>().AsSingle();
  c.Bind<an::GameEnteredAnalyticModel::Factory>().AsSingle();
  c.Bind<an::LoadingStartedAnalyticModel::Factory>().AsSingle();
  c.Bind<an::LoadingCompletedAnalyticModel::Factory>().AsSingle();
  c.Bind<an::UIGameEnteredAnalyticModel::Factory>().AsSingle();
  c.Bind<an::StorageInitializedUserPropertyAnalyticModel::Factory>().AsSingle();
}

AnalyticsServiceConfigurator& ConfiguratorRig::BuildApplication() {
  // The new configurator is fully constructed before the assignment releases the old one. Calling
  // this twice without DestroyConfigurators therefore lets both exist for a moment, and the older
  // one can still react to events raised meanwhile.
  application_ = container_->Instantiate<AnalyticsServiceConfigurator>();
  // The rig keeps ownership. The reference ends with DestroyConfigurators, Restart, TearDown or
  // another call to this method.
  return *application_;
}

AppLoadingAnalyticsConfigurator& ConfiguratorRig::BuildAppLoading() {
  // Independent of BuildApplication, so a test can run either configurator alone or both over the
  // same bus, where their lines mix in firing order.
  appLoading_ = container_->Instantiate<AppLoadingAnalyticsConfigurator>();
  return *appLoading_;
}

}  // namespace game::analytics::configurator_testing

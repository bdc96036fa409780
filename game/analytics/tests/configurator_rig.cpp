#include "game/analytics/tests/configurator_rig.h"

#include <sstream>
#include <utility>

#include "game/analytics/app_loading/app_loading_analytics_configurator.h"
#include "game/analytics/application/analytics_service_configurator.h"
#include "game/analytics/screen_flow/player_screen_flow_manager.h"
// The two services are bound as the composition root binds them, which names
// what their constructors take.
#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/chests/chests_service.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/fishing/shop_faces.h"
#include "game/networking/api_protocol.h"
#include "game/networking/feature_network_handlers.h"
#include "game/networking/game_session_system.h"
#include "game/networking/testing/fake_global_config.h"
#include "game/player_state/cards/card_menu_analytics_data.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/duel_analytics_data.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/item_consts.h"
#include "game/player_state/testing/boosters.h"
#include "game/player_state/testing/fake_chest_reward_model.h"
#include "game/player_state/testing/fake_chests_service.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/testing/lure_cards.h"
#include "game/player_state/user_inventory.h"
#include "game/services/analytics/analytics_service.h"
#include "game/services/analytics/sdk_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/location_loading/location_loading_strategy.h"
#include "game/services/performance/performance_monitor.h"
#include "game/services/performance/performance_monitor_settings.h"
#include "game/services/performance/quality_manager.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/reload_counter.h"
#include "platform/async/cancellation.h"
#include "platform/di/di_container.h"
#include "platform/di/signal_bus.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"

namespace game::analytics::configurator_testing {

namespace an = services::analytics;
namespace ps = player_state;

class RigLocationLoading final : public services::location_loading::ILocationLoadingStrategy {
 public:
  platform::Event<>& OnSceneLoaded() override { return loaded; }
  bool SceneLoaded() const override { return sceneLoaded; }
  void SetSceneLoaded(bool value) override { sceneLoaded = value; }
  int32_t LevelInProgress() const override { return level; }
  std::shared_ptr<startup::IProgressStateTask> LoadLevelAsync(int32_t, std::function<void()>, bool) override {
    return nullptr;
  }

  platform::Event<> loaded;
  bool sceneLoaded = false;
  int32_t level = 1;
};

// Only the upgrade event is raised here; the operations finish at once.
class RigUpgrades final : public ps::ICardsUpgradeSystem {
 public:
  platform::async::Task<ps::LureCardPtr> UpgradeLureCard(ps::LureCardPtr card, std::function<void()>) override {
    co_return card;
  }
  platform::async::Task<ps::RodCardPtr> UpgradeRodCard(ps::RodCardPtr card, std::function<void()>) override {
    co_return card;
  }
  platform::async::Task<void> CheckMultipleLureCardsForAutoUpgradeAsync(std::vector<ps::LureCardPtr>) override { co_return; }
  platform::async::Task<void> CheckMultipleRodCardsForAutoUpgrade(std::vector<ps::RodCardPtr>) override { co_return; }
  platform::async::Task<void> CheckLureCardForAutoUpgradeAsync(ps::LureCardPtr) override { co_return; }
  platform::async::Task<void> CheckRodCardForAutoUpgradeAsync(ps::RodCardPtr) override { co_return; }
  bool CanPurchaseUpgrade(const ps::LureCardData&) const override { return true; }
  bool HasEnoughCards(const ps::LureCardData&) const override { return true; }
  bool CanPurchaseUpgrade(const ps::RodCardData&) const override { return true; }
};

class RigShop final : public fishing::IShopService {
 public:
  platform::async::Task<> BuyItem(std::shared_ptr<ps::ShopItemModel>) override { co_return; }
  platform::async::Task<> ClaimFreeItem(std::shared_ptr<ps::ShopItemModel>) override { co_return; }
};

namespace {

class RigCards final : public ps::ICardsSystem {
 public:
  platform::async::Task<void> FetchCards() override { co_return; }
  ps::LureCardPtr GetLureCardById(int16_t lureId) override { return ps::testing::MakeLureCard(lureId); }
  ps::LureCardPtr GetLureData(const ::Common::Base::Types::Structs::ItemTypeItemId& id) override {
    return GetLureCardById(id.ItemId);
  }
};

class RigEquippedRod final : public ps::IEquippedRodCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<ps::RodCardPtr>& EquippedRod() const override { return rod; }
  platform::reactive::ReactiveProperty<ps::RodCardPtr> rod{nullptr};
};

class RigCounters final : public ps::ICardMenuAnalyticsData, public ps::IChestRewardAnalyticsData {
 public:
  int32_t GetLocationCounter(int32_t) const override { return 0; }
  int32_t GetGeneralCounter() const override { return 0; }
  int32_t GetSourceAndNameCounter(ps::ChestSource, const std::optional<std::string>&) const override { return 0; }
  int32_t GetSourceCounter(ps::ChestSource) const override { return 0; }
};

class RigDuelStart final : public ps::IDuelAnalyticsData {
 public:
  ps::DuelStartSource DuelStartSource() const override { return ps::DuelStartSource{}; }
};

std::string Text(const std::optional<std::string>& text) { return text ? *text : "<missing>"; }

std::string PropertyText(const an::UserPropertyData& data) {
  std::string out;
  for (const auto& [name, value] : data) {
    if (!out.empty()) out += " ";
    out += name + "=";
    if (const auto* text = std::get_if<std::string>(&value)) out += *text;
    else out += std::to_string(std::get<float>(value));
  }
  return out;
}

}  // namespace

// The player-state sources the factories read; the same across restarts.
struct RigPlayerState {
  std::shared_ptr<ps::testing::FakeGameBalancingProvider> balancing = std::make_shared<ps::testing::FakeGameBalancingProvider>();
  std::shared_ptr<ps::testing::FakeEquippedLureCardsData> equippedLure = std::make_shared<ps::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<RigEquippedRod> equippedRod = std::make_shared<RigEquippedRod>();
  std::shared_ptr<RigCards> cards = std::make_shared<RigCards>();
  std::shared_ptr<ps::testing::FakeBoostersService> boosters = std::make_shared<ps::testing::FakeBoostersService>();
  std::shared_ptr<RigCounters> counters = std::make_shared<RigCounters>();
  std::shared_ptr<RigDuelStart> duelStart = std::make_shared<RigDuelStart>();
  std::shared_ptr<ps::testing::FakeChestsService> chestEntries = std::make_shared<ps::testing::FakeChestsService>();
};

ConfiguratorRig::ConfiguratorRig()
    : clock(std::make_shared<platform::FakeDeviceClock>(platform::DateTime(2024, 3, 10, 9, 0, 0))),
      preferences(std::make_shared<platform::storage::MemoryPreferences>()),
      logWriter(Orvendal::Logger::CapturingLogWriter::InstallGlobal()),
      scopedClock_(std::make_unique<platform::ScopedDeviceClock>(clock)),
      playerState_(std::make_unique<RigPlayerState>()) {}

ConfiguratorRig::~ConfiguratorRig() { Orvendal::Logger::Log::SetLogger(nullptr); }

void ConfiguratorRig::SetUp() {
  BalancingTest::SetUp();
  using services::balancing::testing::Rows;
  Load({{"UserLevelProgressionGSI",
         Rows({{"7",
                {{"ExperienceForNextLevel", 1500},
                 {"Rewards", {"Currency,1,100", "Currency,2,5", "Boosters,2,1", "Currency,1,50"}}}}})}});
  balancing = Facade();
  platform::storage::PreferencesHolder::Install(preferences);
  host_ = std::make_shared<Quellbay::Utils::CoroutineManager>();
  Restart();
}

void ConfiguratorRig::TearDown() {
  DestroyConfigurators();
  container_.reset();
  BalancingTest::TearDown();
}

void ConfiguratorRig::Restart() {
  DestroyConfigurators();
  watches_.clear();
  lines_.clear();
  auto& state = *playerState_;
  appEvents = std::make_shared<startup::AppEventsData>();
  auto itemConsts = std::make_shared<ps::ItemConsts>(appEvents, state.balancing);
  inventory = std::make_shared<ps::UserInventory>(
      std::make_shared<networking::ApiOperationHandlerBinding>(), state.balancing,
      std::make_shared<ps::CustomFishValidator>(itemConsts), appEvents,
      std::make_shared<platform::async::CancellationTokenSource>(),
      std::shared_ptr<platform::engine::IMainThreadRunner>(std::shared_ptr<void>(), &engine.MainThread()));
  duelState = std::make_shared<ps::DuelStateModel>(std::make_shared<ps::testing::FakeDuelParticipantModel>(1),
                                                   std::make_shared<ps::testing::FakeDuelParticipantModel>(2),
                                                   std::make_shared<ps::testing::FakeGameRulesBalancing>());
  // The services are made only to raise their events.
  duels = std::make_shared<features::duels::DuelManager>(duelState, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  chests = std::make_shared<features::chests::ChestsService>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  chestRewards = std::make_shared<ps::testing::FakeChestRewardModel>();
  upgrades = std::make_shared<RigUpgrades>();
  shop = std::make_shared<RigShop>();
  // The quality services follow a hub of their own, synced at once, so that
  // the average frame rate can be read and Play starts no tracking.
  auto qualityEvents = std::make_shared<startup::AppEventsData>();
  performance = std::make_shared<services::performance::PerformanceMonitor>(
      host_, std::make_shared<services::performance::PerformanceMonitorSettings>(),
      std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>(), qualityEvents);
  quality = std::make_shared<services::performance::QualityManager>(
      performance, std::make_shared<services::performance::RenderPipelineAssetGroup>(), qualityEvents);
  qualityEvents->OnStorageSynced.Trigger();
  locationLoading = std::make_shared<RigLocationLoading>();
  screenFlow = std::make_shared<PlayerScreenFlowManager>();
  bus_ = std::make_shared<platform::di::SignalBus>();

  container_ = std::make_shared<platform::di::DiContainer>();
  auto& c = *container_;
  c.Bind<platform::di::SignalBus>().FromInstance(bus_);
  c.Bind<an::AnalyticsService>().AsSingle();
  c.Bind<startup::AppEventsData>().FromInstance(appEvents);
  c.Bind<startup::ReloadCounter>().AsSingle();
  c.Bind<ps::UserInventory>().FromInstance(inventory);
  c.Bind<ps::DuelStateModel>().FromInstance(duelState);
  c.Bind<features::duels::DuelManager>().FromInstance(duels);
  c.Bind<an::IDuelSessionAnalyticsData>().FromInstance(duels);
  c.Bind<features::chests::ChestsService>().FromInstance(chests);
  c.Bind<ps::IChestsService>().FromInstance(state.chestEntries);
  c.Bind<ps::IChestRewardModelEvents>().FromInstance(chestRewards);
  c.Bind<ps::ICardsUpgradeSystem>().FromInstance(upgrades);
  c.Bind<fishing::IShopService>().FromInstance(shop);
  c.Bind<services::performance::PerformanceMonitor>().FromInstance(performance);
  c.Bind<services::performance::QualityManager>().FromInstance(quality);
  c.Bind<services::location_loading::ILocationLoadingStrategy>().FromInstance(locationLoading);
  c.Bind<PlayerScreenFlowManager>().FromInstance(screenFlow);
  c.Bind<services::balancing::GameBalancingProvider>().FromInstance(balancing);
  c.Bind<networking::IGlobalConfigBalancingProvider>().FromInstance(
      std::make_shared<networking::testing::FakeGlobalConfigBalancingProvider>());
  c.Bind<ps::IEquippedLureCardsData>().FromInstance(state.equippedLure);
  c.Bind<ps::IEquippedRodCardsData>().FromInstance(state.equippedRod);
  c.Bind<ps::ICardsSystem>().FromInstance(state.cards);
  c.Bind<ps::IBoostersService>().FromInstance(state.boosters);
  c.Bind<ps::ICardMenuAnalyticsData>().FromInstance(state.counters);
  c.Bind<ps::IChestRewardAnalyticsData>().FromInstance(state.counters);
  c.Bind<ps::IDuelAnalyticsData>().FromInstance(state.duelStart);

  c.Bind<an::PlayButtonTapAnalyticModel::Factory>().AsSingle();
  c.Bind<an::LocationLoadingAnalyticsModel::StartEndEventFactory>().AsSingle();
  c.Bind<an::LoadSceneBundleAnalyticsModel::StartEndEventFactory>().AsSingle();
  c.Bind<an::UiBuildAnalyticsModel::StartEndEventFactory>().AsSingle();
  c.Bind<an::FinalPassAnalyticsModel::StartEndEventFactory>().AsSingle();
  c.Bind<an::WaitForSceneReadyAnalyticsModel::StartEndEventFactory>().AsSingle();
  c.Bind<an::InitCardSystemAnalyticsModel::StartEndEventFactory>().AsSingle();
  c.Bind<an::LevelUpAnalyticsModel::Factory>().AsSingle();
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
  Watch();
}

AnalyticsServiceConfigurator& ConfiguratorRig::BuildApplication() {
  application_ = container_->Instantiate<AnalyticsServiceConfigurator>();
  return *application_;
}

AppLoadingAnalyticsConfigurator& ConfiguratorRig::BuildAppLoading() {
  appLoading_ = container_->Instantiate<AppLoadingAnalyticsConfigurator>();
  return *appLoading_;
}

void ConfiguratorRig::DestroyConfigurators() {
  application_.reset();
  appLoading_.reset();
}

void ConfiguratorRig::SceneLoaded() { locationLoading->loaded(); }
void ConfiguratorRig::SceneUnloading() { appEvents->TriggerLocationSceneUnloadingStart(); }

Lines ConfiguratorRig::Take() { return std::exchange(lines_, {}); }

std::vector<std::string> ConfiguratorRig::Warnings() const {
  return logWriter->Texts(Orvendal::Logger::CapturingLogWriter::Op::Warning);
}

void ConfiguratorRig::Watch() {
  auto& bus = *bus_;
  auto watch = [&](auto tag, auto describe) {
    using Model = typename decltype(tag)::type;
    bus.DeclareSignal<Model>();
    watches_.push_back(bus.Subscribe<Model>([this, describe](const Model& model) { lines_.push_back(describe(model)); }));
  };
  auto named = [](const auto& model) { return model.GetEventName(); };
  watch(std::type_identity<an::LoginEvent>{}, [](const an::LoginEvent&) { return std::string("login"); });
  watch(std::type_identity<an::PlayButtonTapAnalyticModel>{}, named);
  watch(std::type_identity<an::LocationLoadingAnalyticsModel>{}, named);
  watch(std::type_identity<an::LoadSceneBundleAnalyticsModel>{}, named);
  watch(std::type_identity<an::UiBuildAnalyticsModel>{}, named);
  watch(std::type_identity<an::FinalPassAnalyticsModel>{}, named);
  watch(std::type_identity<an::WaitForSceneReadyAnalyticsModel>{}, named);
  watch(std::type_identity<an::InitCardSystemAnalyticsModel>{}, named);
  watch(std::type_identity<an::LevelUpgradeAnalyticsModel>{},
        [](const an::LevelUpgradeAnalyticsModel& m) { return "level_up " + std::to_string(m.level); });
  watch(std::type_identity<an::LevelUpAnalyticsModel>{}, [](const an::LevelUpAnalyticsModel&) { return std::string("level_up boosters"); });
  watch(std::type_identity<an::CurrencyAccrualAnalyticsModel>{}, [](const an::CurrencyAccrualAnalyticsModel& m) {
    return "earn " + m.CurrencyName + " " + std::to_string(m.CurrencyAmount) + " " + m.Source;
  });
  watch(std::type_identity<an::DuelStartAnalyticsModel>{}, [](const an::DuelStartAnalyticsModel& m) { return m.GetName(); });
  watch(std::type_identity<an::StartProgressionAnalyticsModel>{},
        [](const an::StartProgressionAnalyticsModel&) { return std::string("progression start"); });
  watch(std::type_identity<an::DuelResultAnalyticsModel>{}, [](const an::DuelResultAnalyticsModel& m) { return m.GetName(); });
  watch(std::type_identity<an::EndProgressionAnalyticsModel>{},
        [](const an::EndProgressionAnalyticsModel&) { return std::string("progression end"); });
  watch(std::type_identity<an::ChestOpenEndAnalyticModel>{},
        [](const an::ChestOpenEndAnalyticModel& m) { return m.GetName() + " " + Text(m.ChestName); });
  watch(std::type_identity<an::VirtualCurrencyPaymentAnalyticsModel>{}, [](const an::VirtualCurrencyPaymentAnalyticsModel& m) {
    std::string out = "spend " + m.PurchaseId + " " + m.SpendingCategory + " x" + std::to_string(m.PurchaseAmount);
    for (const auto& [currency, amount] : m.Resources) out += " " + currency + "=" + std::to_string(amount);
    return out;
  });
  watch(std::type_identity<an::ItemUpgradeAnalyticModel>{}, [](const an::ItemUpgradeAnalyticModel& m) {
    return m.GetName() + " " + std::to_string(m.ItemId) + " " + m.ItemTypeName + " from " + Text(m.Source);
  });
  watch(std::type_identity<an::ChestRewardReceivedAnalyticModel>{}, [](const an::ChestRewardReceivedAnalyticModel& m) {
    return m.GetName() + " " + m.ChestType + " " + Text(m.ChestName) + " " + std::to_string(m.BucksUsed);
  });
  watch(std::type_identity<an::PerformanceUserPropertyAnalyticModel>{},
        [](const an::PerformanceUserPropertyAnalyticModel&) { return std::string("fps_now"); });
  watch(std::type_identity<an::StorageSyncedAnalyticModel>{}, named);
  watch(std::type_identity<an::SdkSyncedUserPropertyAnalyticModel>{},
        [](const an::SdkSyncedUserPropertyAnalyticModel&) { return std::string("sdk synced property"); });
  watch(std::type_identity<an::InventorySyncedAnalyticModel>{}, named);
  watch(std::type_identity<an::BaseDataGotAnalyticModel>{}, named);
  watch(std::type_identity<an::AdditionalDataGotAnalyticModel>{}, named);
  watch(std::type_identity<an::AssetCatalogInitedAnalyticModel>{}, named);
  watch(std::type_identity<an::GameEnteredAnalyticModel>{}, named);
  watch(std::type_identity<an::LoadingStartedAnalyticModel>{}, [](const an::LoadingStartedAnalyticModel& m) {
    return m.GetName() + " " + std::to_string(m.LoadingId) + " " + m.LoadingPlace;
  });
  watch(std::type_identity<an::LoadingCompletedAnalyticModel>{}, [](const an::LoadingCompletedAnalyticModel& m) {
    std::ostringstream seconds;
    seconds << m.TimeSpent;
    return m.GetName() + " " + std::to_string(m.LoadingId) + " " + m.LoadingPlace + " " + seconds.str() + "s";
  });
  watch(std::type_identity<an::UIGameEnteredAnalyticModel>{}, [](const an::UIGameEnteredAnalyticModel& m) { return m.GetName(); });
  watch(std::type_identity<an::StorageInitializedUserPropertyAnalyticModel>{},
        [](const an::StorageInitializedUserPropertyAnalyticModel& m) { return "branch " + PropertyText(m.GetData()); });
}

}  // namespace game::analytics::configurator_testing

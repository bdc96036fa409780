/*
 * Connects the start-up event hub and the balance branch stream to the analytics service. The
 * constructor makes every subscription; each handler then asks a factory for an event model and
 * fires it. Handlers on latched events are never unsubscribed and instead test a weak copy of
 * _alive, while the plain subscriptions are removed by hand, at the end of the start-up flow or in
 * the destructor. The number that ties the start of a loading to its end lives in the preferences,
 * so it carries over between launches.
 */
#include "game/analytics/app_loading/app_loading_analytics_configurator.h"

#include <optional>
#include <string>
#include <utility>

#include "game/services/analytics/analytics_service.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/engine/time.h"
#include "platform/storage/preferences_holder.h"

namespace game::analytics {

namespace app_loading_models = services::analytics;

// Subscribing can call a handler at once, from inside this constructor, so the members the
// handlers use are set in the initialiser list before the first subscription. Five milestone
// factories have no member of their own and are handed to ReportOnce in the body.
AppLoadingAnalyticsConfigurator::AppLoadingAnalyticsConfigurator(
    std::shared_ptr<app_loading_models::AnalyticsService> analyticsService, std::shared_ptr<startup::AppEventsData> appEventsData,
    std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
    std::shared_ptr<app_loading_models::StorageSyncedAnalyticModel::Factory> storageSyncedFactory,
    std::shared_ptr<app_loading_models::SdkSyncedUserPropertyAnalyticModel::Factory> sdkSyncedUserPropertyFactory,
    std::shared_ptr<app_loading_models::InventorySyncedAnalyticModel::Factory> inventorySyncedFactory,
    std::shared_ptr<app_loading_models::BaseDataGotAnalyticModel::Factory> baseDataGotFactory,
    std::shared_ptr<app_loading_models::AdditionalDataGotAnalyticModel::Factory> additionalDataGotFactory,
    std::shared_ptr<app_loading_models::AssetCatalogInitedAnalyticModel::Factory> assetCatalogInitedFactory,
    std::shared_ptr<app_loading_models::GameEnteredAnalyticModel::Factory> gameEnteredFactory,
    std::shared_ptr<app_loading_models::LoadingStartedAnalyticModel::Factory> loadingStartedFactory,
    std::shared_ptr<app_loading_models::LoadingCompletedAnalyticModel::Factory> loadingCompletedFactory,
    std::shared_ptr<app_loading_models::InitCardSystemAnalyticsModel::StartEndEventFactory> initCardSystemFactory,
    std::shared_ptr<app_loading_models::UIGameEnteredAnalyticModel::Factory> uiGameEnteredFactory,
    std::shared_ptr<app_loading_models::StorageInitializedUserPropertyAnalyticModel::Factory> storageInitializedFactory)
    : _analyticsService(std::move(analyticsService)),
      _appEventsData(std::move(appEventsData)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _storageSyncedFactory(std::move(storageSyncedFactory)),
      _sdkSyncedUserPropertyFactory(std::move(sdkSyncedUserPropertyFactory)),
      _loadingStartedFactory(std::move(loadingStartedFactory)),
      _loadingCompletedFactory(std::move(loadingCompletedFactory)),
      _initCardSystemFactory(std::move(initCardSystemFactory)),
      _uiGameEnteredFactory(std::move(uiGameEnteredFactory)),
      _storageInitializedFactory(std::move(storageInitializedFactory)) {
  auto& events = *_appEventsData;
  // The handlers take a weak copy: a shared one would keep the flag alive after the destructor
  // resets it, and the test would always pass.
  std::weak_ptr<bool> alive = _alive;
  events.OnStorageSynced.SubscribeOrCall([this, alive] {
    if (alive.lock()) OnStorageSynced();
  }, true);
  ReportOnce(events.OnInventorySynced, std::move(inventorySyncedFactory));
  ReportOnce(events.OnBaseDataGot, std::move(baseDataGotFactory));
  ReportOnce(events.OnAdditionalDataGot, std::move(additionalDataGotFactory));
  ReportOnce(events.OnAssetCatalogInited, std::move(assetCatalogInitedFactory));
  ReportOnce(events.OnGameEntered, std::move(gameEnteredFactory));

  events.GameLoading.SubscribeOrCall([this, alive](bool completed) {
    if (alive.lock()) OnGameLoading(completed);
  }, true);
  events.InitCardSystem.SubscribeOrCall([this, alive](bool completed) {
    if (alive.lock()) OnInitCardSystem(completed);
  }, true);

  // This handler holds a bare this with no _alive test, so the subscription has to be disposed of
  // before the object goes.
  _initialStateSubscription = events.OnInitialStateEntered.Add([this] { OnInitialStateEntered(); });
  // The handler is added as an object and method pair, so the same pair can be built again later
  // to remove it.
  events.OnFinishStartupFlow.Action += platform::Action(this, &AppLoadingAnalyticsConfigurator::OnFinishStartupFlow);

  // The branch held now is not a change.
  _subscriptions.Add(_gameBalancingProvider->ABTestData->StorageBranchName().Skip(1).Subscribe(
      [this](const std::optional<std::string>& branchName) {
        // A change to no branch is reported too, with an empty name.
        _analyticsService->FireEvent(*_storageInitializedFactory->Create(branchName.value_or(std::string())));
      }));
}

// Repeats the removals of OnFinishStartupFlow because the object may go before the player ever
// presses Play.
AppLoadingAnalyticsConfigurator::~AppLoadingAnalyticsConfigurator() {
  // Dropping the sole shared owner makes every weak copy fail to lock, which silences the latched
  // handlers still held by the hub.
  _alive.reset();
  _appEventsData->OnFinishStartupFlow.Action -= platform::Action(this, &AppLoadingAnalyticsConfigurator::OnFinishStartupFlow);
  platform::DisposeOf(_initialStateSubscription);
  _subscriptions.Dispose();
}

// The handler captures a plain pointer to the factory, which _milestoneFactories owns. It stays
// valid as long as this object does, and the _alive test comes before its use.
template <class Factory>
void AppLoadingAnalyticsConfigurator::ReportOnce(Quellbay::Utils::Tracking::SmartOneShotAction& milestone, std::shared_ptr<Factory> factory) {
  std::weak_ptr<bool> alive = _alive;
  // Taken before the move below, which leaves the shared pointer empty.
  Factory* const raw = factory.get();
  _milestoneFactories.push_back(std::move(factory));
  milestone.SubscribeOrCall([this, alive, raw] {
    if (alive.lock()) _analyticsService->FireEvent(*raw->Create());
  }, true);
}

// One milestone yields two events, which is why it has a handler of its own instead of going
// through ReportOnce.
void AppLoadingAnalyticsConfigurator::OnStorageSynced() {
  _analyticsService->FireEvent(*_storageSyncedFactory->Create());
  _analyticsService->FireEvent(*_sdkSyncedUserPropertyFactory->Create());
}

// Called with false at the start of a loading and true at its end. With 4 stored, both events
// carry 4 and then 5 is saved; if the app dies in between, the next launch starts with 4 again.
void AppLoadingAnalyticsConfigurator::OnGameLoading(bool completed) {
  auto& preferences = platform::storage::PreferencesHolder::Current();
  // Both ends of one loading read the same number; only a completed loading moves it on.
  const int32_t loadingId = preferences.GetInt(LoadingIdKey, 0);
  constexpr auto place = app_loading_models::LoadingPlaces::Startup;
  if (!completed) {
    _analyticsService->FireEvent(*_loadingStartedFactory->Create(loadingId, place));
    return;
  }
  // The time spent is the engine's clock since start-up, not the time since the started event.
  const auto timeSpent = static_cast<float>(platform::engine::Time::realtimeSinceStartup());
  _analyticsService->FireEvent(*_loadingCompletedFactory->Create(loadingId, place, timeSpent));
  // The sum is made unsigned because signed overflow is undefined; 2147483647 is followed by
  // -2147483648.
  preferences.SetInt(LoadingIdKey, static_cast<int32_t>(static_cast<uint32_t>(loadingId) + 1u));
  preferences.Save();
}

void AppLoadingAnalyticsConfigurator::OnInitCardSystem(bool completed) {
  _analyticsService->FireEvent(*_initCardSystemFactory->Create(completed));
}

void AppLoadingAnalyticsConfigurator::OnInitialStateEntered() {
  _analyticsService->FireEvent(*_uiGameEnteredFactory->Create());
}

// Runs once, since it first removes itself. Latched handlers that have not fired stay in place and
// can still report their milestone later; the first fishing state and branch changes are no longer
// reported.
void AppLoadingAnalyticsConfigurator::OnFinishStartupFlow() {
  _appEventsData->OnFinishStartupFlow.Action -= platform::Action(this, &AppLoadingAnalyticsConfigurator::OnFinishStartupFlow);
  platform::DisposeOf(_initialStateSubscription);
  _subscriptions.Clear();
}

}  // namespace game::analytics

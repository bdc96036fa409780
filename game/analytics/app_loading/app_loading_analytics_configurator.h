#pragma once
// The start-up funnel as analytics events: each start-up milestone once,
// the numbered start and end of the whole loading, the card system's phase,
// the first fishing state entered before Play, and each change of the
// balance storage's branch. Made with the application container, before the
// first start-up step; a milestone that came earlier is reported at once.
// When the player presses Play it drops what could still fire more than
// once. Main thread.
#include <memory>
#include <vector>
#include <string_view>

#include "game/services/analytics/app_loading_event_models.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::services::analytics {
class AnalyticsService;
}
namespace game::services::balancing {
class GameBalancingProvider;
}
namespace game::startup {
class AppEventsData;
}
namespace Quellbay::Utils::Tracking {
class SmartOneShotAction;
}

namespace game::analytics {

class AppLoadingAnalyticsConfigurator final {
 public:
  // The number of the current loading; it counts completed loadings.
  static constexpr std::string_view LoadingIdKey = "loadingID";

  using Dependencies = platform::di::Deps<
      services::analytics::AnalyticsService, startup::AppEventsData, services::balancing::GameBalancingProvider,
      services::analytics::StorageSyncedAnalyticModel::Factory, services::analytics::SdkSyncedUserPropertyAnalyticModel::Factory,
      services::analytics::InventorySyncedAnalyticModel::Factory, services::analytics::BaseDataGotAnalyticModel::Factory,
      services::analytics::AdditionalDataGotAnalyticModel::Factory, services::analytics::AssetCatalogInitedAnalyticModel::Factory,
      services::analytics::GameEnteredAnalyticModel::Factory, services::analytics::LoadingStartedAnalyticModel::Factory,
      services::analytics::LoadingCompletedAnalyticModel::Factory, services::analytics::InitCardSystemAnalyticsModel::StartEndEventFactory,
      services::analytics::UIGameEnteredAnalyticModel::Factory, services::analytics::StorageInitializedUserPropertyAnalyticModel::Factory>;

  AppLoadingAnalyticsConfigurator(
      std::shared_ptr<services::analytics::AnalyticsService> analyticsService, std::shared_ptr<startup::AppEventsData> appEventsData,
      std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
      std::shared_ptr<services::analytics::StorageSyncedAnalyticModel::Factory> storageSyncedFactory,
      std::shared_ptr<services::analytics::SdkSyncedUserPropertyAnalyticModel::Factory> sdkSyncedUserPropertyFactory,
      std::shared_ptr<services::analytics::InventorySyncedAnalyticModel::Factory> inventorySyncedFactory,
      std::shared_ptr<services::analytics::BaseDataGotAnalyticModel::Factory> baseDataGotFactory,
      std::shared_ptr<services::analytics::AdditionalDataGotAnalyticModel::Factory> additionalDataGotFactory,
      std::shared_ptr<services::analytics::AssetCatalogInitedAnalyticModel::Factory> assetCatalogInitedFactory,
      std::shared_ptr<services::analytics::GameEnteredAnalyticModel::Factory> gameEnteredFactory,
      std::shared_ptr<services::analytics::LoadingStartedAnalyticModel::Factory> loadingStartedFactory,
      std::shared_ptr<services::analytics::LoadingCompletedAnalyticModel::Factory> loadingCompletedFactory,
      std::shared_ptr<services::analytics::InitCardSystemAnalyticsModel::StartEndEventFactory> initCardSystemFactory,
      std::shared_ptr<services::analytics::UIGameEnteredAnalyticModel::Factory> uiGameEnteredFactory,
      std::shared_ptr<services::analytics::StorageInitializedUserPropertyAnalyticModel::Factory> storageInitializedFactory);
  ~AppLoadingAnalyticsConfigurator();
  AppLoadingAnalyticsConfigurator(const AppLoadingAnalyticsConfigurator&) = delete;
  AppLoadingAnalyticsConfigurator& operator=(const AppLoadingAnalyticsConfigurator&) = delete;

 private:
  template <class Factory>
  void ReportOnce(Quellbay::Utils::Tracking::SmartOneShotAction& milestone, std::shared_ptr<Factory> factory);
  void OnGameLoading(bool completed);
  void OnInitCardSystem(bool completed);
  void OnInitialStateEntered();
  void OnStorageSynced();
  void OnFinishStartupFlow();

  const std::shared_ptr<services::analytics::AnalyticsService> _analyticsService;
  const std::shared_ptr<startup::AppEventsData> _appEventsData;
  const std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;
  const std::shared_ptr<services::analytics::StorageSyncedAnalyticModel::Factory> _storageSyncedFactory;
  const std::shared_ptr<services::analytics::SdkSyncedUserPropertyAnalyticModel::Factory> _sdkSyncedUserPropertyFactory;
  const std::shared_ptr<services::analytics::LoadingStartedAnalyticModel::Factory> _loadingStartedFactory;
  const std::shared_ptr<services::analytics::LoadingCompletedAnalyticModel::Factory> _loadingCompletedFactory;
  const std::shared_ptr<services::analytics::InitCardSystemAnalyticsModel::StartEndEventFactory> _initCardSystemFactory;
  const std::shared_ptr<services::analytics::UIGameEnteredAnalyticModel::Factory> _uiGameEnteredFactory;
  const std::shared_ptr<services::analytics::StorageInitializedUserPropertyAnalyticModel::Factory> _storageInitializedFactory;

  // The milestones' factories: held here, not in the latched handlers, which
  // the application's event hub keeps and whose factories reach back to it.
  std::vector<std::shared_ptr<void>> _milestoneFactories;
  platform::DisposablePtr _initialStateSubscription;
  // What the end of the start-up flow ends.
  platform::CompositeDisposable _subscriptions;
  // The latched events keep the handlers they have not called yet; those
  // look here first, so one that outlives this object does nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game::analytics

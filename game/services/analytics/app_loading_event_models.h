#pragma once
// The events that follow the application from start-up to the first
// playable screen: the milestones reached once (storage synced, data
// fetched, assets ready, game entered), the phases that start and end, the
// loading screen's start and completion, the first screen, the Play button,
// the first-user-flow steps, and three application-level user properties.
// Only the models marked below as IAnalyticsSdkModel reach the analytics
// SDK; the others are published on the bus and go nowhere.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/services/analytics/analytics_sdk_model.h"
#include "game/services/analytics/user_inventory_properties.h"
#include "libs/game_utils/reload_counter.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"

namespace game::services::location_loading {
class ILocationLoadingStrategy;
}  // namespace game::services::location_loading
namespace game::services::performance {
class PerformanceMonitor;
}  // namespace game::services::performance
namespace game::networking {
class IGlobalConfigBalancingProvider;
}  // namespace game::networking

namespace game::services::analytics {

// A start-up milestone (no completion flag) or one end of a phase. "come_from"
// is read from the real-time clock when the parameters are built, which,
// the firing being synchronous, is the moment the event is fired.
class BaseAppLoadingAnalyticModel {
 public:
  BaseAppLoadingAnalyticModel(int32_t reload, std::optional<bool> isCompleted)
      : IsCompleted(isCompleted), Reload(reload) {}
  virtual ~BaseAppLoadingAnalyticModel() = default;

  // The phase's name; a model that names no phase fails with NotImplementedException.
  virtual std::string BaseName() const;
  // "_end" once completed, "_start" before, nothing for a milestone.
  std::string Ending() const;
  // A milestone replaces this by its fixed name.
  virtual std::string GetEventName() const { return BaseName() + Ending(); }
  std::string GetName() const { return GetEventName(); }
  // "come_from" (real seconds since the application started) and "Reload".
  SdkParameters GetParameters() const;

  const std::optional<bool> IsCompleted;
  const int32_t Reload;
};

// The factories every app-loading model shares; T is the concrete model.
template <class T>
class AppLoadingAnalyticModel : public BaseAppLoadingAnalyticModel {
 public:
  using BaseAppLoadingAnalyticModel::BaseAppLoadingAnalyticModel;

  // A milestone: the reload count read when it is made, no completion flag.
  class Factory final : public platform::di::IFactory<T> {
   public:
    using Dependencies = platform::di::Deps<startup::ReloadCounter>;
    using Interfaces = platform::di::Contracts<platform::di::IFactory<T>>;
    explicit Factory(std::shared_ptr<startup::ReloadCounter> reloadCounter)
        : reloadCounter_(std::move(reloadCounter)) {}
    std::shared_ptr<T> Create() override { return std::make_shared<T>(reloadCounter_->ReloadCount(), std::nullopt); }

   private:
    std::shared_ptr<startup::ReloadCounter> reloadCounter_;
  };

  // One end of a phase: the callers pass whether the phase has completed.
  class StartEndEventFactory final : public platform::di::IFactory<bool, T> {
   public:
    using Dependencies = platform::di::Deps<startup::ReloadCounter>;
    using Interfaces = platform::di::Contracts<platform::di::IFactory<bool, T>>;
    explicit StartEndEventFactory(std::shared_ptr<startup::ReloadCounter> reloadCounter)
        : reloadCounter_(std::move(reloadCounter)) {}
    std::shared_ptr<T> Create(bool completed) override {
      return std::make_shared<T>(reloadCounter_->ReloadCount(), completed);
    }

   private:
    std::shared_ptr<startup::ReloadCounter> reloadCounter_;
  };
};

// An app-loading model the analytics SDK receives.
template <class T>
class ForwardedAppLoadingAnalyticModel : public AppLoadingAnalyticModel<T>, public IAnalyticsSdkModel {
 public:
  using AppLoadingAnalyticModel<T>::AppLoadingAnalyticModel;
  std::string GetName() const override { return BaseAppLoadingAnalyticModel::GetName(); }
  SdkParameters GetParameters() const override { return BaseAppLoadingAnalyticModel::GetParameters(); }
};

// Milestones.
class StorageSyncedAnalyticModel final : public ForwardedAppLoadingAnalyticModel<StorageSyncedAnalyticModel> {
 public:
  using ForwardedAppLoadingAnalyticModel::ForwardedAppLoadingAnalyticModel;
  std::string GetEventName() const override { return "storage_sync"; }
};
class InventorySyncedAnalyticModel final : public AppLoadingAnalyticModel<InventorySyncedAnalyticModel> {
 public:
  using AppLoadingAnalyticModel::AppLoadingAnalyticModel;
  std::string GetEventName() const override { return "inventory_sync"; }
};
class BaseDataGotAnalyticModel final : public ForwardedAppLoadingAnalyticModel<BaseDataGotAnalyticModel> {
 public:
  using ForwardedAppLoadingAnalyticModel::ForwardedAppLoadingAnalyticModel;
  std::string GetEventName() const override { return "base_data_sync"; }
};
class AdditionalDataGotAnalyticModel final : public ForwardedAppLoadingAnalyticModel<AdditionalDataGotAnalyticModel> {
 public:
  using ForwardedAppLoadingAnalyticModel::ForwardedAppLoadingAnalyticModel;
  std::string GetEventName() const override { return "other_data_sync"; }
};
// The asset catalogue is ready.
class AssetCatalogInitedAnalyticModel final : public ForwardedAppLoadingAnalyticModel<AssetCatalogInitedAnalyticModel> {
 public:
  using ForwardedAppLoadingAnalyticModel::ForwardedAppLoadingAnalyticModel;
  std::string GetEventName() const override { return "addressables_init"; }
};
class GameEnteredAnalyticModel final : public ForwardedAppLoadingAnalyticModel<GameEnteredAnalyticModel> {
 public:
  using ForwardedAppLoadingAnalyticModel::ForwardedAppLoadingAnalyticModel;
  std::string GetEventName() const override { return "game_entered"; }
};

// Phases.
class InitCardSystemAnalyticsModel final : public AppLoadingAnalyticModel<InitCardSystemAnalyticsModel> {
 public:
  using AppLoadingAnalyticModel::AppLoadingAnalyticModel;
  std::string BaseName() const override { return "init_card_system"; }
};

class LocationLoadingAnalyticsModel final : public AppLoadingAnalyticModel<LocationLoadingAnalyticsModel> {
 public:
  LocationLoadingAnalyticsModel(int32_t reload, std::optional<bool> isCompleted, int32_t locationId = 0)
      : AppLoadingAnalyticModel(reload, isCompleted), LocationId(locationId) {}
  std::string BaseName() const override { return "location_loading"; }

  // The location being loaded; no parameter carries it.
  const int32_t LocationId;

  // As the shared one, with the location loader's level in progress.
  class StartEndEventFactory final : public platform::di::IFactory<bool, LocationLoadingAnalyticsModel> {
   public:
    using Dependencies = platform::di::Deps<startup::ReloadCounter, location_loading::ILocationLoadingStrategy>;
    using Interfaces = platform::di::Contracts<platform::di::IFactory<bool, LocationLoadingAnalyticsModel>>;
    StartEndEventFactory(std::shared_ptr<startup::ReloadCounter> reloadCounter,
                         std::shared_ptr<location_loading::ILocationLoadingStrategy> locationLoadingStrategy);
    std::shared_ptr<LocationLoadingAnalyticsModel> Create(bool completed) override;

   private:
    std::shared_ptr<startup::ReloadCounter> reloadCounter_;
    std::shared_ptr<location_loading::ILocationLoadingStrategy> locationLoadingStrategy_;
  };
};

class LoadSceneBundleAnalyticsModel final : public AppLoadingAnalyticModel<LoadSceneBundleAnalyticsModel> {
 public:
  using AppLoadingAnalyticModel::AppLoadingAnalyticModel;
  std::string BaseName() const override { return "load_scene_bundle"; }
};
class UiBuildAnalyticsModel final : public AppLoadingAnalyticModel<UiBuildAnalyticsModel> {
 public:
  using AppLoadingAnalyticModel::AppLoadingAnalyticModel;
  std::string BaseName() const override { return "ui_build"; }
};
class FinalPassAnalyticsModel final : public AppLoadingAnalyticModel<FinalPassAnalyticsModel> {
 public:
  using AppLoadingAnalyticModel::AppLoadingAnalyticModel;
  std::string BaseName() const override { return "final_pass"; }
};
class WaitForSceneReadyAnalyticsModel final : public AppLoadingAnalyticModel<WaitForSceneReadyAnalyticsModel> {
 public:
  using AppLoadingAnalyticModel::AppLoadingAnalyticModel;
  std::string BaseName() const override { return "wait_for_scene_ready"; }
};

// Where a loading screen is shown.
enum class LoadingPlaces : int32_t { Startup = 0 };
// The enumerator's name; a value outside the list as its number, with a warning.
std::string ToString(LoadingPlaces place);

// The loading screen has appeared. It carries the location and the stars
// but sends only its own two parameters.
class LoadingStartedAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  LoadingStartedAnalyticModel(int32_t loadingId, std::string loadingPlace)
      : LoadingId(loadingId), LoadingPlace(std::move(loadingPlace)) {}
  std::string GetName() const override { return "tc_loadingStarted"; }
  SdkParameters GetParameters() const override;

  const int32_t LoadingId;
  const std::string LoadingPlace;

  class Factory final : public platform::di::IFactory<int32_t, LoadingPlaces, LoadingStartedAnalyticModel> {
   public:
    using Dependencies = platform::di::Deps<player_state::UserInventory>;
    using Interfaces =
        platform::di::Contracts<platform::di::IFactory<int32_t, LoadingPlaces, LoadingStartedAnalyticModel>>;
    explicit Factory(std::shared_ptr<player_state::UserInventory> inventory) : inventory_(std::move(inventory)) {}
    std::shared_ptr<LoadingStartedAnalyticModel> Create(int32_t loadingId, LoadingPlaces loadingPlace) override;

   private:
    std::shared_ptr<player_state::UserInventory> inventory_;
  };
};

class LoadingCompletedAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  LoadingCompletedAnalyticModel(int32_t loadingId, std::string loadingPlace, float timeSpent)
      : LoadingId(loadingId), LoadingPlace(std::move(loadingPlace)), TimeSpent(timeSpent) {}
  std::string GetName() const override { return "tc_loadingCompleted"; }
  // Its own three, then the location and the stars.
  SdkParameters GetParameters() const override;

  const int32_t LoadingId;
  const std::string LoadingPlace;
  const float TimeSpent;

  class Factory final : public platform::di::IFactory<int32_t, LoadingPlaces, float, LoadingCompletedAnalyticModel> {
   public:
    using Dependencies = platform::di::Deps<player_state::UserInventory>;
    using Interfaces =
        platform::di::Contracts<platform::di::IFactory<int32_t, LoadingPlaces, float, LoadingCompletedAnalyticModel>>;
    explicit Factory(std::shared_ptr<player_state::UserInventory> inventory) : inventory_(std::move(inventory)) {}
    std::shared_ptr<LoadingCompletedAnalyticModel> Create(int32_t loadingId, LoadingPlaces loadingPlace,
                                                          float timeSpent) override;

   private:
    std::shared_ptr<player_state::UserInventory> inventory_;
  };
};

// The first screen of the game; both loading times are the real seconds
// since the application started, read when the model is made.
class UIGameEnteredAnalyticModel final : public AnalyticsModelWithUserInventory, public IAnalyticsSdkModel {
 public:
  UIGameEnteredAnalyticModel(float totalLoadingTime, float loadingTime)
      : TotalLoadingTime(totalLoadingTime), LoadingTime(loadingTime) {}
  std::string GetName() const override { return "ui_gameEntered"; }
  // Its own five, then the full player-state set.
  SdkParameters GetParameters() const override;

  const bool IsFromTray = false;
  const bool IsPushOpened = false;
  const float TotalLoadingTime;
  const float DownloadTime = 0.f;
  const float LoadingTime;

  class Factory final : public platform::di::IFactory<UIGameEnteredAnalyticModel> {
   public:
    using Dependencies =
        platform::di::Deps<player_state::UserInventory, player_state::IEquippedLureCardsData,
                           player_state::IEquippedRodCardsData, player_state::IBoostersService,
                           player_state::DuelStateModel, player_state::ICardsSystem>;
    using Interfaces = platform::di::Contracts<platform::di::IFactory<UIGameEnteredAnalyticModel>>;
    Factory(std::shared_ptr<player_state::UserInventory> inventory,
            std::shared_ptr<player_state::IEquippedLureCardsData> equippedLure,
            std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod,
            std::shared_ptr<player_state::IBoostersService> boosters,
            std::shared_ptr<player_state::DuelStateModel> duelState, std::shared_ptr<player_state::ICardsSystem> cards);
    std::shared_ptr<UIGameEnteredAnalyticModel> Create() override;

   private:
    PlayerStateSources sources_;
  };
};

class PlayButtonTapAnalyticModel final : public IAnalyticsSdkModel {
 public:
  std::string GetName() const override { return "tap_play"; }
  std::string GetEventName() const { return "tap_play"; }
  SdkParameters GetParameters() const override { return {}; }

  class Factory final : public platform::di::IFactory<PlayButtonTapAnalyticModel> {
   public:
    using Dependencies = platform::di::Deps<>;
    using Interfaces = platform::di::Contracts<platform::di::IFactory<PlayButtonTapAnalyticModel>>;
    std::shared_ptr<PlayButtonTapAnalyticModel> Create() override {
      return std::make_shared<PlayButtonTapAnalyticModel>();
    }
  };
};

// One step of the first-user-flow funnel; made directly by the funnel.
class FirstUserFlowEventAnalyticModel final : public IAnalyticsSdkModel {
 public:
  FirstUserFlowEventAnalyticModel(std::string name, int32_t time) : Name(std::move(name)), Time(time) {}
  std::string GetName() const override { return "tutorial_step"; }
  SdkParameters GetParameters() const override { return {TextParam("name", Name), IntParam("time", Time)}; }

  const std::string Name;
  const int32_t Time;
};

// User properties: published with their values, forwarded by no provider.
using UserPropertyValue = std::variant<std::string, float>;
// Property name to value, in the order the model lists them.
using UserPropertyData = std::vector<std::pair<std::string, UserPropertyValue>>;

class IDTDUserPropertyAnaliticModel {
 public:
  virtual ~IDTDUserPropertyAnaliticModel() = default;
  virtual UserPropertyData GetData() const = 0;
};

class PerformanceUserPropertyAnalyticModel final : public IDTDUserPropertyAnaliticModel {
 public:
  explicit PerformanceUserPropertyAnalyticModel(float fpsNow) : FpsNow(fpsNow) {}
  // "fps_now".
  UserPropertyData GetData() const override { return {{"fps_now", FpsNow}}; }
  const float FpsNow;

  // The monitor's average when the model is made (it throws before the
  // storage has synced, as the monitor has no trackers yet).
  class Factory final : public platform::di::IFactory<PerformanceUserPropertyAnalyticModel> {
   public:
    using Dependencies = platform::di::Deps<performance::PerformanceMonitor>;
    using Interfaces = platform::di::Contracts<platform::di::IFactory<PerformanceUserPropertyAnalyticModel>>;
    explicit Factory(std::shared_ptr<performance::PerformanceMonitor> monitor);
    std::shared_ptr<PerformanceUserPropertyAnalyticModel> Create() override;

   private:
    std::shared_ptr<performance::PerformanceMonitor> monitor_;
  };
};

// The player's test group and the store that installed the app.
class SdkSyncedUserPropertyAnalyticModel final : public IDTDUserPropertyAnaliticModel {
 public:
  SdkSyncedUserPropertyAnalyticModel(std::string testName, std::string playerGroup, std::string userStore)
      : TestName(std::move(testName)), PlayerGroup(std::move(playerGroup)), UserStore(std::move(userStore)) {}
  // The test name to the group, then "user_store".
  UserPropertyData GetData() const override { return {{TestName, PlayerGroup}, {"user_store", UserStore}}; }

  const std::string TestName;
  const std::string PlayerGroup;
  const std::string UserStore;

  // The group parsed with the prefix "player_group"; an empty installer name is "editor".
  class Factory final : public platform::di::IFactory<SdkSyncedUserPropertyAnalyticModel> {
   public:
    using Dependencies = platform::di::Deps<networking::IGlobalConfigBalancingProvider>;
    using Interfaces = platform::di::Contracts<platform::di::IFactory<SdkSyncedUserPropertyAnalyticModel>>;
    explicit Factory(std::shared_ptr<networking::IGlobalConfigBalancingProvider> balancing);
    std::shared_ptr<SdkSyncedUserPropertyAnalyticModel> Create() override;

   private:
    std::shared_ptr<networking::IGlobalConfigBalancingProvider> balancing_;
  };
};

// The balance storage's branch.
class StorageInitializedUserPropertyAnalyticModel final : public IDTDUserPropertyAnaliticModel {
 public:
  StorageInitializedUserPropertyAnalyticModel(std::string testName, std::string branch)
      : TestName(std::move(testName)), Branch(std::move(branch)) {}
  UserPropertyData GetData() const override { return {{TestName, Branch}}; }

  const std::string TestName;
  const std::string Branch;

  // The branch name parsed with the prefix "storage_branch".
  class Factory final : public platform::di::IFactory<std::string, StorageInitializedUserPropertyAnalyticModel> {
   public:
    using Dependencies = platform::di::Deps<>;
    using Interfaces =
        platform::di::Contracts<platform::di::IFactory<std::string, StorageInitializedUserPropertyAnalyticModel>>;
    std::shared_ptr<StorageInitializedUserPropertyAnalyticModel> Create(std::string branchName) override;
  };
};

struct ABTestUserPropertyParser {
  // "<id>_<value...>" gives ("<prefix>_<id>", "<value...>"); a name without
  // "_" gives (prefix, name). Empty parts are kept: "a__b" is ("<prefix>_a", "_b").
  static std::pair<std::string, std::string> ParseToFinalProperties(const std::string& titlePrefix,
                                                                    const std::string& testFullName);
};

}  // namespace game::services::analytics

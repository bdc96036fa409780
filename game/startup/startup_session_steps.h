/*
 * Declares start-up work as small classes on two bases: BaseAsyncStep, whose RunOperation returns
 * a task, and BaseSyncStep, whose RunOperation is done when it returns. Each class names itself in
 * StepName, lists the services its constructor takes in Dependencies and keeps what it needs as
 * shared pointers. The steps hold no references to one another. Those that handle server data
 * share IAllStartupData and the session it is checked against, and the end of sign-in and of each
 * data step is announced through AppEventsData. Nothing in the classes enforces their order, so
 * whoever runs them has to keep it.
 */
#pragma once
// The start-up steps of the prelude and of the sign-in and server-data chain:
// the base initialisation, the SDK set-up, the protocol libraries, sign-in,
// the balance-store sync, the inventory sync, the ads, the hand-over of the
// start-up data to the feature services, the area rewards and the local
// daily challenge.
#include <memory>
#include <string_view>
#include <vector>

#include "game/features/championship/systems/championship_system_faces.h"
#include "game/features/chests/free_chest/free_chest_model.h"
#include "game/features/daily_challenge/system/daily_challenge_system.h"
#include "game/features/daily_challenge/trackers/daily_challenge_tracker_faces.h"
#include "game/features/duels/session/duel_manager.h"
#include "game/networking/local_user_data.h"
#include "game/networking/network_state_observers.h"
#include "game/networking/user_auth_model.h"
#include "game/networking/user_data_sync_model.h"
#include "game/player_state/area_rewards.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/chest_records.h"
#include "game/services/ads/ads_service.h"
#include "game/services/app_services/app_update_model.h"
#include "game/services/balancing/storage_setup_model.h"
#include "game/stand_ins/startup_services.h"
#include "game/startup/all_startup_data.h"
#include "libs/game_utils/reload_counter.h"
#include "libs/game_utils/sequential_progress_state.h"
#include "libs/game_utils/app_events_data.h"

namespace game::features::cards {
// Forward declarations are enough in this header, which only names these types in Dependencies and
// holds shared pointers to them. The source file includes the full definitions, since it calls
// their methods.
class BoostersService;
class RodCardsSystem;
}
namespace game::features::shop {
class OffersService;
}
namespace game::features::quest_events {
class QuestEventsModel;
class QuestEventDisplaySystem;
}  // namespace game::features::quest_events
namespace game::fishing {
class IShopItemsProvider;
}
namespace game::services::collection_rewards {
class AchievementsModel;
class CollectionRewardsModel;
}  // namespace game::services::collection_rewards
namespace game::features::collections {
class FishCollectionsModel;
}

namespace game::startup {

namespace si = game::stand_ins;
using networking::IGameSessionSystem;
using platform::di::All;
using platform::di::Deps;

// Counts the reload, sets frame rate and logging, and ends once the network answers. Without a
// connection it neither ends nor throws, so whatever awaits it must cope with a wait of any
// length.
class StartupBaseInitStep final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "StartupBaseInitStep";
  using Dependencies = Deps<ReloadCounter, networking::INetworkStateObserverData>;

  StartupBaseInitStep(std::shared_ptr<ReloadCounter> reloadCounter,
                      std::shared_ptr<networking::INetworkStateObserverData> networkStateObserverData)
      : BaseAsyncStep(StepName), _reloadCounter(std::move(reloadCounter)), _networkState(std::move(networkStateObserverData)) {}

  // Reachable with a measured ping: a loopback server answers in 0 ms, and
  // only a failed ping (-1) means no answer.
  static bool NetworkReady(bool internetReachable, int latestPingDurationMs) {
    // Both conditions must hold: reachable with a ping of 0 gives true, reachable with -1 gives
    // false, and unreachable with an earlier ping of 35 also gives false.
    return internetReachable && latestPingDurationMs >= 0;
  }

 protected:
  Task<> RunOperation() override;

 private:
  // Checks once per frame, without time limit.
  Task<> WaitForNetwork() const;

  std::shared_ptr<ReloadCounter> _reloadCounter;
  // Copied into the wait's condition, which reads the current values from it at each check; the
  // step itself caches neither.
  std::shared_ptr<networking::INetworkStateObserverData> _networkState;
};

// The integrated services arrive as a list, requested through All, so a further service takes part
// without a change to this class. They are initialised side by side and must not need each other's
// result. The app update model is a separate dependency because it has to come after all of them.
class CustomSdkSetup final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "CustomSdkSetup";
  using Dependencies = Deps<All<si::IIntegratedService>, services::app_services::IAppUpdateModel>;

  CustomSdkSetup(std::vector<std::shared_ptr<si::IIntegratedService>> integratedServices,
                 std::shared_ptr<services::app_services::IAppUpdateModel> appUpdateModel)
      : BaseAsyncStep(StepName), _integratedServices(std::move(integratedServices)), _appUpdateModel(std::move(appUpdateModel)) {}

 protected:
  Task<> RunOperation() override;

 private:
  // Initialised in this order. The entries are dereferenced without a test, so none may be null.
  std::vector<std::shared_ptr<si::IIntegratedService>> _integratedServices;
  std::shared_ptr<services::app_services::IAppUpdateModel> _appUpdateModel;
};

// Has no dependencies because it sets up its libraries through static calls. Code that uses the
// protocol serializer relies on this step having installed the binary one, so it belongs ahead of
// such code.
class InitOrvendalStuffStep final : public BaseSyncStep {
 public:
  static constexpr std::string_view StepName = "InitOrvendalStuffStep";
  using Dependencies = Deps<>;

  InitOrvendalStuffStep() : BaseSyncStep(StepName) {}

 protected:
  void RunOperation() override;
};

// Signs the player in and announces it. The step uses no result from AuthAsync: it reads the user
// id from the shared user data afterwards, so the id has to be stored there by the time the
// sign-in task ends.
class AuthStep final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "AuthStep";
  // Stands before the user id in the log line, separated by a space: the id abc is logged as
  // "[Auth] abc".
  static constexpr std::string_view AuthPrefix = "[Auth]";
  using Dependencies = Deps<networking::UserAuthModel, AppEventsData, networking::IUserData>;

  AuthStep(std::shared_ptr<networking::UserAuthModel> userAuthModel, std::shared_ptr<AppEventsData> appEventsData,
           std::shared_ptr<networking::IUserData> userData)
      : BaseAsyncStep(StepName),
        _userAuthModel(std::move(userAuthModel)),
        _appEventsData(std::move(appEventsData)),
        _userData(std::move(userData)) {}

 protected:
  Task<> RunOperation() override;

 private:
  std::shared_ptr<networking::UserAuthModel> _userAuthModel;
  std::shared_ptr<AppEventsData> _appEventsData;
  std::shared_ptr<networking::IUserData> _userData;
};

// Brings the balance store up to date from the start-up data, passing on the branch name, the
// deletions, the updates and the version. OnStorageSynced follows only after the set-up has been
// awaited, so its handlers can read balance values.
class SyncStorageStep final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "SyncStorageStep";
  using Dependencies = Deps<services::balancing::IGameBalancingSetupModel, IAllStartupData, IGameSessionSystem, AppEventsData>;

  SyncStorageStep(std::shared_ptr<services::balancing::IGameBalancingSetupModel> gameBalancingSetupModel,
                  std::shared_ptr<IAllStartupData> allStartupData, std::shared_ptr<IGameSessionSystem> gameSession,
                  std::shared_ptr<AppEventsData> appEventsData)
      : BaseAsyncStep(StepName),
        _gameBalancingSetupModel(std::move(gameBalancingSetupModel)),
        _allStartupData(std::move(allStartupData)),
        _gameSession(std::move(gameSession)),
        _appEventsData(std::move(appEventsData)) {}

 protected:
  Task<> RunOperation() override;

 private:
  std::shared_ptr<services::balancing::IGameBalancingSetupModel> _gameBalancingSetupModel;
  std::shared_ptr<IAllStartupData> _allStartupData;
  // Needed only for the validity check; the step takes nothing else from the session.
  std::shared_ptr<IGameSessionSystem> _gameSession;
  std::shared_ptr<AppEventsData> _appEventsData;
};

// Passes the player's fish and countable resources to the sync model as two named items, so the
// loading progress can show each of them. Its end also announces that the base data is there,
// which makes this step the one that releases code waiting for OnBaseDataGot.
class SyncUserDataStep final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "SyncUserDataStep";
  using Dependencies = Deps<networking::UserDataSyncModel, IAllStartupData, IGameSessionSystem, AppEventsData>;

  SyncUserDataStep(std::shared_ptr<networking::UserDataSyncModel> userDataSyncModel,
                   std::shared_ptr<IAllStartupData> allStartupData, std::shared_ptr<IGameSessionSystem> gameSession,
                   std::shared_ptr<AppEventsData> appEventsData);

 protected:
  Task<> RunOperation() override;

 private:
  std::shared_ptr<networking::UserDataSyncModel> _userDataSyncModel;
  std::shared_ptr<IAllStartupData> _allStartupData;
  std::shared_ptr<IGameSessionSystem> _gameSession;
  std::shared_ptr<AppEventsData> _appEventsData;
  // Built once in the constructor and run by RunOperation. Its items refer back to the step by
  // plain pointer, which avoids an ownership cycle with this shared pointer but means that the
  // sequence must not be run after the step is destroyed.
  std::shared_ptr<SequentialProgressState> _operations;
};

// Covers only the ads service itself. The limits on ads need start-up data and are set by
// FetchAdditionalDataStep, through the separate IAdsLimitUpdates.
class InitAdvertisementStep final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "InitAdvertisementStep";
  using Dependencies = Deps<services::ads::IAdsService>;

  explicit InitAdvertisementStep(std::shared_ptr<services::ads::IAdsService> adsService)
      : BaseAsyncStep(StepName), _adsService(std::move(adsService)) {}

 protected:
  // Returns the service's own task instead of awaiting it, so the step ends when that task does
  // and a failure comes through unchanged.
  Task<> RunOperation() override { return _adsService->Initialise(); }

 private:
  std::shared_ptr<services::ads::IAdsService> _adsService;
};

// Hands the start-up data to the feature services in fourteen items; its
// progress, as the loading screen sees it, is the items' sequence.
class FetchAdditionalDataStep final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "FetchAdditionalDataStep";
  using Dependencies =
      Deps<AppEventsData, IAllStartupData, IGameSessionSystem, features::shop::OffersService, player_state::IChestsService, features::cards::BoostersService,
           features::chests::IFreeChestModel, features::duels::ILastDuelInfoReceiver, services::collection_rewards::AchievementsModel, features::quest_events::QuestEventsModel, features::quest_events::QuestEventDisplaySystem,
           services::collection_rewards::CollectionRewardsModel, player_state::ICardsSystem, features::cards::RodCardsSystem, fishing::IShopItemsProvider,
           features::collections::FishCollectionsModel, features::championship::IChampionshipLocalTriggerSystem,
           features::championship::IChampionshipLifecycleSystem, features::championship::IChampionshipPostProcessingSystem,
           features::championship::IChampionshipSchedulingSystem, features::championship::IChampionshipStartSystem,
           features::championship::IChampionshipRewardsSystem, services::ads::IAdsLimitUpdates>;

  // The parameters keep the order of Dependencies, so a service added to one goes in the same
  // place in the other. The const references mark the services that are captured by an item and
  // not stored as members.
  FetchAdditionalDataStep(
      std::shared_ptr<AppEventsData> appEventsData, std::shared_ptr<IAllStartupData> allStartupData,
      std::shared_ptr<IGameSessionSystem> gameSession, std::shared_ptr<features::shop::OffersService> offersService,
      std::shared_ptr<player_state::IChestsService> chestsService, std::shared_ptr<features::cards::BoostersService> boostersService,
      std::shared_ptr<features::chests::IFreeChestModel> freeChestModel, std::shared_ptr<features::duels::ILastDuelInfoReceiver> duelManager,
      std::shared_ptr<services::collection_rewards::AchievementsModel> achievementsModel, std::shared_ptr<features::quest_events::QuestEventsModel> questEventsModel,
      std::shared_ptr<features::quest_events::QuestEventDisplaySystem> questEventDisplaySystem,
      const std::shared_ptr<services::collection_rewards::CollectionRewardsModel>& collectionRewardsModel,
      std::shared_ptr<player_state::ICardsSystem> lureCardsSystem, std::shared_ptr<features::cards::RodCardsSystem> rodCardsSystem,
      const std::shared_ptr<fishing::IShopItemsProvider>& shopItemsProvider,
      const std::shared_ptr<features::collections::FishCollectionsModel>& fishCollectionsModel,
      std::shared_ptr<features::championship::IChampionshipLocalTriggerSystem> championshipLocalTriggerSystem,
      std::shared_ptr<features::championship::IChampionshipLifecycleSystem> championshipLifecycleSystem,
      std::shared_ptr<features::championship::IChampionshipPostProcessingSystem> championshipPostProcessingSystem,
      std::shared_ptr<features::championship::IChampionshipSchedulingSystem> championshipSchedulingSystem,
      std::shared_ptr<features::championship::IChampionshipStartSystem> championshipStartSystem,
      std::shared_ptr<features::championship::IChampionshipRewardsSystem> championshipRewardsSystem,
      std::shared_ptr<services::ads::IAdsLimitUpdates> advertisementLimitService);

  // Hands out the item sequence itself in place of the base's progress. The holder may read it at
  // leisure, but most items work through this step, so keeping the sequence alive does not make it
  // runnable once the step is gone.
  ProgressStatePtr Progress() const override { return _customState; }

 protected:
  Task<> RunOperation() override;

 private:
  // Called before each item that reads the start-up data and not once for the whole step, so a
  // change during an earlier, awaited item is noticed. Both pointers are dereferenced and must be
  // set.
  void ThrowIfNotValid() const { ThrowIfAllStartupDataNotValid(*_allStartupData, *_gameSession); }
  // Reads the start-up data without checking it; the item that calls this method makes the check
  // first. The same goes for the two methods below, so a new caller has to check as well.
  Task<> LoadQuestEvents() const;
  // Four of the six championship systems are initialised here. The other two, start and rewards,
  // are called only when the data holds a current championship or an achievement for them.
  void SetupChampionship() const;
  // Logs a missing or empty purchase list instead of throwing, so start-up goes on with the limits
  // set from the player's ads and resources.
  void SetupAdLimits() const;

  std::shared_ptr<AppEventsData> _appEventsData;
  // Read through Fields() whenever an item runs and not cached in the step, so each item sees the
  // current content.
  std::shared_ptr<IAllStartupData> _allStartupData;
  std::shared_ptr<IGameSessionSystem> _gameSession;
  std::shared_ptr<features::shop::OffersService> _offersService;
  std::shared_ptr<player_state::IChestsService> _chestsService;
  std::shared_ptr<features::cards::BoostersService> _boostersService;
  std::shared_ptr<features::chests::IFreeChestModel> _freeChestModel;
  std::shared_ptr<features::duels::ILastDuelInfoReceiver> _duelManager;
  std::shared_ptr<services::collection_rewards::AchievementsModel> _achievementsModel;
  std::shared_ptr<features::quest_events::QuestEventsModel> _questEventsModel;
  std::shared_ptr<features::quest_events::QuestEventDisplaySystem> _questEventDisplaySystem;
  // Fetches its cards itself, as FetchCards() takes no arguments, whereas the rod cards below are
  // initialised from the rods in the start-up data.
  std::shared_ptr<player_state::ICardsSystem> _lureCardsSystem;
  std::shared_ptr<features::cards::RodCardsSystem> _rodCardsSystem;
  std::shared_ptr<features::championship::IChampionshipLocalTriggerSystem> _championshipLocalTriggerSystem;
  std::shared_ptr<features::championship::IChampionshipLifecycleSystem> _championshipLifecycleSystem;
  std::shared_ptr<features::championship::IChampionshipPostProcessingSystem> _championshipPostProcessingSystem;
  std::shared_ptr<features::championship::IChampionshipSchedulingSystem> _championshipSchedulingSystem;
  std::shared_ptr<features::championship::IChampionshipStartSystem> _championshipStartSystem;
  std::shared_ptr<features::championship::IChampionshipRewardsSystem> _championshipRewardsSystem;
  std::shared_ptr<services::ads::IAdsLimitUpdates> _advertisementLimitService;
  // Set in the constructor and not replaced afterwards, so the pointer given out by Progress()
  // stays the one that RunOperation runs.
  std::shared_ptr<SequentialProgressState> _customState;
};

// The rewards are initialised when RunOperation returns. The step triggers no event, so code that
// needs the area rewards has to be ordered after it.
class InitialiseAreaRewardsStep final : public BaseSyncStep {
 public:
  static constexpr std::string_view StepName = "InitialiseAreaRewardsStep";
  using Dependencies = Deps<player_state::AreaRewardsData>;

  explicit InitialiseAreaRewardsStep(std::shared_ptr<player_state::AreaRewardsData> areaRewardsData)
      : BaseSyncStep(StepName), _areaRewardsData(std::move(areaRewardsData)) {}

 protected:
  void RunOperation() override { _areaRewardsData->InitialiseRewards(); }

 private:
  std::shared_ptr<player_state::AreaRewardsData> _areaRewardsData;
};

// Prepares the challenge system and the player's score tracker side by side. It neither reads the
// start-up data nor triggers an event, so its completion shows only in its own task.
class InitLocalDailyChallengeStep final : public BaseAsyncStep {
 public:
  static constexpr std::string_view StepName = "InitLocalDailyChallengeStep";
  using Dependencies =
      Deps<features::daily_challenge::IDailyChallengeSystem, features::daily_challenge::IPlayerDailyChallengeScoreTracker>;

  InitLocalDailyChallengeStep(std::shared_ptr<features::daily_challenge::IDailyChallengeSystem> dailyChallengeSystem,
                              std::shared_ptr<features::daily_challenge::IPlayerDailyChallengeScoreTracker> scoreTracker)
      : BaseAsyncStep(StepName), _dailyChallengeSystem(std::move(dailyChallengeSystem)), _scoreTracker(std::move(scoreTracker)) {}

 protected:
  Task<> RunOperation() override;

 private:
  std::shared_ptr<features::daily_challenge::IDailyChallengeSystem> _dailyChallengeSystem;
  std::shared_ptr<features::daily_challenge::IPlayerDailyChallengeScoreTracker> _scoreTracker;
};

}  // namespace game::startup

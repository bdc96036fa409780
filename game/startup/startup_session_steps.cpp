/*
 * Runs the game's start-up work as separate steps, from engine settings and library set-up through
 * sign-in to handing the server's data to the feature services. The steps do not call each other.
 * They meet in the shared start-up data, which is checked against the game session before it is
 * read, and in AppEventsData, whose events are triggered once a step's work has succeeded. The
 * storage, inventory and additional-data steps therefore need the start-up data to be filled
 * before they run. The two largest build a sequence of named items in the constructor and run it
 * in RunOperation.
 */
#include "game/startup/startup_session_steps.h"

#include <exception>

#include "game/features/quest_events/display/quest_event_display_system.h"
#include "game/features/quest_events/model/quest_events_model.h"

#include "game/features/shop/offers_service.h"
#include "game/fishing/shop_faces.h"

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/cards/rods/rod_cards_system.h"

#include "game/services/analytics/development_log.h"
#include "game/networking/log_client.h"
#include "game/features/collections/fish_collections_model.h"
#include "game/services/collection_rewards/achievements_model.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/log_utils.h"
#include "libs/protocol_client/protocol_serializer.h"
#include "platform/async/frame_awaitables.h"
#include "platform/async/when_all.h"
#include "platform/engine/engine_settings.h"
#include "platform/storage/held_saves.h"
#include "shared_model/byte_parser/custom_library.h"

namespace game::startup {

using Orvendal::Logger::Log;
using platform::engine::EngineSettings;
using platform::engine::LogType;
using platform::engine::StackTraceLogType;

// The reload is counted before the wait for the network, so a run that never gets past the wait
// has been counted too. The engine settings are likewise in place before the first suspension.
Task<> StartupBaseInitStep::RunOperation() {
  _reloadCounter->ReloadHappen();
  EngineSettings::targetFrameRate = 60;
  // Outside the editor, plain log lines and warnings lose their stack traces; the other log types
  // keep the setting they had.
  if (!EngineSettings::isEditor) {
    EngineSettings::SetStackTraceLogType(LogType::Log, StackTraceLogType::None);
    EngineSettings::SetStackTraceLogType(LogType::Warning, StackTraceLogType::None);
  }
  co_await WaitForNetwork();
}

// The condition holds its own shared pointer to the network state, so polling does not depend on
// this step's lifetime. Both values are read anew at each check, and both must be good at the same
// check for the wait to end.
Task<> StartupBaseInitStep::WaitForNetwork() const {
  return platform::async::WaitUntil([networkState = _networkState] {
    return NetworkReady(networkState->InternetReachable().Value(), networkState->LatestPingDurationMs().Value());
  });
}

// The engine's own analytics and reporting flags are set before an integrated service starts, so
// the services initialise with them already in force.
Task<> CustomSdkSetup::RunOperation() {
  EngineSettings::analyticsInitializeOnStartup = false;
  EngineSettings::analyticsEnabled = false;
  EngineSettings::analyticsLimitUserTracking = true;
  EngineSettings::analyticsDeviceStatsEnabled = false;
  EngineSettings::performanceReportingEnabled = false;
  std::vector<Task<>> initialising;
  initialising.reserve(_integratedServices.size());
  // Initialise is called in list order, but no call waits for the one before it to finish, so a
  // service cannot count on an earlier one being ready.
  for (const auto& service : _integratedServices) initialising.push_back(service->Initialise());
  // The app update model comes after this wait and so finds the services initialised; if the wait
  // throws, the model is not initialised at all.
  co_await platform::async::WhenAll(std::move(initialising));
  _appUpdateModel->Initialize();
}

// Works through static calls only, so it needs no injected services and finishes without
// suspending. The last call chooses the wire format: another format means passing a different
// serializer implementation there.
void InitOrvendalStuffStep::RunOperation() {
  networking::LogClient::Initialize();
  networking::SerializerClient::Initialize();
  ::Common::Logic::ByteParser::CustomLibrary::Init();
  Orvendal::Protocol::Serializer::Init(std::make_shared<Orvendal::Protocol::BinaryProtocolSerializer>());
}

// Everything after the awaited sign-in depends on its success: a failure means no progress, no
// OnAuthorized and no completion log. Handlers of OnAuthorized therefore run with the sign-in
// finished.
Task<> AuthStep::RunOperation() {
  try {
    co_await _userAuthModel->AuthAsync();
  } catch (const std::exception& failure) {
    services::analytics::DTDLogger::LogException("auth", failure);
    // Rethrown with its original type, so the failure still reaches whoever awaits the step.
    // Exceptions not derived from std::exception pass this handler by and are not logged here.
    throw;
  }
  ProgressState()->UpdateProgress(0.5f);
  Log::Info("{0} {1}", AuthPrefix, _userData->UserId().Value());
  _appEventsData->OnAuthorized.Trigger();
  services::analytics::DTDLogger::Log("auth_completed");
}

// Throws before touching the balance store if the start-up data does not fit the session. Progress
// stands at 0.5 while the store is set up and at 0.9 once it is done, which leaves the last tenth
// for the event's handlers.
Task<> SyncStorageStep::RunOperation() {
  ThrowIfAllStartupDataNotValid(*_allStartupData, *_gameSession);
  const auto& data = _allStartupData->Fields();
  // The branch name goes in before the set-up is awaited, so SetupAsync runs on a model that
  // already has it.
  _gameBalancingSetupModel->SetupAbTestData(data.BranchName);
  ProgressState()->UpdateProgress(0.5f);
  co_await _gameBalancingSetupModel->SetupAsync(data.Deleted, data.Updated, data.Version);
  ProgressState()->UpdateProgress(0.9f);
  // The handlers apply the player's settings, each set and saved: held, the
  // saves are one write of the preferences file instead of one a setting.
  platform::storage::SaveOnceAfter([this] { _appEventsData->OnStorageSynced.Trigger(); });
}

// Only builds the two items; the start-up data is not read until RunOperation runs them, so the
// step can be constructed before the data has arrived.
SyncUserDataStep::SyncUserDataStep(std::shared_ptr<networking::UserDataSyncModel> userDataSyncModel,
                                   std::shared_ptr<IAllStartupData> allStartupData,
                                   std::shared_ptr<IGameSessionSystem> gameSession,
                                   std::shared_ptr<AppEventsData> appEventsData)
    : BaseAsyncStep(StepName),
      _userDataSyncModel(std::move(userDataSyncModel)),
      _allStartupData(std::move(allStartupData)),
      _gameSession(std::move(gameSession)),
      _appEventsData(std::move(appEventsData)) {
  // Shared by both items, which repeat it right before reading, so data that stops being valid
  // after the first item is caught ahead of the second.
  auto check = [this] { ThrowIfAllStartupDataNotValid(*_allStartupData, *_gameSession); };
  _operations = std::make_shared<SequentialProgressState>(
      std::string(), std::vector<ProgressStatePtr>{
                         std::make_shared<BinaryProgressState>("Inventory update 1/2",
                                                               [this, check] {
                                                                 check();
                                                                 const auto& fish = _allStartupData->Fields().FishItems;
                                                                 // Missing fish still cause an update, with an empty
                                                                 // list. The conditional yields a temporary vector, a
                                                                 // copy when fish are present, which lives only until
                                                                 // the call returns.
                                                                 _userDataSyncModel->UpdateFishCollection(
                                                                     fish ? *fish : std::vector<Dto::UserFishDTO>{});
                                                               }),
                         std::make_shared<BinaryProgressState>("Inventory update 2/2", [this, check] {
                           check();
                           const auto& items = _allStartupData->Fields().ResourcesItems;
                           // Here absence stays distinguishable: an unset field becomes a null
                           // pointer, while an empty list becomes a pointer to an empty
                           // collection.
                           _userDataSyncModel->UpdateCountableCollections(items ? &*items : nullptr);
                         })});
  InitTaskProgressReporter();
}

// Both events wait for the two items, and the inventory event goes first, so its handlers are
// triggered ahead of those for the base data. If the sequence throws, neither event fires.
Task<> SyncUserDataStep::RunOperation() {
  co_await _operations->RunOperation(TaskProgressReporter());
  _appEventsData->OnInventorySynced.Trigger();
  _appEventsData->OnBaseDataGot.Trigger();
}

// The initialiser list moves the by-value parameters into members, so the items must use the
// members and not the emptied parameters. The three services taken by const reference have no
// member: the items copy those shared pointers into their closures and so keep the services alive.
FetchAdditionalDataStep::FetchAdditionalDataStep(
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
    std::shared_ptr<services::ads::IAdsLimitUpdates> advertisementLimitService)
    : BaseAsyncStep(StepName),
      _appEventsData(std::move(appEventsData)),
      _allStartupData(std::move(allStartupData)),
      _gameSession(std::move(gameSession)),
      _offersService(std::move(offersService)),
      _chestsService(std::move(chestsService)),
      _boostersService(std::move(boostersService)),
      _freeChestModel(std::move(freeChestModel)),
      _duelManager(std::move(duelManager)),
      _achievementsModel(std::move(achievementsModel)),
      _questEventsModel(std::move(questEventsModel)),
      _questEventDisplaySystem(std::move(questEventDisplaySystem)),
      _lureCardsSystem(std::move(lureCardsSystem)),
      _rodCardsSystem(std::move(rodCardsSystem)),
      _championshipLocalTriggerSystem(std::move(championshipLocalTriggerSystem)),
      _championshipLifecycleSystem(std::move(championshipLifecycleSystem)),
      _championshipPostProcessingSystem(std::move(championshipPostProcessingSystem)),
      _championshipSchedulingSystem(std::move(championshipSchedulingSystem)),
      _championshipStartSystem(std::move(championshipStartSystem)),
      _championshipRewardsSystem(std::move(championshipRewardsSystem)),
      _advertisementLimitService(std::move(advertisementLimitService)) {
  // A function instead of a reference, so that Fields() is called when an item runs and gives the
  // data of that moment, not of construction.
  auto data = [this]() -> const AllStartupFields& { return _allStartupData->Fields(); };
  auto task = [](std::string name, std::function<Task<>()> work) -> ProgressStatePtr {
    return std::make_shared<TaskBinaryProgressState>(std::move(name), std::move(work));
  };
  auto action = [](std::string name, std::function<void()> work) -> ProgressStatePtr {
    return std::make_shared<BinaryProgressState>(std::move(name), std::move(work));
  };
  // Puts the validity check in front of an item's work. It runs when the item does, so an item
  // late in the sequence is checked afresh, and a failed check keeps its work from starting.
  auto checked = [this](std::function<void()> work) {
    return [this, work = std::move(work)] {
      ThrowIfNotValid();
      work();
    };
  };
  // The check is a plain call made before the task exists, so its exception leaves this function
  // directly and is not stored in a task.
  auto checkedTask = [this](std::function<Task<>()> work) {
    return [this, work = std::move(work)] {
      ThrowIfNotValid();
      return work();
    };
  };
  // The order is part of the behaviour: for example, rewards are reset before the achievements are
  // handed over. Three items go unchecked because they take nothing from the start-up data here:
  // the reward reset, the shop items and the fish collections.
  _customState = std::make_shared<SequentialProgressState>(
      std::string(),
      std::vector<ProgressStatePtr>{
          task("Fetch lure cards", checkedTask([this] { return _lureCardsSystem->FetchCards(); })),
          task("Fetch rod cards", checkedTask([this, data] { return _rodCardsSystem->InitialiseRodsAsync(data().Rods); })),
          action("Fetch offers", checked([this, data] { _offersService->Setup(data().Offers, data().LureOffers); })),
          action("Fetch chests", checked([this, data] { _chestsService->Setup(data().Slots); })),
          action("Fetch boosters", checked([this, data] { _boostersService->Setup(data().BoosterItems); })),
          action("Fetch free chests", checked([this, data] {
                   _freeChestModel->Setup(data().FreeChestId, data().FreeChestAvailableAt, data().FreeChestPrice);
                 })),
          action("Reset rewards", [collectionRewardsModel] { collectionRewardsModel->ResetRewards(); }),
          action("Fetch achievement", checked([this, data] {
                   _achievementsModel->FetchDataAsync(data().Achievements, data().QuestAchievements,
                                                      data().QuestRewardAchievements);
                 })),
          task("Loading Quest Events", checkedTask([this] { return LoadQuestEvents(); })),
          action("Loading Championship Events", checked([this] { SetupChampionship(); })),
          action("Fetch duels", checked([this, data] { _duelManager->FetchLastDuelInfoAsync(data().DuelState); })),
          action("Fetch shop items", [shopItemsProvider] { shopItemsProvider->FetchAllItems(); }),
          action("Fetch fish collections", [fishCollectionsModel] { fishCollectionsModel->Setup(); }),
          action("Setup Ad Limits", checked([this] { SetupAdLimits(); })),
      });
  // Comes last, once _customState exists: Progress() returns that member and would give null
  // before.
  InitTaskProgressReporter();
}

// The display system starts only after the model's initialisation has been awaited, and not at all
// if that throws. As a coroutine on the step, it needs the step to live until it ends.
Task<> FetchAdditionalDataStep::LoadQuestEvents() const {
  co_await _questEventsModel->Initialize(_allStartupData->Fields().QuestEvent);
  co_await _questEventDisplaySystem->InitialiseAsync();
}

// Post-processing, scheduling and lifecycle are initialised before a reward is set or a
// championship started, and the local triggers only afterwards, so they come up with both already
// in place.
void FetchAdditionalDataStep::SetupChampionship() const {
  const auto& data = _allStartupData->Fields();
  _championshipPostProcessingSystem->Initialise();
  _championshipSchedulingSystem->Initialise();
  _championshipLifecycleSystem->Initialise();
  // Only the first achievement counts: of three in the list, the second and third are ignored
  // here. The empty test also guards front(), which is undefined on an empty container.
  if (data.ChampionshipAchievements && !data.ChampionshipAchievements->empty()) {
    const auto& first = data.ChampionshipAchievements->front();
    _championshipRewardsSystem->SetAvailableReward(first.ChampionshipIdPlace, first.UserLeaderboardPoints);
  }
  // The comparison includes equality, so a championship finishing exactly now still starts, while
  // one that finished a second ago, or a missing one, does not.
  if (data.ChampionshipEvent && data.ChampionshipEvent->FinishTime >= Orvendal::Common::CustomDate::Now())
    _championshipStartSystem->StartChampionship(*data.ChampionshipEvent);
  _championshipLocalTriggerSystem->Initialise();
}

void FetchAdditionalDataStep::SetupAdLimits() const {
  const auto& data = _allStartupData->Fields();
  _advertisementLimitService->Initialise(data.UserAds, data.ResourcesItems);
  // Missing and empty lists differ: a missing one is logged and ends the method, as there is
  // nothing to dereference, while an empty one is logged and still passed on. Initialise has run
  // in both cases.
  if (!data.PurchasedItems) {
    Quellbay::Utils::LogUtils::LogConsoleErrorAndCrashReporterNonError("_allStartupData.PurchasedItems is null");
    return;
  }
  if (data.PurchasedItems->empty())
    Quellbay::Utils::LogUtils::LogConsoleErrorAndCrashReporterNonError("_allStartupData.PurchasedItems count is 0");
  _advertisementLimitService->UpdateWatchedShopItems(*data.PurchasedItems);
}

// The event is withheld if the sequence throws, so its handlers can take it that the items have
// run.
Task<> FetchAdditionalDataStep::RunOperation() {
  co_await _customState->RunOperation(TaskProgressReporter());
  _appEventsData->OnAdditionalDataGot.Trigger();
}

// Both Initialise calls are made before either result is awaited, so the tracker cannot rely on
// the challenge system having finished. The step ends when both have.
Task<> InitLocalDailyChallengeStep::RunOperation() {
  auto challenge = _dailyChallengeSystem->Initialise();
  auto tracker = _scoreTracker->Initialise();
  co_await platform::async::WhenAll(std::move(challenge), std::move(tracker));
}

}  // namespace game::startup

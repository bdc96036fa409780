/*
 * Runs the active quest event on the client: it fetches or starts the event, times its start and
 * end, applies server changes to it, passes claims on and animates the points. Event data enters
 * through ProcessNewQuestEventDto, which publishes it in _systemData, sets the one timer and leads
 * to HandleEventStatusAsync, where a waiting event id may be started. Subscribe brings in the
 * other inputs: deltas, achievement markers, inventory points, page changes and event messages.
 * Initialize has to run first, and until it ends, incoming event ids are stored instead of
 * started. Callbacks that can outlive the model check _alive.
 */
#include "game/features/quest_events/model/quest_events_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/features/quest_events/model/new_quest_event_persistence_model.h"
#include "game/features/quest_events/model/quest_events_forced_start.h"
#include "game/features/quest_events/network/quest_events_network_handler_face.h"
#include "game/networking/api_protocol.h"
#include "game/networking/global_config.h"
#include "game/networking/local_preferences.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/collection_rewards/achievements_data.h"
#include "game/services/app_services/push_messaging.h"
#include "game/ui/screens_model.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/push_event_id.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/async/cancellation.h"
#include "platform/async/clock_timers.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/system/exceptions.h"
#include "platform/ui/tween.h"
#include "shared_model/protocol/data/change_properties_dto.h"

namespace game::features::quest_events {

using Orvendal::Logger::Log;
using platform::async::CancellationTokenSource;
using platform::async::Task;
using ItemType = ::Common::Base::Types::Enums::ItemType;
using PostProcessHandler = Orvendal::Protocol::Client::OperationProcessHandler<networking::ChangePropertiesDTO>;

QuestEventsModel::QuestEventsModel(
    std::shared_ptr<QuestEventsSystemData> systemData, std::shared_ptr<IQuestEventsNetworkHandler> networkHandler,
    std::shared_ptr<services::app_services::IPushMessaging> pushMessaging, std::shared_ptr<services::collection_rewards::IAchievementsData> achievementsData,
    std::shared_ptr<DtoToDataCaster::Factory> dtoToDataCasterFactory, std::shared_ptr<player_state::UserInventory> userInventory,
    std::shared_ptr<IRewardStatusService> rewardStatusService,
    std::shared_ptr<networking::ApiOperationHandlerBinding> operationHandlerBinding,
    std::shared_ptr<CancellationTokenSource> appLifetimeTokenSource,
    std::shared_ptr<INewQuestEventPersistenceModel> newQuestEventPersistence,
    std::shared_ptr<QuestEventsForcedStart> questEventsForcedStart,
    std::shared_ptr<networking::IGlobalConfigBalancingProvider> globalConfig,
    std::shared_ptr<platform::engine::IMainThreadRunner> mainThreadRunner, std::shared_ptr<ui::IScreenDataLayer> screenDataLayer,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel, std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
    std::shared_ptr<networking::LocalPreferences> preferences, std::shared_ptr<platform::async::IClockTimers> clockTimers)
    : _systemData(std::move(systemData)),
      _networkHandler(std::move(networkHandler)),
      _pushMessaging(std::move(pushMessaging)),
      _achievementsData(std::move(achievementsData)),
      _dtoToDataCasterFactory(std::move(dtoToDataCasterFactory)),
      _userInventory(std::move(userInventory)),
      _rewardStatusService(std::move(rewardStatusService)),
      _operationHandlerBinding(std::move(operationHandlerBinding)),
      _appLifetimeTokenSource(std::move(appLifetimeTokenSource)),
      _newQuestEventPersistence(std::move(newQuestEventPersistence)),
      _questEventsForcedStart(std::move(questEventsForcedStart)),
      _globalConfig(std::move(globalConfig)),
      _mainThreadRunner(std::move(mainThreadRunner)),
      _screenDataLayer(std::move(screenDataLayer)),
      _duelStateModel(std::move(duelStateModel)),
      _fishingStateModel(std::move(fishingStateModel)),
      _preferences(std::move(preferences)),
      _clockTimers(std::move(clockTimers)) {}

QuestEventsModel::~QuestEventsModel() { Dispose(); }

// Handlers and the timer go first, then the tween, so no new work starts while the model is taken
// down. Dropping _alive last turns callbacks already queued on the main thread into no-ops.
void QuestEventsModel::Dispose() {
  Unsubscribe();
  StopTween();
  _alive.reset();
}

Task<void> QuestEventsModel::Initialize(const std::shared_ptr<QuestEventDTO>& questEvent) {
  const std::shared_ptr<const QuestEventDTO> dto = questEvent;
  // Read before Subscribe, because the fishing counter's handler compares against this threshold.
  _fishingToForceRewardClaim = _globalConfig->GlobalConfig()->FishingToForceQuestEvent();
  // Has to come before ProcessNewQuestEventDto: Subscribe begins with Unsubscribe, which would
  // cancel the timer set there.
  Subscribe();
  ProcessNewQuestEventDto(dto);
  // ProcessNewQuestEventDto returns early when there is no event, so this call gives a stored
  // event id its chance in that case. When both run, the first to take the id leaves none for the
  // other.
  co_await HandleEventStatusAsync();
  UpdatePlayerForceClaimStatus();
  // Set last: until then HandleDataMessageAsync stores an incoming id rather than starting an
  // event in the middle of the set-up.
  _initialized = true;
}

Task<void> QuestEventsModel::LoadCurrentQuestEvent() {
  const std::shared_ptr<const QuestEventDTO> dto = co_await _networkHandler->GetLastQuestEvent();
  ProcessNewQuestEventDto(dto);
}

void QuestEventsModel::ProcessNewQuestEventDto(std::shared_ptr<const QuestEventDTO> dto) {
  if (!dto) {
    _systemData->SetActiveQuest(nullptr);
    return;
  }
  std::shared_ptr<QuestEventData> questEvent = _dtoToDataCasterFactory->Create(std::move(dto))->ToQuestEventData();
  // Published before the timer and the status check, since HandleEventStatusAsync reads the active
  // event from _systemData.
  _systemData->SetActiveQuest(questEvent);
  if (questEvent->IsStarted()) {
    // A running event is looked at again at its finish date, when its status changes and a waiting
    // event may follow. An event that is already completed needs no timer.
    if (!questEvent->IsCompleted()) ConfigureTimerAsync(questEvent->FinishDate(), [this] { return HandleEventStatusAsync(); }).Forget();
  } else {
    // A pending event's start is the server's to tell: it is reloaded then.
    ConfigureTimerAsync(questEvent->StartDate(), [this] { return LoadCurrentQuestEvent(); }).Forget();
  }
  HandleEventStatusAsync().Forget();
}

// Refreshes the active event's status before asking whether rewards can be claimed, then lets a
// stored id start if nothing is left to claim. It is called after new event data, at the finish
// date, on entering the main page and when a quest completes, so a stored id gets several chances.
Task<void> QuestEventsModel::HandleEventStatusAsync() {
  if (const QuestEventDataPtr active = _systemData->ActiveQuestEvent().Value()) active->UpdateStatus();
  // A completed event with something left to pay stays.
  if (_systemData->CanClaimRewards()) co_return;
  co_await TryStartCachedNewEvent();
}

Task<void> QuestEventsModel::TryStartCachedNewEvent() {
  uint8_t eventId = 0;
  // Taken out before the request, so that a failed start is not repeated.
  if (_newQuestEventPersistence->TryDequeueCachedNewEvent(eventId)) co_await StartEvent(eventId);
}

// A failed request leaves the active event as it was and raises nothing, since the exception
// leaves before the data is applied. The force-claim flag is worked out after the new event is
// published, because it is read from the active one.
Task<void> QuestEventsModel::StartEvent(uint8_t eventId) {
  const std::shared_ptr<const QuestEventDTO> dto = co_await _networkHandler->StartQuestEvent(eventId);
  ProcessNewQuestEventDto(dto);
  UpdatePlayerForceClaimStatus();
  OnQuestEventStarted.Invoke();
}

// The animation is raised only after the server has answered, so a failed claim shows none.
// ClaimQuests raises none itself; its callers use StartQuestClaimAnimation.
Task<QuestEventsModel::Items> QuestEventsModel::ClaimQuest(ChapterIndexQuestIndex index) {
  Items items = co_await _networkHandler->ClaimQuest(index);
  OnStartQuestAnimation.Invoke(index);
  co_return items;
}

Task<QuestEventsModel::Items> QuestEventsModel::ClaimQuests(std::vector<ChapterIndexQuestIndex> indices) {
  return _networkHandler->ClaimQuests(std::move(indices));
}

// Claims the quests whose status is Opened in a single request, which is sent even when the list
// is empty. Pass the active event: the quests and points are read from the argument, but
// OnQuestPointTick writes to the active one and throws if there is none.
Task<QuestEventsModel::Items> QuestEventsModel::ClaimAnyCompletedQuests(std::shared_ptr<IQuestEventData> questEvent) {
  std::vector<ChapterIndexQuestIndex> opened;
  for (const QuestDataPtr& quest : questEvent->Quests())
    if (quest->Status().Value() == RewardStatus::Opened) opened.push_back(quest->Index());
  // Named: g++ 12 destroys some temporaries of a co_await expression twice.
  Task<Items> claim = ClaimQuests(std::move(opened));
  Items items = co_await claim;
  // The delta has raised the quest points already: the bar jumps there.
  OnQuestPointTick(questEvent->ServerPoints().Value());
  co_return items;
}

Task<QuestEventsModel::Items> QuestEventsModel::ClaimRewards(std::vector<int16_t> rewardIds) {
  return _networkHandler->ClaimRewards(std::move(rewardIds));
}

Task<QuestEventsModel::Items> QuestEventsModel::ClaimReward(int16_t rewardId) { return _networkHandler->ClaimReward(rewardId); }

void QuestEventsModel::StartAnimatePoints() { AnimatePointsToCurrent(); }

void QuestEventsModel::StartQuestClaimAnimation(ChapterIndexQuestIndex index) { OnStartQuestAnimation.Invoke(index); }

void QuestEventsModel::CheatPointsReset() {
  if (const QuestEventDataPtr active = _systemData->ActiveQuestEvent().Value()) active->SetServerPoints(_userInventory->GetQuestPoints());
}

// The value lasts until ServerPoints is written again, for example by the next inventory change or
// by CheatPointsReset.
void QuestEventsModel::CheatPointsSet(int32_t points) {
  if (const QuestEventDataPtr active = _systemData->ActiveQuestEvent().Value()) active->SetServerPoints(points);
}

// Waits until the moment and then runs the action; there is one timer, so a new call cancels the
// previous one. The linked token also ends the wait when the application closes. A moment ten
// minutes in the past gives a negative span, which is raised to zero, so the action runs without
// further delay.
Task<void> QuestEventsModel::ConfigureTimerAsync(platform::DateTime moment, std::function<Task<void>()> action) {
  CancelTimer();
  auto source = std::make_shared<CancellationTokenSource>(
      CancellationTokenSource::CreateLinkedTokenSource({_appLifetimeTokenSource->Token()}));
  _timerTokenSource = source;
  const platform::async::CancellationToken token = source->Token();
  // The token, the liveness check and the timer service are held as locals because the coroutine
  // can resume after the model is gone, when members may no longer be read.
  const std::weak_ptr<char> alive = _alive;
  const std::shared_ptr<platform::async::IClockTimers> timers = _clockTimers;
  // The delay is named: g++ 12 destroys some temporaries of a co_await expression twice.
  platform::TimeSpan wait = moment - Quellbay::Utils::CustomDateTimeUtils::Now();
  if (wait < platform::TimeSpan::Zero()) wait = platform::TimeSpan::Zero();
  try {
    Task<void> waiting = timers->Delay(wait, token);
    co_await waiting;
    // The action captures the model's this, so it must not run once the model is gone or the timer
    // has been replaced.
    if (!alive.lock() || token.IsCancellationRequested()) co_return;
    co_await action();
  } catch (const platform::OperationCanceledException&) {
    // A newer timer or the application's end; whoever cancelled releases the source.
    co_return;
  }
  // The action may have set a new timer, as LoadCurrentQuestEvent does through
  // ProcessNewQuestEventDto. CancelTimer has then already disposed this source and the member
  // holds the new one, which must stay; only a source that is still current is released here.
  if (alive.lock() && _timerTokenSource == source) {
    _timerTokenSource.reset();
    source->Dispose();
  }
}

void QuestEventsModel::CancelTimer() {
  // The member is emptied before the cancel, so code resumed by it finds no pending timer and the
  // source is not disposed twice.
  if (auto pending = std::exchange(_timerTokenSource, nullptr)) {
    pending->Cancel();
    pending->Dispose();
  }
}

// Moves a push message to the main thread, where the event data is used. The message is copied
// into the closure because the reference is not valid after this handler returns. The forced start
// raises its event on the main thread already and goes straight to HandleDataMessageAsync.
void QuestEventsModel::DataMessageReceivedHandler(const DataMessage& data) {
  const std::weak_ptr<char> alive = _alive;
  _mainThreadRunner->RunInMainThread([this, alive, data] {
    if (alive.lock()) HandleDataMessageAsync(data).Forget();
  });
}

// Takes the message by value so that the coroutine owns it across its waits. A message without the
// id key belongs to something else and is dropped silently; one with an id such as "300" is logged
// and ignored.
Task<void> QuestEventsModel::HandleDataMessageAsync(DataMessage data) {
  const auto entry = data.find(std::string(EventID));
  if (entry == data.end()) co_return;
  const std::optional<uint8_t> eventId = Quellbay::Utils::ParsePushEventId(entry->second);
  if (!eventId) {
    Log::Warn("Quest event message ignored: \"{0}\" is not an event id from 0 to 255", entry->second);
    co_return;
  }
  // An event starts at once only if nothing is left to claim and the player is on the main page,
  // outside a duel and not fishing. Otherwise the id is stored, and HandleEventStatusAsync picks
  // it up later, for instance when the main page is next entered.
  const bool startNow = _initialized && !_systemData->CanClaimRewards() &&
                        _screenDataLayer->ActivePageType().Value() == ui::ScreenPageType::MainGame &&
                        !_duelStateModel->IsDuelUiActive.Value() && !_fishingStateModel->IsFishingInProgress.Value();
  if (!startNow) {
    _newQuestEventPersistence->CacheNewEvent(*eventId);
    co_return;
  }
  // Drops an older stored id as well; left in place, it would be requested later on top of the
  // event started here.
  _newQuestEventPersistence->ClearCachedEvent();
  co_await StartEvent(*eventId);
}

// Moves the shown points to the server's value in one second, but not beyond MaxPoints. With 40
// shown, 75 on the server and a maximum of 60, it runs from 40 to 60; a further call then returns
// without raising start or finish. A server value below the shown one is animated downwards. A
// running animation is stopped even when there is nothing new to show.
void QuestEventsModel::AnimatePointsToCurrent() {
  const QuestEventDataPtr active = _systemData->Require("QuestEvent is empty, but you try to launch points animation");
  StopTween();
  const int32_t points = active->Points().Value();
  const int32_t serverPoints = active->ServerPoints().Value();
  if (points == serverPoints || points >= active->MaxPoints()) return;
  const int32_t target = std::min(active->MaxPoints(), serverPoints);
  // The tween's getter and setter share this float, which keeps the fraction between steps while
  // OnQuestPointTick receives rounded values.
  auto shown = std::make_shared<float>(static_cast<float>(points));
  const std::weak_ptr<char> alive = _alive;
  _tween = platform::ui::Tweens::To([shown] { return *shown; },
                                    [this, shown, alive](float value) {
                                      *shown = value;
                                      if (alive.lock()) OnQuestPointTick(static_cast<int32_t>(std::lround(value)));
                                    },
                                    static_cast<float>(target), 1.0f);
  _tween->OnComplete([this, alive] {
    if (alive.lock()) OnProgressAnimationFinished.Invoke();
  });
  OnProgressAnimationStarted.Invoke();
}

// Points keep the value of the last tick, so the next animation goes on from there.
void QuestEventsModel::StopTween() {
  // Killed without completing: its finish is not raised.
  if (auto tween = std::exchange(_tween, nullptr)) tween->Kill(false);
}

// Applies one points value to everything that depends on it, so shown points, rewards and chapters
// stay in step. A chapter that needs 50 points is closed at 49 and open at 50, and a lower value
// closes it again.
void QuestEventsModel::OnQuestPointTick(int32_t value) {
  const QuestEventDataPtr active = _systemData->Require("QuestEvent is empty, but you try to tick points");
  active->SetPoints(value);
  _rewardStatusService->UpdateRewards(active->Rewards(), value);
  for (const QuestEventChapterDataPtr& chapter : active->Chapters()) chapter->SetOpened(value >= chapter->QuestPointsRequired());
}

// Sets the flag that sends the player to the event screen after enough fishing with unclaimed
// quests. The preference holds the fishing count at which the wait began. With a threshold of 5
// and 100 saved, a total of 104 leaves the flag off and 105 sets it.
void QuestEventsModel::UpdatePlayerForceClaimStatus() {
  const QuestEventDataPtr active = _systemData->ActiveQuestEvent().Value();
  if (!active) {
    Log::Warn("No active quest data found during updating force claim");
    _systemData->SetForcePlayerEnterScreenRequired(false);
    return;
  }
  platform::storage::IPreferences& store = _preferences->Plain();
  const int32_t saved = store.GetInt(FishingSinceRewardGot, DefaultFishingSinceRewardGot);
  const int32_t total = _userInventory->GetFishingTotalCount();
  const bool pending = active->HasUnclaimedQuests();
  if (saved < 1) {
    _systemData->SetForcePlayerEnterScreenRequired(false);
  } else {
    _systemData->SetForcePlayerEnterScreenRequired(pending && total - saved >= _fishingToForceRewardClaim);
    // With nothing left to claim the saved count goes back to the default, so the next unclaimed
    // quest does not inherit the old wait.
    if (!pending) {
      store.SetInt(FishingSinceRewardGot, DefaultFishingSinceRewardGot);
      return;
    }
  }
  // First sight of an unclaimed quest: the current total becomes the starting point, and the flag
  // stays off for this pass.
  if (saved == 0 && pending) store.SetInt(FishingSinceRewardGot, total);
}

void QuestEventsModel::Unsubscribe() {
  _handlers.Clear();
  _subscriptions.Clear();
  CancelTimer();
}

void QuestEventsModel::Subscribe() {
  // Clears the earlier handlers first, so a second Initialize does not make each input arrive
  // twice.
  Unsubscribe();
  const PostProcessHandler postProcess(this, &QuestEventsModel::OnPostProcess);
  _operationHandlerBinding->PostProcessHandlerSubscribe(postProcess);
  // The closure holds the binding and an equal handler value, so the removal matches what was
  // added and the binding lives until then.
  _handlers.Add(platform::Disposable::Create(
      [binding = _operationHandlerBinding, postProcess] { binding->PostProcessHandlerUnsubscribe(postProcess); }));
  _handlers.Add(
      _questEventsForcedStart->OnNeedStartQuestEvent.Add([this](const DataMessage& data) { HandleDataMessageAsync(data).Forget(); }));
  _handlers.Add(_pushMessaging->OnDataMessageReceived.Add([this](const DataMessage& data) { DataMessageReceivedHandler(data); }));
  _handlers.Add(_userInventory->OnQuestPointsChanged.Add([this](int32_t points) {
    if (const QuestEventDataPtr active = _systemData->ActiveQuestEvent().Value()) active->SetServerPoints(points);
  }));

  using PointReached = services::collection_rewards::QuestEventPointReachedAchievementData;
  using QuestCompleted = services::collection_rewards::QuestCompletedAchievementData;
  // A marker stands for a reached reward that is still unclaimed, so its removal is what counts
  // here; additions are ignored because OnQuestPointTick updates the rewards from the points.
  for (auto& subscription : _achievementsData->QuestEventPointReached().Subscribe(
           [](size_t, const PointReached&) {}, [this](size_t, const PointReached& marker) { OnPointReachedRemoved(marker.PointRewardId); }))
    _subscriptions.Add(std::move(subscription));
  for (auto& subscription : _achievementsData->QuestCompleted().Subscribe(
           [this](size_t, const QuestCompleted& marker) { OnQuestCompletedAddedAsync(marker.Index).Forget(); },
           [this](size_t, const QuestCompleted& marker) { OnQuestCompletedRemoved(marker.Index); }))
    _subscriptions.Add(std::move(subscription));
  _subscriptions.Add(_screenDataLayer->ActivePageType().Subscribe([this](ui::ScreenPageType pageType) {
    if (pageType == ui::ScreenPageType::MainGame) HandleEventStatusAsync().Forget();
  }));
  std::shared_ptr<player_state::ItemValueView> fishingCounter = _userInventory->GetReactive({ItemType::Counter, 1});
  // Subscribing reports the current counter at once. The flag skips that first report, which would
  // come before the new event has been processed; Initialize does the check itself afterwards. It
  // is on the heap because the handler outlives this method.
  auto greeting = std::make_shared<bool>(true);
  platform::DisposablePtr counterSubscription = fishingCounter->Subscribe([this, greeting](const ItemValue&) {
    if (!*greeting) UpdatePlayerForceClaimStatus();
  });
  *greeting = false;
  // The closure also holds the counter view, which keeps it alive as long as its subscription.
  _subscriptions.Add(platform::Disposable::Create([fishingCounter, counterSubscription] { counterSubscription->Dispose(); }));
}

void QuestEventsModel::OnPostProcess(const ::Common::Protocol::Data::ChangePropertiesDTO& delta) {
  if (!_systemData->HasActiveQuestEvent()) return;
  if (delta.QuestEventProgressesAdded) ApplyProgress(*delta.QuestEventProgressesAdded);
  if (delta.QuestEventProgressesChanged) ApplyProgress(*delta.QuestEventProgressesChanged);
}

// Sets the progress from the server as an absolute value, not as an increment, so applying the
// same entry twice does no harm. Entries for quests the active event does not have are skipped.
void QuestEventsModel::ApplyProgress(const std::vector<::Common::Protocol::Data::QuestEventProgressDTO>& entries) {
  const QuestEventDataPtr active = _systemData->ActiveQuestEvent().Value();
  if (!active) return;
  for (const auto& entry : entries)
    if (const QuestDataPtr quest = active->TryFindQuestByIndex({entry.ChapterIndex, entry.QuestIndex}))
      quest->SetProgress(static_cast<float>(entry.ProgressValue));
}

// The marker handlers run inside the marker sets' application of a delta:
// a marker the event cannot place is logged, and the rest of the delta goes on.
Task<void> QuestEventsModel::OnQuestCompletedAddedAsync(ChapterIndexQuestIndex index) {
  const QuestEventDataPtr active = _systemData->ActiveQuestEvent().Value();
  if (!active) co_return;
  try {
    active->FindQuestByIndex(index)->SetStatus(RewardStatus::Opened);
  } catch (...) {
    Log::Error(std::current_exception());
    co_return;
  }
  // The force-claim check comes after this wait because a stored event may have replaced the
  // active one by then.
  co_await HandleEventStatusAsync();
  UpdatePlayerForceClaimStatus();
}

// The marker goes away when the quest has been claimed. Unlike its addition, this does not run
// HandleEventStatusAsync, so a stored event id waits for another trigger.
void QuestEventsModel::OnQuestCompletedRemoved(ChapterIndexQuestIndex index) {
  const QuestEventDataPtr active = _systemData->ActiveQuestEvent().Value();
  if (!active) return;
  try {
    active->FindQuestByIndex(index)->SetStatus(RewardStatus::Claimed);
  } catch (...) {
    Log::Error(std::current_exception());
    return;
  }
  UpdatePlayerForceClaimStatus();
}

// Require is inside the try, so a missing event is logged like an unknown reward, while the quest
// handlers return silently without an event.
void QuestEventsModel::OnPointReachedRemoved(int16_t pointRewardId) {
  try {
    _systemData->Require("QuestEvent is empty, but QuestEventPointReachedAchievementData is removed")
        ->FindReward(pointRewardId)
        ->SetStatus(RewardStatus::Claimed);
  } catch (...) {
    Log::Error(std::current_exception());
  }
}

}  // namespace game::features::quest_events

/*
 * Joins server calls, push messages, local preferences and player state behind one object, through
 * which callers start events, claim rewards and ask for animations. A new event comes in as a DTO,
 * is converted and published in the shared QuestEventsSystemData, so the methods that load or
 * start one return a bare task and readers look at that object. Claims differ: they hand the
 * granted items back to the caller, while the markers and progress they change come in with the
 * server's delta. The private handlers serve those deltas, the timer and the points animation, and
 * work on the same published event.
 */
#pragma once
// The life of the player's quest event: taken from the start-up data,
// replaced when the server starts a new one (a push message, a forced start
// or a waiting start), kept in step with the server's deltas and
// pending-reward markers, with one timer for its start or its end, the
// points bar animated towards the player's quest points, and the claims.
// The active event is published through QuestEventsSystemData. Main thread
// only; push messages from other threads are handed over first.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/features/quest_events/conversion/quest_event_conversion.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "shared_model/protocol/data/championship_quest_records.h"

namespace platform::async {
// A declaration is enough here, since the class holds these types through shared pointers and
// names them in template lists. Code that calls their members has to include the full headers.
class CancellationTokenSource;
class IClockTimers;
}  // namespace platform::async
namespace platform::engine {
class IMainThreadRunner;
}
namespace platform::ui {
class Tween;
}
namespace game::networking {
class ApiOperationHandlerBinding;
class IGlobalConfigBalancingProvider;
class LocalPreferences;
}  // namespace game::networking
namespace game::player_state {
class UserInventory;
class DuelStateModel;
class FishingStateModel;
}  // namespace game::player_state
namespace game::ui {
class IScreenDataLayer;
}
namespace game::services::app_services {
class IPushMessaging;
}
namespace game::services::collection_rewards {
class IAchievementsData;
}
namespace Common::Protocol::Data {
struct ChangePropertiesDTO;
}

namespace game::features::quest_events {

class IQuestEventsNetworkHandler;
class INewQuestEventPersistenceModel;
class QuestEventsForcedStart;

// Dependencies and Interfaces describe the class to the container. Interfaces lists IDisposable
// alone, so the model's own methods are not reachable through a contract named there.
class QuestEventsModel : public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<QuestEventsSystemData, IQuestEventsNetworkHandler, services::app_services::IPushMessaging, services::collection_rewards::IAchievementsData,
                         DtoToDataCaster::Factory, player_state::UserInventory, IRewardStatusService,
                         networking::ApiOperationHandlerBinding, platform::async::CancellationTokenSource,
                         INewQuestEventPersistenceModel, QuestEventsForcedStart, networking::IGlobalConfigBalancingProvider,
                         platform::engine::IMainThreadRunner, ui::IScreenDataLayer, player_state::DuelStateModel,
                         player_state::FishingStateModel, networking::LocalPreferences, platform::async::IClockTimers>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  using QuestEventDTO = ::Common::Protocol::Data::QuestEventDTO;
  using DataMessage = std::map<std::string, std::string>;
  using Items = std::vector<ItemValue>;

  // DataMessage is a std::map with the default comparator, which has no lookup by string_view.
  // Using this constant as a key there takes a std::string built from it first.
  static constexpr std::string_view EventID = "EventID";
  static constexpr std::string_view FishingSinceRewardGot = "FishingSinceRewardGot";
  // Has the same type as _fishingToForceRewardClaim, so the two can be compared or subtracted
  // without a conversion.
  static constexpr int32_t DefaultFishingSinceRewardGot = 0;

  // The parameters stand in the order of the types in Dependencies, and the members below keep
  // that order too. Put a new collaborator at the same place in the three lists: members are
  // initialised in the order they are declared, whatever the order of the initialiser list.
  QuestEventsModel(std::shared_ptr<QuestEventsSystemData> systemData, std::shared_ptr<IQuestEventsNetworkHandler> networkHandler,
                   std::shared_ptr<services::app_services::IPushMessaging> pushMessaging,
                   std::shared_ptr<services::collection_rewards::IAchievementsData> achievementsData,
                   std::shared_ptr<DtoToDataCaster::Factory> dtoToDataCasterFactory,
                   std::shared_ptr<player_state::UserInventory> userInventory,
                   std::shared_ptr<IRewardStatusService> rewardStatusService,
                   std::shared_ptr<networking::ApiOperationHandlerBinding> operationHandlerBinding,
                   std::shared_ptr<platform::async::CancellationTokenSource> appLifetimeTokenSource,
                   std::shared_ptr<INewQuestEventPersistenceModel> newQuestEventPersistence,
                   std::shared_ptr<QuestEventsForcedStart> questEventsForcedStart,
                   std::shared_ptr<networking::IGlobalConfigBalancingProvider> globalConfig,
                   std::shared_ptr<platform::engine::IMainThreadRunner> mainThreadRunner,
                   std::shared_ptr<ui::IScreenDataLayer> screenDataLayer,
                   std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                   std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                   std::shared_ptr<networking::LocalPreferences> preferences,
                   std::shared_ptr<platform::async::IClockTimers> clockTimers);
  ~QuestEventsModel() override;
  // A copy would share _alive, the timer's token source and the tween with the first object, so
  // the end of one could not be told from the end of the other.
  QuestEventsModel(const QuestEventsModel&) = delete;
  QuestEventsModel& operator=(const QuestEventsModel&) = delete;

  platform::Event<> OnProgressAnimationStarted;
  platform::Event<> OnProgressAnimationFinished;
  // Carries the chapter and quest pair, so a listener knows which quest to animate. The two
  // progress events carry nothing, and their listeners have to read the points elsewhere.
  platform::Event<ChapterIndexQuestIndex> OnStartQuestAnimation;
  // After every successful start of an event.
  platform::Event<> OnQuestEventStarted;

  // Once, at start-up, with the start-up data's event; a failure leaves the
  // model uninitialised, so push messages keep waiting.
  virtual platform::async::Task<void> Initialize(const std::shared_ptr<QuestEventDTO>& questEvent);
  // The task brings no event with it; awaiting it tells the caller that loading has ended, not
  // whether the player has an event.
  platform::async::Task<void> LoadCurrentQuestEvent();
  // Converts and publishes at once (a conversion failure throws and keeps the
  // previous event); the status check that follows runs on by itself.
  void ProcessNewQuestEventDto(std::shared_ptr<const QuestEventDTO> dto);
  // The id is one byte, as in the network handler's StartQuestEvent. A wider number narrowed to it
  // wraps modulo 256: 300 would arrive as 44.
  platform::async::Task<void> StartEvent(uint8_t eventId);
  platform::async::Task<void> TryStartCachedNewEvent();
  platform::async::Task<Items> ClaimQuest(ChapterIndexQuestIndex index);
  // The list is taken by value so that the task can own it while the request is under way; a
  // reference would dangle once the caller's vector is gone.
  platform::async::Task<Items> ClaimQuests(std::vector<ChapterIndexQuestIndex> indices);
  // Works on the event handed in, which need not be the active one by the time the reply comes.
  // The shared pointer by value lets the task keep that event alive even if another is published
  // meanwhile.
  platform::async::Task<Items> ClaimAnyCompletedQuests(std::shared_ptr<IQuestEventData> questEvent);
  platform::async::Task<Items> ClaimRewards(std::vector<int16_t> rewardIds);
  platform::async::Task<Items> ClaimReward(int16_t rewardId);
  void StartAnimatePoints();
  void StartQuestClaimAnimation(ChapterIndexQuestIndex index);
  void CheatPointsReset();
  void CheatPointsSet(int32_t points);

  void Dispose() override;

 private:
  platform::async::Task<void> HandleEventStatusAsync();
  // The action is itself a task, so what runs at the moment can await server calls. std::function
  // asks for a copyable callable, which rules out a lambda that captures a unique_ptr.
  platform::async::Task<void> ConfigureTimerAsync(platform::DateTime moment, std::function<platform::async::Task<void>()> action);
  // The reference is good for the length of this call. Work handed to the main thread needs its
  // own copy, which is why HandleDataMessageAsync takes the message by value.
  void DataMessageReceivedHandler(const DataMessage& data);
  platform::async::Task<void> HandleDataMessageAsync(DataMessage data);
  void AnimatePointsToCurrent();
  void OnQuestPointTick(int32_t value);
  void UpdatePlayerForceClaimStatus();
  void Subscribe();
  void Unsubscribe();
  void OnPostProcess(const ::Common::Protocol::Data::ChangePropertiesDTO& delta);
  // Can read the delta's list by reference because it is a plain function and is done with it on
  // return. Turned into a coroutine that suspends, it would need a copy.
  void ApplyProgress(const std::vector<::Common::Protocol::Data::QuestEventProgressDTO>& entries);
  platform::async::Task<void> OnQuestCompletedAddedAsync(ChapterIndexQuestIndex index);
  void OnQuestCompletedRemoved(ChapterIndexQuestIndex index);
  void OnPointReachedRemoved(int16_t pointRewardId);
  void CancelTimer();
  void StopTween();

  const std::shared_ptr<QuestEventsSystemData> _systemData;
  const std::shared_ptr<IQuestEventsNetworkHandler> _networkHandler;
  const std::shared_ptr<services::app_services::IPushMessaging> _pushMessaging;
  const std::shared_ptr<services::collection_rewards::IAchievementsData> _achievementsData;
  const std::shared_ptr<DtoToDataCaster::Factory> _dtoToDataCasterFactory;
  const std::shared_ptr<player_state::UserInventory> _userInventory;
  const std::shared_ptr<IRewardStatusService> _rewardStatusService;
  const std::shared_ptr<networking::ApiOperationHandlerBinding> _operationHandlerBinding;
  const std::shared_ptr<platform::async::CancellationTokenSource> _appLifetimeTokenSource;
  const std::shared_ptr<INewQuestEventPersistenceModel> _newQuestEventPersistence;
  const std::shared_ptr<QuestEventsForcedStart> _questEventsForcedStart;
  const std::shared_ptr<networking::IGlobalConfigBalancingProvider> _globalConfig;
  const std::shared_ptr<platform::engine::IMainThreadRunner> _mainThreadRunner;
  const std::shared_ptr<ui::IScreenDataLayer> _screenDataLayer;
  const std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  const std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  const std::shared_ptr<networking::LocalPreferences> _preferences;
  const std::shared_ptr<platform::async::IClockTimers> _clockTimers;

  bool _initialized = false;
  int32_t _fishingToForceRewardClaim = 0;
  // Null until a timer has been set. It is separate from _appLifetimeTokenSource, so cancelling a
  // timer leaves work tied to the application's lifetime running. One field can reach one timer,
  // so the old one has to be cancelled before its source is replaced.
  std::shared_ptr<platform::async::CancellationTokenSource> _timerTokenSource;
  // Delta, message and points handlers, undone together.
  platform::CompositeDisposable _handlers;
  // The marker, page and fishing-counter handlers.
  platform::CompositeDisposable _subscriptions;
  // Null while no animation has been made, so test it before stopping.
  std::shared_ptr<platform::ui::Tween> _tween;
  // Posted messages, timers and handlers outliving the model check it first.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::features::quest_events

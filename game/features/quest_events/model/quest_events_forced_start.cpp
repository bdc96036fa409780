/*
 * Decides when to ask for the first two events and remembers under the ForcedEvent preference what
 * was asked. Three signals drive it: the storage sync hooks up the other two, entering the game
 * may raise the first event, and a completed status may raise the second once the game has been
 * entered. _isGameStarted carries the game entry to the waiting completion handler, and _alive
 * stops callbacks that arrive after Dispose.
 */
#include "game/features/quest_events/model/quest_events_forced_start.h"

#include <functional>
#include <utility>

#include "game/features/quest_events/conversion/quest_event_conversion.h"
#include "game/features/quest_events/data/quest_event_records.h"
#include "game/networking/local_preferences.h"
#include "libs/game_utils/app_events_data.h"
#include "platform/async/frame_awaitables.h"
#include "platform/system/exceptions.h"

namespace game::features::quest_events {

QuestEventsForcedStart::QuestEventsForcedStart(std::shared_ptr<startup::AppEventsData> appEventsData,
                                               std::shared_ptr<QuestEventsSystemData> questEventsData,
                                               std::shared_ptr<IQuestEventBalancingProvider> balancing,
                                               std::shared_ptr<networking::LocalPreferences> preferences)
    : _appEventsData(std::move(appEventsData)),
      _questEventsData(std::move(questEventsData)),
      _balancing(std::move(balancing)),
      _preferences(std::move(preferences)) {
  // SubscribeOrCall may run the handler at once, still inside this constructor; the members are
  // initialised by then.
  std::weak_ptr<char> alive = _alive;
  _appEventsData->OnStorageSynced.SubscribeOrCall(
      [this, alive] {
        if (alive.lock()) OnStorageSynced();
      },
      true);
}

QuestEventsForcedStart::~QuestEventsForcedStart() { Dispose(); }

void QuestEventsForcedStart::Dispose() {
  // _alive goes first, so a callback or coroutine that runs later finds it gone and leaves.
  // Cancelling _lifetime then ends a pending wait in OnEventCompletedAsync.
  _alive.reset();
  if (_statusSubscription) std::exchange(_statusSubscription, nullptr)->Dispose();
  if (!_lifetime.IsDisposed()) {
    _lifetime.Cancel();
    _lifetime.Dispose();
  }
}

void QuestEventsForcedStart::OnStorageSynced() {
  // Without a balancing row for the first event nothing is hooked up, so the second is not asked
  // for either.
  if (!HasEventRow(FirstEventID)) return;
  std::weak_ptr<char> alive = _alive;
  _appEventsData->OnGameEntered.SubscribeOrCall(
      [this, alive] {
        if (alive.lock()) OnGameEntered();
      },
      true);
  _statusSubscription = _questEventsData->Status().Subscribe([this](QuestEventStatus status) {
    if (status == QuestEventStatus::Completed) OnEventCompletedAsync().Forget();
  });
}

void QuestEventsForcedStart::OnGameEntered() {
  if (!_questEventsData->HasActiveQuestEvent() && _preferences->Plain().GetInt(ForcedEvent, 0) == 0) {
    // Stored before raising, so a later game entry does not ask again.
    StoreForcedEvent(FirstEventID);
    Raise(FirstEventID);
  }
  _isGameStarted = true;
}

platform::async::Task<void> QuestEventsForcedStart::OnEventCompletedAsync() {
  std::weak_ptr<char> alive = _alive;
  // Named: g++ 12 destroys some temporaries of a co_await expression twice.
  std::function<bool()> gameStarted = [this, alive] { return alive.lock() && _isGameStarted; };
  const platform::async::CancellationToken token = _lifetime.Token();
  platform::async::Task<void> entered = platform::async::WaitUntil(gameStarted, platform::async::FramePhase::Update, token);
  co_await entered;
  if (!alive.lock()) co_return;
  // A stored 2 means the second ask was already made. Both 0 and 1 pass, so a player who was never
  // asked into the first event can still get the second.
  if (!_questEventsData->HasActiveQuestEvent() || _preferences->Plain().GetInt(ForcedEvent, 0) > FirstEventID ||
      !HasEventRow(SecondEventID))
    co_return;
  Raise(SecondEventID);
  // A handler of the event may have disposed this object, so the members are not touched without
  // this check.
  if (!alive.lock()) co_return;
  StoreForcedEvent(SecondEventID);
}

bool QuestEventsForcedStart::HasEventRow(uint8_t eventId) const {
  try {
    // A missing row shows up as a null entry or as InvalidOperationException; other exceptions
    // reach the caller.
    return _balancing->GetEventById(eventId).second != nullptr;
  } catch (const platform::InvalidOperationException&) {
    return false;
  }
}

void QuestEventsForcedStart::StoreForcedEvent(int value) {
  _preferences->Plain().SetInt(ForcedEvent, value);
  _preferences->Plain().Save();
}

void QuestEventsForcedStart::Raise(uint8_t eventId) {
  OnNeedStartQuestEvent.Invoke({{std::string(EventID), std::to_string(eventId)}});
}

}  // namespace game::features::quest_events

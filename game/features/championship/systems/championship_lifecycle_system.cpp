/*
 * Turns a championship event id, from a push data message or from the local trigger, into a
 * started championship. Both sources pass through DataMessageReceivedHandler, which parses the id
 * and takes the start flag before posting onward. HandleChampionshipEventRequest then asks the
 * server for the championship record, has the start system start it and lowers the flag, which is
 * shared through the championship data. Initialise connects both sources, and Dispose ends both
 * subscriptions.
 */
#include "game/features/championship/systems/championship_lifecycle_system.h"

#include <utility>

#include "game/features/championship/data/championship_data.h"
#include "game/services/app_services/push_messaging.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/push_event_id.h"
#include "platform/async/scheduler.h"

namespace game::features::championship {

using Orvendal::Logger::Log;
using platform::async::Task;

ChampionshipLifecycleSystem::ChampionshipLifecycleSystem(std::shared_ptr<IChampionshipStartSystem> startSystem,
                                                         std::shared_ptr<IChampionshipLocalTriggerSystem> localTrigger,
                                                         std::shared_ptr<services::app_services::IPushMessaging> pushMessaging,
                                                         std::shared_ptr<IChampionshipNetworkHandler> networkHandler,
                                                         std::shared_ptr<ChampionshipData> championshipData)
    : _startSystem(std::move(startSystem)),
      _localTrigger(std::move(localTrigger)),
      _pushMessaging(std::move(pushMessaging)),
      _networkHandler(std::move(networkHandler)),
      _championshipData(std::move(championshipData)) {}

void ChampionshipLifecycleSystem::Initialise() {
  _subscriptions.Add(
      _pushMessaging->OnDataMessageReceived.Add([this](const services::app_services::PushDataMessage& data) { DataMessageReceivedHandler(data); }));
  _subscriptions.Add(_localTrigger->ChampionshipTriggeredEvent.Add([this](uint8_t eventId) { OnChampionshipTriggeredLocally(eventId); }));
}

void ChampionshipLifecycleSystem::Dispose() { _subscriptions.Dispose(); }

void ChampionshipLifecycleSystem::DataMessageReceivedHandler(const services::app_services::PushDataMessage& data) {
  // A cheap early exit; the deciding test is TryBeginChampionshipStart below.
  if (_championshipData->ChampionshipStartingInProgress()) return;
  const auto entry = data.find(std::string(ChampionshipEventArg));
  if (entry == data.end()) return;
  const std::optional<uint8_t> eventId = Quellbay::Utils::ParsePushEventId(entry->second);
  // A message without a readable id leaves here, before the flag is taken, so it cannot block
  // later starts.
  if (!eventId) return;
  // The test and the setting are one step: of two messages on two threads only one passes.
  if (!_championshipData->TryBeginChampionshipStart()) return;
  // The weak pointer keeps a queued request from prolonging the system's life; once locked, self
  // is handed to the coroutine, which owns it until the request ends.
  platform::async::Scheduler::Post([weak = weak_from_this(), id = *eventId] {
    if (auto self = weak.lock()) HandleChampionshipEventRequest(std::move(self), id).Forget();
  });
}

void ChampionshipLifecycleSystem::OnChampionshipTriggeredLocally(uint8_t eventId) {
  // Wrapping the id as message text (7 becomes "7") puts local triggers under the same parsing and
  // start flag as pushes.
  DataMessageReceivedHandler({{std::string(ChampionshipEventArg), std::to_string(eventId)}});
}

Task<void> ChampionshipLifecycleSystem::HandleChampionshipEventRequest(std::shared_ptr<ChampionshipLifecycleSystem> self, uint8_t eventId) {
  self->_championshipData->SetChampionshipStartState(true);
  try {
    co_await self->StartNewChampionshipAsync(eventId);
  } catch (...) {
    // Every exception stops here, so the flag is lowered below after a failure too and a later
    // message can start a championship.
    Log::Error(std::current_exception());
  }
  self->_championshipData->SetChampionshipStartState(false);
}

Task<void> ChampionshipLifecycleSystem::StartNewChampionshipAsync(uint8_t championshipEventId) {
  // Both held across the request: the system may be let go meanwhile.
  auto networkHandler = _networkHandler;
  auto startSystem = _startSystem;
  const ::Common::Protocol::Data::ChampionshipEventDataDTO record = co_await networkHandler->StartChampionshipAsync(championshipEventId);
  startSystem->StartChampionship(record);
}

}  // namespace game::features::championship

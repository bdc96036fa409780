/*
 * Ends the current championship and edits its published state. When the scheduler raises its
 * finish event, FinishCurrentChampionship sends the completion request and then clears the
 * championship unless a result has been published. That result arrives by another path: the
 * post-processing system passes a reply's achievements to the rewards system, which stores it in
 * the shared championship data. Post-processing also calls in here to move the finish time and to
 * drop a championship whose achievement was deleted.
 */
#include "game/features/championship/systems/championship_finish_system.h"

#include <utility>

#include "game/features/championship/data/championship_data.h"
#include "libs/foundation/log.h"
#include "platform/system/exceptions.h"

namespace game::features::championship {

using Orvendal::Logger::Log;
using platform::async::Task;

ChampionshipFinishSystem::ChampionshipFinishSystem(std::shared_ptr<IChampionshipData> championshipData,
                                                   std::shared_ptr<IChampionshipSchedulingSystem> schedulingSystem,
                                                   std::shared_ptr<IChampionshipNetworkHandler> networkHandler)
    : _championshipData(std::move(championshipData)),
      _schedulingSystem(std::move(schedulingSystem)),
      _networkHandler(std::move(networkHandler)) {
  _finishSubscription = _schedulingSystem->ChampionshipFinishEvent.Add([this] { FinishCurrentChampionship().Forget(); });
}

ChampionshipFinishSystem::~ChampionshipFinishSystem() {
  // The handler captures a bare this, so the subscription must end before the object does.
  if (_finishSubscription) _finishSubscription->Dispose();
}

Task<void> ChampionshipFinishSystem::FinishCurrentChampionship() {
  try {
    co_await FinishChampionship();
    // The reply's delta has been applied by now: a reward it announced is
    // already the published result.
    if (!_championshipData->ChampionshipResult().Value()) _championshipData->SetCurrentChampionship(std::nullopt);
  } catch (const std::exception& e) {
    // Nothing awaits this task, so a failed request ends in the log and the championship stays
    // current.
    Log::Error("{0}", platform::ExceptionToString(e));
  }
}

Task<void> ChampionshipFinishSystem::FinishChampionship() {
  const OptionalChampionship championship = _championshipData->CurrentChampionship().Value();
  if (!championship) co_return;
  co_await _networkHandler->CompleteChampionshipAsync(championship->EventId);
}

void ChampionshipFinishSystem::SetChampionshipFinishTime(platform::DateTime finishTime) {
  const OptionalChampionship championship = _championshipData->CurrentChampionship().Value();
  if (!championship) return;
  // Publishing a changed copy lets the scheduling system, which subscribes to this value, move its
  // finish and tick jobs.
  _championshipData->SetCurrentChampionship(championship->WithInfo(championship->ChampionshipInfo.WithFinishedAt(finishTime)));
}

void ChampionshipFinishSystem::RemoveCompletedChampionship() {
  if (_championshipData->CurrentChampionship().Value()) _championshipData->SetCurrentChampionship(std::nullopt);
}

}  // namespace game::features::championship

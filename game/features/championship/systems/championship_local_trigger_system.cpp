/*
 * Walks through the configured championships and raises ChampionshipTriggeredEvent for the next
 * one when the player is free for it. Initialise builds the id list and waits for the game to be
 * entered; only then are the status and reward-claim subscriptions made, and both lead to
 * ChampionshipStatusChanged. That method checks the shared championship data, reads the last
 * position from the preferences and saves the new one.
 */
#include "game/features/championship/systems/championship_local_trigger_system.h"

#include <algorithm>
#include <utility>

#include "game/features/championship/data/championship_data.h"
#include "game/networking/local_preferences.h"
#include "game/services/balancing/balancing_families.h"
#include "libs/game_utils/app_events_data.h"

namespace game::features::championship {

ChampionshipLocalTriggerSystem::ChampionshipLocalTriggerSystem(
    std::shared_ptr<startup::AppEventsData> appEvents, std::shared_ptr<ChampionshipData> championshipData,
    std::shared_ptr<IChampionshipRewardsSystem> rewardsSystem,
    std::shared_ptr<services::balancing::IChampionshipBalancingProvider> championshipBalancing,
    std::shared_ptr<networking::LocalPreferences> preferences)
    : _appEvents(std::move(appEvents)),
      _championshipData(std::move(championshipData)),
      _rewardsSystem(std::move(rewardsSystem)),
      _championshipBalancing(std::move(championshipBalancing)),
      _preferences(std::move(preferences)) {}

void ChampionshipLocalTriggerSystem::Initialise() {
  _localEvents.clear();
  for (const auto& id : _championshipBalancing->GetConfiguredChampionships()) _localEvents.push_back(id.Id);
  std::sort(_localEvents.begin(), _localEvents.end());
  // The latch keeps the handler when the game is entered later; it must not
  // reach a trigger that is gone by then.
  _appEvents->OnGameEntered.SubscribeOrCall(
      [weak = weak_from_this()] {
        if (auto self = weak.lock()) self->GameEnteredHandler();
      },
      true);
}

void ChampionshipLocalTriggerSystem::Dispose() {
  _disposed = true;
  _subscriptions.Dispose();
}

void ChampionshipLocalTriggerSystem::GameEnteredHandler() {
  // The entry callback can still arrive after Dispose while someone else holds the object;
  // subscribing then would undo the disposal.
  if (_disposed) return;
  _subscriptions.Add(
      _championshipData->CurrentChampionshipStatus().Subscribe([this](ChampionshipStatus status) { ChampionshipStatusChanged(status); }));
  _subscriptions.Add(_rewardsSystem->ChampionshipRewardsClaimed.Add([this] { ReevaluateOnRewardClaimed(); }));
}

void ChampionshipLocalTriggerSystem::ReevaluateOnRewardClaimed() {
  // A claim need not change the status, so the present one is tested again now that the result may
  // be gone.
  ChampionshipStatusChanged(_championshipData->CurrentChampionshipStatus().Value());
}

void ChampionshipLocalTriggerSystem::ChampionshipStatusChanged(ChampionshipStatus status) {
  if (status != ChampionshipStatus::Empty || _championshipData->ChampionshipStartingInProgress() ||
      _championshipData->ChampionshipResult().Value())
    return;
  auto& store = _preferences->Plain();
  // The stored number is the position last triggered. With ids 2, 5 and 9, no key gives position 0
  // (id 2), a stored 1 gives 2 (id 9), and a stored 2 gives 3, which is past the end. Widening to
  // 64 bits keeps the addition from overflowing at the largest int.
  const int64_t next = store.HasKey(ForcedEventStorageKey) ? static_cast<int64_t>(store.GetInt(ForcedEventStorageKey)) + 1 : 0;
  // The rotation runs out and does not start over.
  if (next < 0 || next >= static_cast<int64_t>(_localEvents.size())) return;
  ChampionshipTriggeredEvent.Invoke(_localEvents[static_cast<size_t>(next)]);
  store.SetInt(ForcedEventStorageKey, static_cast<int>(next));
  store.Save();
}

// The given position counts as already triggered: 1 makes the rotation go on with position 2, and
// -1 with position 0.
void ChampionshipLocalTriggerSystem::SetForcedEvent(int32_t forcedEventIdx) {
  auto& store = _preferences->Plain();
  store.SetInt(ForcedEventStorageKey, forcedEventIdx);
  store.Save();
}

}  // namespace game::features::championship

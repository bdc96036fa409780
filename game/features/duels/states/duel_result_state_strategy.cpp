/*
 * Routes a finished duel to its won or lost screen and runs that screen until the player claims.
 * Both screen states share one IDuelResultScreenView: Start fills it, shows it and subscribes to
 * its buttons, and Exit hides it, empties it and drops the subscriptions. Claiming ends in
 * ExitState, delayed by the close animation on the won screen and immediate on the lost one. The
 * won state can also swap the chest in the duel model for an upgraded one, which the chest flight
 * reads later.
 */
#include "game/features/duels/states/duel_result_state_strategy.h"

#include <exception>
#include <utility>

#include "game/features/chests/chests_service.h"
#include "game/player_state/chest_records.h"
#include "game/player_state/duel_state_model.h"
#include "game/features/duels/states/duel_result_screen_view.h"
#include "game/ui/view_entry_systems.h"
#include "libs/foundation/log.h"

namespace game::features::duels {

using Orvendal::Logger::Log;
using platform::async::Task;

void DuelResultStateStrategy::Start(std::shared_ptr<DuelResultStateCallbacks> callbacks) {
  // The parameter is moved from here, so the code below goes through _callbacks.
  BaseGameState::Start(std::move(callbacks));
  if (_duelStateModel->LocalPlayerWon())
    _callbacks->DuelWon();
  else
    _callbacks->DuelLost();
}

DuelWonStateStrategy::DuelWonStateStrategy(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                           std::shared_ptr<IDuelResultScreenView> duelResultScreenView,
                                           std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                           std::shared_ptr<ui::DailyChallengeViewEntrySystem> dailyChallengeViewEntrySystem,
                                           std::shared_ptr<chests::ChestsService> chestsService)
    : _duelStateModel(std::move(duelStateModel)),
      _duelResultScreenView(std::move(duelResultScreenView)),
      _coroutineManager(std::move(coroutineManager)),
      _dailyChallengeViewEntrySystem(std::move(dailyChallengeViewEntrySystem)),
      _chestsService(std::move(chestsService)) {}

// The button handlers capture this, so they must go even if the state is destroyed without Exit.
DuelWonStateStrategy::~DuelWonStateStrategy() { _subscriptions.Dispose(); }

void DuelWonStateStrategy::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) {
  BaseGameState::Start(std::move(callbacks));
  // The view gets its data before it is shown.
  _duelResultScreenView->AssignData(_duelStateModel);
  _duelResultScreenView->Show();
  _subscriptions.Add(_duelResultScreenView->ClaimButtonClicked.Add([this] { OnClaim(); }));
  _subscriptions.Add(_duelResultScreenView->DailyChallengeButtonClicked.Add(
      [this] { _dailyChallengeViewEntrySystem->ShowLeaderboardOverlay(); }));
  _subscriptions.Add(_duelResultScreenView->AdButtonClicked.Add([this] { OnAdWatched().Forget(); }));
}

// The first click starts the wait and later ones are ignored while it runs: with a 0.5 second
// animation, clicks at 0 and 0.2 give one exit at 0.5.
void DuelWonStateStrategy::OnClaim() {
  if (_claim.IsRunning()) return;
  // Captured by value, so the delayed call needs neither this state nor its members.
  auto callbacks = _callbacks;
  _claim = _coroutineManager->DelayedCall(_duelResultScreenView->CloseAnimationDuration(), [callbacks] { callbacks->ExitState(); });
}

Task<> DuelWonStateStrategy::OnAdWatched() {
  // Taken before the await, because the state may be destroyed while the upgrade request runs.
  const std::weak_ptr<void> alive = _alive;
  // The screen offers the upgrade only for a won chest.
  if (!_duelStateModel->FinishData.Chest) co_return;
  std::exception_ptr error;
  std::shared_ptr<player_state::ChestData> boosted;
  try {
    boosted = co_await _chestsService->BoostChest(_duelStateModel->FinishData.Chest);
  } catch (...) {
    // Only stored here, so that the check for a destroyed state comes first on the failure path as
    // well.
    error = std::current_exception();
  }
  if (alive.expired()) co_return;
  if (error) {
    Log::Error("[Duel] Chest upgrade failed, the chest stays as it was: {0}", error);
    co_return;
  }
  // The model has to take the new chest, not just the view: the flight after this screen reads
  // FinishData.Chest.
  _duelStateModel->FinishData.Chest = boosted;
  if (boosted) _duelResultScreenView->Chest()->UpdateForPresentation(*boosted);
}

void DuelWonStateStrategy::Exit() {
  _duelResultScreenView->Hide();
  _duelResultScreenView->ClearData();
  // The view is shared with the lost state, so handlers left here would also answer clicks on its
  // screen, and a second Start would add them twice.
  _subscriptions.Clear();
}

DuelLostStateStrategy::DuelLostStateStrategy(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                             std::shared_ptr<IDuelResultScreenView> duelResultScreenView,
                                             std::shared_ptr<ui::DailyChallengeViewEntrySystem> dailyChallengeViewEntrySystem)
    : _duelStateModel(std::move(duelStateModel)),
      _duelResultScreenView(std::move(duelResultScreenView)),
      _dailyChallengeViewEntrySystem(std::move(dailyChallengeViewEntrySystem)) {}

void DuelLostStateStrategy::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) {
  BaseGameState::Start(std::move(callbacks));
  // Leaves before the view is touched and before anything is subscribed.
  if (_duelStateModel->LostScreenShouldBeSkipped) {
    _callbacks->ExitState();
    return;
  }
  _duelResultScreenView->AssignData(_duelStateModel);
  _duelResultScreenView->Show();
  // The claim handler holds the callbacks themselves and does not reach them through this.
  auto exit = _callbacks;
  _subscriptions.Add(_duelResultScreenView->ClaimButtonClicked.Add([exit] { exit->ExitState(); }));
  _subscriptions.Add(_duelResultScreenView->DailyChallengeButtonClicked.Add(
      [this] { _dailyChallengeViewEntrySystem->ShowLeaderboardOverlay(); }));
}

void DuelLostStateStrategy::Exit() {
  // Mirrors the early return in Start: a screen that was not shown is not hidden. The flag must
  // therefore keep its value from Start to Exit; CleanUpStateStrategy resets it.
  if (_duelStateModel->LostScreenShouldBeSkipped) return;
  _duelResultScreenView->Hide();
  _duelResultScreenView->ClearData();
  _subscriptions.Clear();
}

}  // namespace game::features::duels

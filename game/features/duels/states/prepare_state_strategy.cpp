/*
 * Opens a duel by loading avatars and flags behind the server loader and then choosing where the
 * flow goes on. The choice rests on the state model: an unfinished duel resumes or is finished
 * first, a known duel id goes to lure selection, and otherwise the state exits normally.
 * FinishResumedDuel does the server part for a duel whose time has run out and reports success
 * through a flag. When it fails, the routine ends without calling any callback.
 */
#include "game/features/duels/states/prepare_state_strategy.h"

#include <exception>
#include <utility>

#include "game/features/duels/session/duel_manager.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/networking/game_session_system.h"
#include "game/player_state/currency_accounting.h"
#include "game/player_state/duel_state_model.h"
#include "game/ui/system_popups/server_response_loader.h"
#include "game/ui/duel_faces.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/task.h"

namespace game::features::duels {

using Orvendal::Logger::Log;
using platform::engine::Routine;

PrepareStateStrategy::PrepareStateStrategy(std::shared_ptr<DuelManager> duelManager,
                                           std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                           std::shared_ptr<ui::IAvatarProvider> avatarProvider,
                                           std::shared_ptr<ui::IFlagProvider> flagProvider,
                                           std::shared_ptr<ui::ServerResponseLoaderPresenter> serverResponseLoader,
                                           std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                           std::shared_ptr<fishing::MixedAudioSystem> mixedAudioSystem,
                                           std::shared_ptr<player_state::ICoreGameCurrencyAccountingModel> currencyAccounting,
                                           std::shared_ptr<networking::IGameSessionSystem> gameSession)
    : _duelManager(std::move(duelManager)),
      _duelStateModel(std::move(duelStateModel)),
      _avatarProvider(std::move(avatarProvider)),
      _flagProvider(std::move(flagProvider)),
      _serverResponseLoader(std::move(serverResponseLoader)),
      _coroutineManager(std::move(coroutineManager)),
      _mixedAudioSystem(std::move(mixedAudioSystem)),
      _currencyAccounting(std::move(currencyAccounting)),
      _gameSession(std::move(gameSession)) {}

// The routine works on this object's members and must not go on after it; Exit may not have been
// called.
PrepareStateStrategy::~PrepareStateStrategy() { _coroutineManager->TerminateCoroutine(_stateRoutine); }

void PrepareStateStrategy::Start(std::shared_ptr<PrepareStateCallbacks> callbacks) {
  BaseGameState::Start(std::move(callbacks));
  // The setup audio goes on past this state; matchmaking stops it if the player leaves there.
  _mixedAudioSystem->StartDuelSetup();
  _stateRoutine = _coroutineManager->RunCoroutine(StateRoutine());
}

void PrepareStateStrategy::Exit() { _coroutineManager->TerminateCoroutine(_stateRoutine); }

Routine PrepareStateStrategy::StateRoutine() {
  _serverResponseLoader->ServerResponseLoaderShow();
  // Both preloads run side by side, and the routine goes on when the two are done.
  co_yield _coroutineManager->RunCoroutinesParallelRoutine(Quellbay::Utils::RoutineList(_avatarProvider->Preload(), _flagProvider->Preload()));
  _serverResponseLoader->ServerResponseLoaderHide();
  // Checked before the duel id, since an unfinished duel has to be resumed or closed before lure
  // selection is considered.
  if (_duelStateModel->LastDuelWasNotFinished) {
    // A duel whose finish time is exactly now still runs.
    if (Orvendal::Common::CustomDate::RealNow() > _duelStateModel->FinishTime) {
      // Lives in this routine's frame, which stays suspended while the nested routine writes to
      // it.
      bool finished = false;
      co_yield FinishResumedDuel(finished);
      if (!finished) co_return;
      // Set before the callback, so the flag is already in place when the flow moves to the
      // result.
      _duelStateModel->LostScreenShouldBeSkipped = true;
      _callbacks->SkipToResult();
    } else {
      _callbacks->SkipToDuel();
    }
  } else if (_duelStateModel->DuelId != 0) {
    _callbacks->SkipToLureSelection();
  } else {
    _callbacks->ExitState();
  }
}

// Sets the flag on the one path where the finish went through and the model says Finished. On the
// other paths it keeps the caller's false, which makes StateRoutine stop.
Routine PrepareStateStrategy::FinishResumedDuel(bool& finished) {
  _serverResponseLoader->ServerResponseLoaderShow();
  auto finish = _duelManager->FinishDuelAsync();
  // The task is polled from the routine; the captured reference holds because the task sits in
  // this frame during the wait.
  co_yield platform::engine::WaitUntil{[&finish] { return finish.IsCompleted(); }};
  // Handled before the model is read, as a failed or cancelled finish gives no result to act on.
  if (finish.IsFaulted() || finish.IsCanceled()) {
    // This path returns early, so it hides the loader itself.
    _serverResponseLoader->ServerResponseLoaderHide();
    // Prepare cannot leave for clean-up: the application reloads, and the duel
    // still open on the server comes back with the next start-up.
    const std::exception_ptr error = finish.Exception();
    Log::Error("{0} The resumed duel could not be finished: {1}", LogPrefix, error);
    _gameSession->InvalidateSession(error);
    co_return;
  }
  // A finish that could not be sent has ended the game session already.
  if (_duelStateModel->CurrentDuelState.Value() == player_state::DuelStateEnum::Finished) {
    // The rewards are booked here because a resumed duel goes from prepare straight to the result.
    _currencyAccounting->OnDuelFinished(_duelStateModel->FinishData.Rewards);
    finished = true;
  }
  // Reached whether or not the duel is Finished, so the loader shown above does not stay up.
  _serverResponseLoader->ServerResponseLoaderHide();
}

}  // namespace game::features::duels

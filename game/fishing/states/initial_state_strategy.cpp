/*
 * Runs the first state with two coroutines that meet through _blinkCompleted: one blinks the
 * interface and announces the entry, the other waits for that and for the entering screen, then
 * resumes a duel or exits. Start stores both handles twice. The static pair lets the next start
 * stop them, whichever instance makes it, and _ownRoutines lets the destructor stop just its own.
 */
#include "game/fishing/states/initial_state_strategy.h"

#include "game/player_state/duel_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/ui/duel_faces.h"
#include "game/ui/interface_groups.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "libs/game_utils/end_of_frame_action.h"
#include "platform/di/di_container.h"

ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::InitialStateStrategy, ::game::player_state::DuelStateModel,
                           ::game::player_state::PlayerStateModel, ::game::ui::UiPrefabInterfaceGroup,
                           ::game::fishing::AmbientAudioSystem, ::game::ui::IDuelFlowManager,
                           ::Quellbay::Utils::CoroutineManager, ::game::startup::AppEventsData);

namespace game::fishing {

InitialStateStrategy::InitialStateStrategy(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                           std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                                           std::shared_ptr<ui::UiPrefabInterfaceGroup> fishingGameInterfaceGroup,
                                           std::shared_ptr<fishing::AmbientAudioSystem> ambientAudioSystem,
                                           std::shared_ptr<ui::IDuelFlowManager> duelFlowManager,
                                           std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                           std::shared_ptr<startup::AppEventsData> appEventsData)
    : _duelStateModel(std::move(duelStateModel)),
      _playerStateModel(std::move(playerStateModel)),
      _fishingGameInterfaceGroup(std::move(fishingGameInterfaceGroup)),
      _ambientAudioSystem(std::move(ambientAudioSystem)),
      _duelFlowManager(std::move(duelFlowManager)),
      _coroutineManager(std::move(coroutineManager)),
      _appEventsData(std::move(appEventsData)) {}

void InitialStateStrategy::Start(std::shared_ptr<state_machine::InitialStateCallbacks> callbacks) {
  BaseGameState::Start(std::move(callbacks));
  // The static handles are not cleared when their routines finish, so they may name routines that
  // are already over or that another instance started.
  if (_blinkElementsCoroutine) _coroutineManager->TerminateCoroutine(_blinkElementsCoroutine);
  if (_trackPlayButtonCoroutine) _coroutineManager->TerminateCoroutine(_trackPlayButtonCoroutine);
  _ambientAudioSystem->PlayAmbient();
  _blinkElementsCoroutine = _coroutineManager->RunCoroutine(BlinkElements());
  _trackPlayButtonCoroutine = _coroutineManager->RunCoroutine(TrackPlayButton());
  // The destructor needs its own copies: by then a newer instance may have put its routines into
  // the static handles, and stopping those would break the new start.
  _ownRoutines = {_blinkElementsCoroutine, _trackPlayButtonCoroutine};
  // Clearing the flag after the launch loses nothing, as BlinkElements waits a frame before it can
  // set it.
  _blinkCompleted = false;
}

InitialStateStrategy::~InitialStateStrategy() {
  for (const auto& routine : _ownRoutines) _coroutineManager->TerminateCoroutine(routine);
}

platform::engine::Routine InitialStateStrategy::BlinkElements() {
  co_yield nullptr;
  _fishingGameInterfaceGroup->Show();
  // Hidden at the end of that frame; the announcement comes one frame later.
  // Waited for in this routine itself, not a nested one: it keeps its turn
  // ahead of the play-button routine.
  auto hide = Quellbay::Utils::AtEndOfFrame([group = _fishingGameInterfaceGroup] { group->Hide(); });
  co_yield std::move(hide.wait);
  _appEventsData->TriggerInitialStateEntered();
  _blinkCompleted = true;
}

platform::engine::Routine InitialStateStrategy::TrackPlayButton() {
  // The two conditions may come true in either order; the announcement has been made by the time
  // this wait ends.
  co_yield platform::engine::WaitUntil{
      [this] { return _playerStateModel->GameEnteringScreenShown.Value() && _blinkCompleted; }};
  // The duel branch does not call ExitState, so just one of the two routes is taken per start.
  if (_duelStateModel->LastDuelWasNotFinished)
    _duelFlowManager->BeginDuel(_duelStateModel->DuelType, ui::DuelStartSource::Unfinished);
  else
    _callbacks->ExitState();
}

}  // namespace game::fishing

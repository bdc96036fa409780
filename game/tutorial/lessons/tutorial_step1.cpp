/*
 * Guides a new player through the first round by attaching companions to states of the fishing
 * state machine. The hub companion dims the screen around the start button and, once it is dimmed,
 * swaps the button's click so that a press first takes the shadow away and then runs the original
 * click. The success companion records the catch and completes the step when that screen is left.
 * The configurator bundles both with the pull's companion and the aiming screen's setting.
 * Progress goes to the shared tutorial state model.
 */
#include "game/tutorial/lessons/tutorial_step1.h"

#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/fishing/states/fishing_state_settings.h"
#include "game/player_state/tutorial_state_model.h"
#include "game/tutorial/lessons/tutorial_step1_pulling.h"
#include "game/ui/toolkit/tap_points.h"
#include "platform/engine/transform.h"

namespace game::tutorial {

using S = state_machine::FishingGameStates;

// The rectangle is read through the member because the parameter has been moved from by then. This
// needs _gameInterfaceController to stay declared before _startFishingButtonRect.
ReadyToFishingStateTutorialStep1Strategy::ReadyToFishingStateTutorialStep1Strategy(
    std::shared_ptr<fishing::FishingGameInterfaceController> gameInterfaceController,
    std::shared_ptr<ui::TutorialScreenDimmingMechanics> dimmingMechanics,
    std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel)
    : _gameInterfaceController(std::move(gameInterfaceController)),
      _tutorialScreenDimmingMechanics(std::move(dimmingMechanics)),
      _tutorialStateModel(std::move(tutorialStateModel)),
      _startFishingButtonRect(_gameInterfaceController->_fishingButtonRectTransform) {}

void ReadyToFishingStateTutorialStep1Strategy::Entry() {
  _tutorialScreenDimmingMechanics->Start(_startFishingButtonRect, ui::ArrowPosition::Up, true, false, true);
  _dimmed = _tutorialScreenDimmingMechanics->Dimmed.Add(platform::Action(this, &ReadyToFishingStateTutorialStep1Strategy::OnDimmed));
  _undimmed =
      _tutorialScreenDimmingMechanics->Undimmed.Add(platform::Action(this, &ReadyToFishingStateTutorialStep1Strategy::OnUndimmed));
  _tutorialStateModel->MainScreenEnteredForTheFirstTime.SetValue(true);
}

void ReadyToFishingStateTutorialStep1Strategy::OnDimmed() {
  _gameInterfaceController->ReplaceFishingButtonClickCallback([this] { OnFishingButtonPress(); });
  _tutorialStateModel->FirstFishingMissClicked.SetValue(true);
}

void ReadyToFishingStateTutorialStep1Strategy::OnUndimmed() {
  _gameInterfaceController->RevertOriginalFishingButtonClickCallback();
}

void ReadyToFishingStateTutorialStep1Strategy::OnFishingButtonPress() {
  // The round starts once the shadow has gone, as an undimmed press would.
  _stopped = _tutorialScreenDimmingMechanics->Stopped.Add(platform::Action(this, &ReadyToFishingStateTutorialStep1Strategy::OnStopped));
  // Called after the subscription above, so that Stopped is heard even if Stop raises it at once.
  _tutorialScreenDimmingMechanics->Stop(false);
}

void ReadyToFishingStateTutorialStep1Strategy::OnStopped() {
  // Dropped before the click runs, so one press starts one round even if Stopped is raised again.
  _stopped.Reset();
  _gameInterfaceController->RevertAndInvokeOriginalFishingButtonClickCallback();
}

void ReadyToFishingStateTutorialStep1Strategy::Exit() {
  _dimmed.Reset();
  _undimmed.Reset();
  // A press still waiting for the shadow must not start a round from
  // outside the hub.
  _stopped.Reset();
  _tutorialScreenDimmingMechanics->Stop(false);
  StartFirstFishing();
  _tutorialStateModel->FirstFishingEntered.SetValue(true);
}

void SuccessfulFishingStateTutorialStep1Strategy::Entry() { _tutorialStateModel->FirstFishingEnded.SetValue(true); }

void SuccessfulFishingStateTutorialStep1Strategy::Exit() {
  _tutorialStateModel->FirstFishingClaimed.SetValue(true);
  // Completing comes last, so FirstFishingClaimed is already true for whatever reacts to the
  // completed step.
  _tutorialStateModel->CompleteTutorialStep(TutorialStepsEnum::EndFishing1);
}

// The value to restore is taken once, at construction, so this object must be built while the
// setting still holds the designers' value. A second AddOverride does no harm: a remembered true
// stays true after the setting has become false.
CastingStateTutorialStepSettingsOverrider::CastingStateTutorialStepSettingsOverrider(
    std::shared_ptr<fishing::CastingStateSettings> settings)
    : _settings(std::move(settings)), _showCurrentLureInfo(_settings->ShowCurrentLureInfo) {}

void CastingStateTutorialStepSettingsOverrider::AddOverride() { _settings->ShowCurrentLureInfo = false; }
void CastingStateTutorialStepSettingsOverrider::RemoveOverride() { _settings->ShowCurrentLureInfo = _showCurrentLureInfo; }

// readyToFishing is copied first and moved only into the group, because Dispose needs it later.
// _pullingActions must stay declared before _group, which takes a copy of it. The casting change
// is handed to the group as a callback, so AddOverride does not touch the setting itself.
TutorialStep1StatesConfigurator::TutorialStep1StatesConfigurator(
    std::shared_ptr<state_machine::FishingGameStateMachine> machine,
    std::shared_ptr<ReadyToFishingStateTutorialStep1Strategy> readyToFishing,
    std::shared_ptr<CastingStateTutorialStepSettingsOverrider> castingSettings,
    std::shared_ptr<PullingStateTutorialStep1Strategy> pulling,
    std::shared_ptr<SuccessfulFishingStateTutorialStep1Strategy> successfulFishing)
    : _machine(std::move(machine)),
      _readyToFishing(readyToFishing),
      _castingSettings(std::move(castingSettings)),
      _pullingActions(StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::PullingStateCallbacks>(
          _machine, S::Pulling, std::move(pulling))),
      _group(_machine, S::ReadyToFishing,
             {StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::ReadyToFishingStateCallbacks>(
                  _machine, S::ReadyToFishing, std::move(readyToFishing)),
              _pullingActions,
              StateActions::Of<state_machine::FishingGameStateMachine, S, state_machine::BasicStateCallbacks>(
                  _machine, S::SuccessfulFishing, std::move(successfulFishing))},
             [this] { _castingSettings->AddOverride(); }) {}

void TutorialStep1StatesConfigurator::AddOverride() { _group.Add(); }

void TutorialStep1StatesConfigurator::RemoveOverride() {
  // The companion of the current state gets its Exit run by hand before the group is removed; in
  // Pulling that restores the time scale and ends the routines. The success screen is left out,
  // since its Exit would complete the step.
  if (_group.ActionsAdded()) {
    if (_machine->State() == S::Pulling) _pullingActions.RunExit();
    if (_machine->State() == S::ReadyToFishing) _group.StateCompanion().RunExit();
  }
  _group.Remove();
  _castingSettings->RemoveOverride();
}

void TutorialStep1StatesConfigurator::Dispose() {
  _group.Remove();
  _readyToFishing->Dispose();
  _castingSettings->Dispose();
}

}  // namespace game::tutorial

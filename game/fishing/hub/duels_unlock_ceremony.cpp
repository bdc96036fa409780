/*
 * Drives the locked look and the unlock animation of a duel button through coroutines that set
 * animator flags. Construct must come first, since later calls use the tracker, input lock and
 * coroutine manager it stores. Initialize then sets the resting look; when the tracker has an
 * unlock to show, Condition turns true and ShowUnlock plays it, after which the tracker is reset
 * and the caller's callback runs. Both coroutines write to the same animator, so
 * _currentlySettingState makes the unlock wait until a state change has finished.
 */
#include "game/fishing/hub/duels_unlock_ceremony.h"

#include "game/ui/duel_faces.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/toolkit/input_lock.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"
#include "platform/engine/time.h"

namespace game::fishing {

using platform::engine::Routine;
using Log = platform::engine::EngineLog;

BaseDuelsUnlockCeremony::BaseDuelsUnlockCeremony(::Common::Base::Types::Enums::ButtonType buttonType,
                                                 bool skipUnlockByBaseCondition, std::shared_ptr<DuelButtonAnimator> animator)
    : _duelButtonType(buttonType), _skipUnlockByBaseCondition(skipUnlockByBaseCondition), _animator(std::move(animator)) {}

void BaseDuelsUnlockCeremony::Construct(std::shared_ptr<ui::IDuelUnlockStates> unlockStates,
                                        std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                        std::shared_ptr<ui::InputLockController> inputLock,
                                        std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager) {
  _localisation = std::move(localisation);
  _inputLockController = std::move(inputLock);
  _coroutineManager = std::move(coroutineManager);
  _unlockState = unlockStates ? unlockStates->GetUnlockState(_duelButtonType) : nullptr;
  if (!_unlockState)
    Log::LogError(Name() + ": no unlock tracker for the duel button " + ToString(_duelButtonType) +
                  "; its unlock is never shown");
}

bool BaseDuelsUnlockCeremony::Condition() { return _unlockState && _unlockState->NeedToShowUnlock(); }

void BaseDuelsUnlockCeremony::Initialize() {
  if (!_unlockState) return;
  // With an unlock still to be shown the button is drawn locked, even if the tracker already
  // counts it as unlocked; otherwise the ceremony would have no change left to play.
  if (_unlockState->NeedToShowUnlock())
    ToggleUnlockState(false);
  else
    UpdateButtonState();
}

void BaseDuelsUnlockCeremony::UpdateButtonState() {
  if (_unlockState) ToggleUnlockState(_unlockState->IsUnlocked());
}

void BaseDuelsUnlockCeremony::ToggleUnlockState(bool unlocked) { _coroutineManager->RunCoroutine(SetStateRoutine(unlocked)); }

Routine BaseDuelsUnlockCeremony::SetStateRoutine(bool unlocked) {
  // The animator is enabled for one frame to take the new flags, then switched off. UnlockRoutine
  // waits on this flag because the late Enabled = false would otherwise stop its animation.
  _currentlySettingState = true;
  _animator->Locked = !unlocked;
  _animator->Enabled = true;
  co_yield nullptr;
  _currentlySettingState = false;
  _animator->Enabled = false;
}

void BaseDuelsUnlockCeremony::ShowUnlock(std::function<void()> onComplete) {
  _coroutineManager->RunCoroutine(UnlockRoutine(std::move(onComplete)));
}

Routine BaseDuelsUnlockCeremony::UnlockRoutine(std::function<void()> onComplete) {
  const bool unlocked = _unlockState && _unlockState->IsUnlocked();
  // Skipped when the flag is set and the button is still locked: no animation and no input lock,
  // yet the reset and the callback below still run, so the caller is not left waiting.
  if (!(_skipUnlockByBaseCondition && !unlocked)) {
    _inputLockController->Activate();
    co_yield platform::engine::WaitWhile{[this] { return _currentlySettingState; }};
    _animator->Enabled = true;
    SetAnimatorStateForUnlock();
    _animator->Locked = !unlocked;
    // Cleared before the wait so that an end event from an earlier play does not cut this one
    // short.
    _animationEnded = false;
    float timer = 0;
    while (!_animationEnded) {
      // With frames of 0.5 the timer reaches 3.5 after seven passes and the eighth check breaks
      // out. The break leads into the same cleanup as a normal end, so a missing end event cannot
      // keep the input locked.
      if (timer >= Timeout) {
        Log::LogError("Ceremony proceeded due to timeout. Check your animations!");
        break;
      }
      timer += platform::engine::Time::deltaTime();
      co_yield nullptr;
    }
    _animator->Enabled = false;
    _inputLockController->Deactivate();
  }
  if (_unlockState) _unlockState->ResetNeedToShowUnlock();
  if (onComplete) onComplete();
}

void BaseDuelsUnlockCeremony::SetAnimatorStateForUnlock() {
  _animator->Locked = !(_unlockState && _unlockState->IsUnlocked());
}

std::string BaseDuelsUnlockCeremony::GetLockedHintText() const {
  // The first unmet condition in the tracker's order supplies the hint. The fixed text remains for
  // a missing tracker or localisation, or when no condition is unmet.
  if (_unlockState && _localisation)
    for (const auto& condition : _unlockState->Conditions())
      if (!condition.IsMet())
        return _localisation->GetLocalisedDuelUnlockHintText(condition.HintKey, condition.Progress, condition.Required);
  return "Duels are locked";
}

void SecondaryDuelsUnlockCeremony::ToggleUnlockState(bool unlocked) {
  BaseDuelsUnlockCeremony::ToggleUnlockState(unlocked);
  // The progress look is held back while the base condition's own unlock is still to be shown, so
  // the ceremony can bring it in.
  if (_unlockState)
    _animator->WithProgress = _unlockState->BaseConditionMet() && !_unlockState->NeedToShowUnlockByBaseCondition();
  RefreshProgress();
}

void SecondaryDuelsUnlockCeremony::ShowUnlock(std::function<void()> onComplete) {
  RefreshProgress();
  BaseDuelsUnlockCeremony::ShowUnlock(std::move(onComplete));
}

void SecondaryDuelsUnlockCeremony::SetAnimatorStateForUnlock() {
  const bool unlocked = _unlockState && _unlockState->IsUnlocked();
  // The && binds before the ?:, so a pending base unlock gives !unlocked and everything else gives
  // true. If the base condition is met but the button is still locked, progress shows; if it is
  // already unlocked, progress stays off.
  _animator->WithProgress = _unlockState && _unlockState->NeedToShowUnlockByBaseCondition() ? !unlocked : true;
  BaseDuelsUnlockCeremony::SetAnimatorStateForUnlock();
}

void SecondaryDuelsUnlockCeremony::RefreshProgress() {
  Progress = 0;
  if (!_unlockState) return;
  const auto conditions = _unlockState->Conditions();
  if (conditions.empty()) return;
  // The last condition is taken as the main one. Progress 3 of 10 gives 0.3, the casts avoiding
  // integer division; a requirement of zero counts as complete and avoids dividing by zero.
  const auto& main = conditions.back();
  Progress = main.Required > 0 ? static_cast<float>(main.Progress) / static_cast<float>(main.Required) : 1.0f;
}

}  // namespace game::fishing

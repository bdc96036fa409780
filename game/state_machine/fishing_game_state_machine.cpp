/*
 * Holds the transition table of the fishing round, with helpers that fire its triggers or attach
 * actions to its states. A round runs from Idle through the ceremonies, bait throwing, casting,
 * waiting and biting to a successful or unsuccessful end, and both ends lead back to
 * PreFishingCeremonies. Shop, Interrupt and Screen are side roads that rejoin the round. Firing is
 * queued, so a trigger fired inside an entry action waits for the running transition.
 */
#include "game/state_machine/fishing_game_state_machine.h"

#include <memory>

#include "platform/engine/log_console.h"
#include "platform/system/disposable.h"
#include "platform/system/exceptions.h"

namespace game::state_machine {

using S = FishingGameStates;
using T = FishingGameTriggers;

FishingGameStateMachine::FishingGameStateMachine() : StateMachine(S::Idle, FiringMode::Queued) { BuildStates(); }

void FishingGameStateMachine::BuildStates() {
  // StartGame serves two steps: fired in Idle it leads to Initial, and fired again there it leads
  // to PreFishingCeremonies.
  Configure(S::Idle).Permit(T::StartGame, S::Initial);
  Configure(S::Initial)
      .Permit(T::StartGame, S::PreFishingCeremonies)
      .Permit(T::Interrupted, S::Interrupt)
      .Permit(T::ShowScreen, S::Screen);
  Configure(S::PreFishingCeremonies)
      .Permit(T::PreFishingCeremoniesCompleted, S::ReadyToFishing)
      .Permit(T::ShowScreen, S::Screen)
      .PermitReentry(T::CloseScreen);
  Configure(S::ReadyToFishing)
      .Permit(T::StartBaitThrowingGame, S::BaitThrowingMiniGame)
      .Permit(T::OpenShop, S::Shop)
      .Permit(T::Interrupted, S::Interrupt)
      .Permit(T::ShowScreen, S::Screen);
  Configure(S::StartCast).Permit(T::StartFishing, S::Casting);
  Configure(S::BaitThrowingMiniGame)
      .Permit(T::CompleteBaitThrowingGame, S::StartCast)
      .Permit(T::CancelBaitThrowingGame, S::ReadyToFishing)
      .Permit(T::OpenShop, S::Shop);
  Configure(S::Casting).Permit(T::CompleteCasting, S::Waiting).Permit(T::CanceledWaiting, S::ReadyToFishing);
  Configure(S::Waiting).Permit(T::CompleteWaiting, S::Biting).Permit(T::CanceledWaiting, S::ReadyToFishing);
  Configure(S::Biting).Permit(T::CompleteBiting, S::Pulling);
  Configure(S::Pulling).Permit(T::GotOut, S::PullUp).Permit(T::UnsuccessfulFishingComplete, S::UnsuccessfulFishing);
  Configure(S::PullUp).Permit(T::SuccessfulFishingComplete, S::SuccessfulFishing);
  Configure(S::SuccessfulFishing).Permit(T::Claim, S::PreFishingCeremonies);
  Configure(S::UnsuccessfulFishing).Permit(T::RetryAfterRodBreak, S::PreFishingCeremonies);
  Configure(S::Shop)
      .Permit(T::CloseShopToMainScreen, S::PreFishingCeremonies)
      .Permit(T::CloseShopToMinigame, S::BaitThrowingMiniGame)
      .Permit(T::ShowScreen, S::Screen);
  Configure(S::Interrupt).Permit(T::InterruptHandled, S::PreFishingCeremonies).Permit(T::ShowScreen, S::Screen);
  // The return state is read when CloseScreen fires, not when the table is built, so one Screen
  // state can lead back to different places. ShowScreen while a screen is open enters the state
  // again, with the return state OpenScreen has just stored.
  Configure(S::Screen)
      .Permit(T::OpenShop, S::Shop)
      .PermitReentry(T::ShowScreen)
      .PermitDynamic(T::CloseScreen, [this] { return BackFromScreenState; });
}

void FishingGameStateMachine::StartGame() { Fire(T::StartGame); }

// By the table above this holds in Initial and ReadyToFishing, the two states that permit
// Interrupted.
bool FishingGameStateMachine::CanBeInterrupted() { return CanFire(T::Interrupted); }

void FishingGameStateMachine::Interrupt() {
  if (CanBeInterrupted()) {
    Fire(T::Interrupted);
    return;
  }
  platform::engine::EngineLog::LogError("Could not interrupt the game from " + ToString(State()));
}

// The outcome depends on the state. From Interrupt it goes on to PreFishingCeremonies; from
// Initial or ReadyToFishing it logs an error and passes through Interrupt to the same place; from
// others, such as Casting, it throws.
void FishingGameStateMachine::ExitInterrupt() {
  if (CanFire(T::InterruptHandled)) {
    Fire(T::InterruptHandled);
  } else if (CanBeInterrupted()) {
    platform::engine::EngineLog::LogError("Could not exit interrupt from " + ToString(State()) +
                                          ", starting new interrupt");
    // The order matters: InterruptHandled is permitted only once the first trigger has led into
    // Interrupt.
    Fire(T::Interrupted);
    Fire(T::InterruptHandled);
  } else {
    throw platform::InvalidOperationException("Could not exit interrupt from " + ToString(State()));
  }
}

platform::engine::Routine FishingGameStateMachine::WaitForInterrupt() {
  co_yield platform::engine::WaitUntil{[this] { return CanBeInterrupted(); }};
}

platform::engine::Routine FishingGameStateMachine::WaitForInterruptAndTrigger() {
  co_yield WaitForInterrupt();
  // Interrupt tests the state again, so if the machine has moved on since the wait ended, this
  // logs an error and does not fire.
  Interrupt();
}

void FishingGameStateMachine::RunActionIfAlreadyReadyToFishing(const platform::Action& action) {
  RunActionIfAlreadyReadyOnState(action, S::ReadyToFishing);
}

void FishingGameStateMachine::RunActionIfAlreadyReadyOnState(const platform::Action& action, FishingGameStates state) {
  if (State() == state) action();
}

void FishingGameStateMachine::RunActionNextStepEntry(const platform::Action& action, FishingGameStates state) {
  // The one-shot action's identity is this machine and a key of its own, so
  // it can name itself for the removal.
  auto key = std::make_shared<char>();
  const auto oneShot = platform::Action::Bind(this, key.get(), [this, key, action, state] {
    // Removal goes by the pair of machine and key, so an empty body is enough to name the action.
    // It comes before the call, so an action that throws is not left registered for the next
    // entry.
    Configure(state).RemoveOnEntry(platform::Action::Bind(this, key.get(), [] {}));
    if (action) action();
  });
  // Being in the state already does not count: the action waits for the next entry.
  Configure(state).OnEntry(oneShot);
}

void FishingGameStateMachine::RunActionDependingOnState(const platform::Action& action, FishingGameStates state) {
  RunActionDependingOnState(action, action, state);
}

// One of the two actions is used per call: alreadyOnState at once, or nextStateEntry a single time
// when the state is next entered.
void FishingGameStateMachine::RunActionDependingOnState(const platform::Action& alreadyOnState,
                                                        const platform::Action& nextStateEntry,
                                                        FishingGameStates state) {
  if (State() == state)
    alreadyOnState();
  else
    RunActionNextStepEntry(nextStateEntry, state);
}

void FishingGameStateMachine::OpenScreen(FishingGameStates returnBackState) {
  // Stored before firing, so that a CloseScreen fired from Screen's own entry actions already
  // finds where to go.
  SetBackFromScreenState(returnBackState);
  Fire(T::ShowScreen);
}

void FishingGameStateMachine::CloseScreen() { Fire(T::CloseScreen); }

void FishingGameStateMachine::RunActionAfterFireCompleted(const platform::Action& callback) {
  // The handler has to dispose a subscription that exists only after Add returns, so both sides
  // share this holder, filled by the assignment.
  auto subscription = std::make_shared<platform::DisposablePtr>();
  *subscription = OnFireCompleted.Add([subscription, callback] {
    // Detached before the callback runs, so a callback that fires another trigger is not called a
    // second time when that one completes.
    if (*subscription) (*subscription)->Dispose();
    callback();
  });
}

}  // namespace game::state_machine

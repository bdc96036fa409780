/*
 * Attaches a group of state actions through a callback left with the fishing machine and detaches
 * it again, a shared token deciding whether a late callback may still act.
 */
#include "game/tutorial/framework/deferred_states_group.h"

namespace game::tutorial {

DeferredStatesGroup::DeferredStatesGroup(std::shared_ptr<state_machine::FishingGameStateMachine> machine,
                                         state_machine::FishingGameStates state, std::vector<StateActions> actions,
                                         std::function<void()> onAttached)
    : _machine(std::move(machine)), _state(state), _actions(std::move(actions)), _onAttached(std::move(onAttached)) {}

void DeferredStatesGroup::Add() {
  if (_actionsAdded || _pending) return;
  // Made before the machine is called, because in the current state the action runs inside that
  // call and AddActions clears the token there.
  _pending = std::make_shared<DeferredStatesGroup*>(this);
  std::weak_ptr<DeferredStatesGroup*> token = _pending;
  _machine->RunActionDependingOnState(platform::Action([token] {
                                        if (auto live = token.lock()) (*live)->AddActions();
                                      }),
                                      _state);
}

void DeferredStatesGroup::AddActions() {
  _pending.reset();
  if (_actionsAdded) return;
  // Set before anything attaches, so an Add made from onAttached returns at once.
  _actionsAdded = true;
  for (const auto& actions : _actions) actions.Attach();
  if (_onAttached) _onAttached();
  StateCompanion().RunEntry();
}

void DeferredStatesGroup::Remove() {
  _pending.reset();
  for (const auto& actions : _actions) actions.Detach();
  _actionsAdded = false;
}

}  // namespace game::tutorial

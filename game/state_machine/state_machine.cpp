/*
 * Runs a state machine over plain 32-bit values, with one representation per state for its
 * handlers, actions and place in the hierarchy. Fire leads to FireOne, which looks for a handler
 * from the current state outwards; a move then runs exit actions, writes the state, tells the
 * listeners and runs entry actions. In queued mode a flag and a queue make triggers fired
 * meanwhile wait their turn. The current state itself is reached only through the accessor and the
 * mutator, so it may live outside the machine. Nothing here locks, so calls must not overlap
 * between threads.
 */
#include "game/state_machine/state_machine.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <utility>

#include "platform/system/exceptions.h"

namespace game::state_machine::detail {

namespace {

// Transitioning and Dynamic differ only in where the destination comes from. Ignored does nothing
// yet counts as handled, so neither a superstate nor the unhandled-trigger action sees the
// trigger.
enum class BehaviourKind { Transitioning, Reentry, Dynamic, Ignored, Internal };

// One struct serves all kinds: Selector is set only for Dynamic and Action only for Internal, and
// for these two and Ignored Destination keeps its meaningless 0.
struct TriggerBehaviour {
  BehaviourKind Kind = BehaviourKind::Transitioning;
  int32_t Trigger = 0;
  std::vector<GuardCondition> Guard;
  // The fixed destination (transitioning), or the configured state (reentry).
  int32_t Destination = 0;
  std::function<int32_t()> Selector;
  std::function<void(const RawTransition&)> Action;

  // An empty list passes, which is how an unconditional handler is expressed.
  bool GuardConditionsMet() const {
    return std::all_of(Guard.begin(), Guard.end(), [](const GuardCondition& g) { return g.Guard(); });
  }
  // Calls the guards a second time after GuardConditionsMet has failed, so a guard should have no
  // side effects and give a stable answer.
  void AddUnmetGuardConditions(std::vector<std::string>& out) const {
    for (const auto& g : Guard)
      if (!g.Guard()) out.push_back(g.Description);
  }
};

struct EntryActionBehavior {
  std::function<void(const RawTransition&)> Action;
  // The callable the caller passed in; none for a trigger-bound entry action.
  platform::Action Registered;
  // False for trigger-bound entries, which have no Registered callable to compare; RemoveOnEntry
  // skips them by this flag.
  bool Plain = true;
};

struct ExitActionBehavior {
  std::function<void(const RawTransition&)> Action;
  platform::Action Registered;
};

// Handler means something only when Found is true. UnmetGuards tells a trigger refused by its
// guards from one that has no handler.
struct HandlerResult {
  bool Found = false;
  TriggerBehaviour Handler;
  std::vector<std::string> UnmetGuards;
};

}  // namespace

class StateRepresentation {
 public:
  explicit StateRepresentation(int32_t state) : UnderlyingState(state) {}

  const int32_t UnderlyingState;
  // A trigger may have several behaviours in one state, provided that the guards of at most one of
  // them pass at a time.
  std::map<int32_t, std::vector<TriggerBehaviour>> TriggerBehaviours;
  std::vector<EntryActionBehavior> EntryActions;
  std::vector<ExitActionBehavior> ExitActions;
  std::vector<platform::Action> ActivateActions;
  std::vector<platform::Action> DeactivateActions;
  StateRepresentation* Superstate = nullptr;
  // Keeps activation to once per stay. It starts false even for the machine's starting state, so
  // leaving that state the first time runs its exit actions but not its deactivate actions.
  bool Active = false;
  std::vector<StateRepresentation*> Substates;
  int32_t InitialTransitionTarget = 0;
  // Needed beside the target because 0 is a valid state value and cannot mean "none".
  bool HasInitialTransition = false;

  void AddTriggerBehaviour(TriggerBehaviour behaviour) {
    TriggerBehaviours[behaviour.Trigger].push_back(std::move(behaviour));
  }

  // This state or one of its substates.
  bool Includes(int32_t state) const {
    return state == UnderlyingState ||
           std::any_of(Substates.begin(), Substates.end(), [state](const auto* s) { return s->Includes(state); });
  }
  // This state or one of its superstates.
  bool IsIncludedIn(int32_t state) const {
    return state == UnderlyingState || (Superstate && Superstate->IsIncludedIn(state));
  }
  // Looks at direct substates only, unlike Includes, because an initial transition descends one
  // level at a time.
  bool HasSubstate(int32_t state) const {
    return std::any_of(Substates.begin(), Substates.end(), [state](const auto* s) { return s->UnderlyingState == state; });
  }

  // The state's own handler wins over a superstate's. If its guards refuse, the superstate is
  // still asked, and a handler found there replaces the whole result, including the unmet guards.
  bool TryFindHandler(int32_t trigger, HandlerResult& result) const {
    if (TryFindLocalHandler(trigger, result)) return true;
    if (Superstate) {
      HandlerResult above;
      if (Superstate->TryFindHandler(trigger, above)) {
        result = std::move(above);
        return true;
      }
      if (result.UnmetGuards.empty()) result.UnmetGuards = std::move(above.UnmetGuards);
    }
    return false;
  }

  // Runs from the inside out. With A and B both in P, a move from A to B exits A and then asks P,
  // which includes B and stays. A move from A to an outside state exits A and then P. A move into
  // a substate exits nothing.
  void Exit(const RawTransition& transition) {
    if (transition.IsReentry()) {
      Deactivate();
      RunExitActions(transition);
    } else if (!Includes(transition.Destination)) {
      Deactivate();
      RunExitActions(transition);
      // Leaves the superstates the destination lies outside of.
      if (Superstate && !(IsIncludedIn(transition.Destination) && Superstate->UnderlyingState == transition.Destination))
        Superstate->Exit(transition);
    }
  }

  // Runs from the outside in. Coming from outside P, entering B runs the entry actions of P and
  // then of B; coming from A, also in P, only those of B. Moving from A up to P runs no entry
  // actions, as P was never left. With `initial` set the superstate is skipped, because it has
  // just been entered.
  void Enter(const RawTransition& transition, bool initial) {
    if (transition.IsReentry()) {
      RunEntryActions(transition);
      Activate();
    } else if (!Includes(transition.Source)) {
      if (Superstate && !initial) Superstate->Enter(transition, false);
      RunEntryActions(transition);
      Activate();
    }
  }

 private:
  bool TryFindLocalHandler(int32_t trigger, HandlerResult& result) const {
    const auto found = TriggerBehaviours.find(trigger);
    if (found == TriggerBehaviours.end()) return false;
    const TriggerBehaviour* met = nullptr;
    std::vector<std::string> unmet;
    // Goes through the whole list even after a match, so that two handlers passing at once raise
    // an error instead of the registration order deciding.
    for (const auto& behaviour : found->second) {
      if (!behaviour.GuardConditionsMet()) {
        behaviour.AddUnmetGuardConditions(unmet);
        continue;
      }
      if (met) throw platform::InvalidOperationException("MultipleTransitionsPermitted");
      met = &behaviour;
    }
    if (!met) {
      result.UnmetGuards = std::move(unmet);
      return false;
    }
    // A copy: the handler's actions may configure this state again.
    result.Found = true;
    result.Handler = *met;
    return true;
  }

  // The lists are copied first: an action that adds or removes actions of
  // this state changes only later runs.
  void RunEntryActions(const RawTransition& transition) {
    const auto actions = EntryActions;
    for (const auto& entry : actions) entry.Action(transition);
  }
  void RunExitActions(const RawTransition& transition) {
    const auto actions = ExitActions;
    for (const auto& exit : actions) exit.Action(transition);
  }
  // Active is set last, so if an action throws, the state still counts as inactive.
  void Activate() {
    if (Active) return;
    const auto actions = ActivateActions;
    for (const auto& action : actions) action();
    Active = true;
  }
  void Deactivate() {
    if (!Active) return;
    const auto actions = DeactivateActions;
    for (const auto& action : actions) action();
    Active = false;
  }
};

struct StateMachineCore::Impl {
  // The pointers keep each representation at a fixed address while states are added;
  // configurations, Superstate and Substates all hold raw references to it.
  std::map<int32_t, std::unique_ptr<StateRepresentation>> states;
  std::function<int32_t()> accessor;
  std::function<void(int32_t)> mutator;
  UnhandledTriggerAction unhandledTriggerAction;
  std::vector<Listener> transitioned;
  FiringMode firingMode = FiringMode::Queued;
  std::deque<int32_t> eventQueue;
  bool firing = false;
  ValueNamer stateName = nullptr;
  ValueNamer triggerName = nullptr;
  Listener transitionHappen;
  std::function<void()> fireCompleted;

  // Creates the state on first use, so asking about an unconfigured state finds one without
  // handlers. Even queries such as CanFire can therefore add to the map.
  StateRepresentation& Get(int32_t state) {
    auto& slot = states[state];
    if (!slot) slot = std::make_unique<StateRepresentation>(state);
    return *slot;
  }
  int32_t State() const { return accessor(); }
  void SetState(int32_t state) { mutator(state); }

  void FireOne(int32_t trigger) {
    const int32_t source = State();
    auto& representation = Get(source);
    HandlerResult result;
    if (!representation.TryFindHandler(trigger, result)) {
      // The default action throws. If a replacement returns instead, the trigger is dropped and
      // the state stays as it is.
      unhandledTriggerAction(representation.UnderlyingState, trigger, result.UnmetGuards);
      return;
    }
    const auto& handler = result.Handler;
    switch (handler.Kind) {
      case BehaviourKind::Ignored:
        return;
      case BehaviourKind::Reentry:
        // The source is the current state, while the destination is the state the handler was
        // configured on; they differ when the handler came from a superstate.
        HandleReentry(representation, {source, handler.Destination, trigger});
        return;
      case BehaviourKind::Transitioning:
        HandleTransitioning(representation, {source, handler.Destination, trigger});
        return;
      case BehaviourKind::Dynamic:
        // The selector runs before any exit action, while the current state is still the source.
        // If it returns the source, the move acts as a reentry.
        HandleTransitioning(representation, {source, handler.Selector(), trigger});
        return;
      case BehaviourKind::Internal:
        // No exit or entry actions, no state write and no listeners: only the action runs.
        handler.Action({source, source, trigger});
        return;
    }
    throw platform::InvalidOperationException("State machine configuration incorrect, no handler for trigger.");
  }

  // Only the outermost call handles triggers; nested calls append and return at once. If the entry
  // action for one trigger fires two more, that transition finishes first, and then both are
  // handled in the order fired.
  void FireQueued(int32_t trigger) {
    if (firing) {
      eventQueue.push_back(trigger);
      return;
    }
    firing = true;
    std::exception_ptr error;
    try {
      FireOne(trigger);
      // What is still queued when a trigger fails stays for the next firing.
      while (!eventQueue.empty()) {
        const int32_t next = eventQueue.front();
        // Removed before it is handled, so a trigger that fails is not tried again by the next
        // firing.
        eventQueue.pop_front();
        FireOne(next);
      }
    } catch (...) {
      // Held back so that the flag is reset and the completion callback runs before the caller
      // sees the error. The next firing handles its own trigger first and then the ones left over.
      error = std::current_exception();
    }
    // Must come before the callback: a trigger fired from there then starts a firing of its own
    // instead of waiting in a queue that nobody drains.
    firing = false;
    if (fireCompleted) fireCompleted();
    if (error) std::rethrow_exception(error);
  }

  // Exit actions still see the source as the current state; listeners and entry actions already
  // see the destination.
  void HandleTransitioning(StateRepresentation& source, const RawTransition& transition) {
    source.Exit(transition);
    SetState(transition.Destination);
    NotifyTransitioned(transition);
    auto& entered = EnterState(Get(transition.Destination), transition, false);
    // Initial transitions may have led deeper than the destination, so the state that was finally
    // entered is the one recorded.
    SetState(entered.UnderlyingState);
  }

  // Takes the transition by value because it may be rewritten. If P permits reentry and the
  // current state is its substate A, A is exited first and then P, and P is entered again. The
  // machine ends in P, or where P's initial transition leads, not necessarily in A.
  void HandleReentry(StateRepresentation& source, RawTransition transition) {
    source.Exit(transition);
    auto& destination = Get(transition.Destination);
    // A reentry handler found in a superstate leaves that superstate too.
    if (transition.Source != transition.Destination) {
      // Turns A to P into P to P. Otherwise P, which includes A, would take it for a move within
      // itself and run neither exit nor entry actions.
      transition = {transition.Destination, transition.Destination, transition.Trigger};
      destination.Exit(transition);
    }
    NotifyTransitioned(transition);
    auto& entered = EnterState(destination, transition, false);
    SetState(entered.UnderlyingState);
  }

  // Calls itself once per initial transition and returns the innermost state entered. The inner
  // call notifies first, so if entering P leads on into A, transitionHappen reports A before P.
  StateRepresentation& EnterState(StateRepresentation& representation, const RawTransition& transition, bool initial) {
    representation.Enter(transition, initial);
    StateRepresentation* entered = &representation;
    if (representation.HasInitialTransition) {
      const int32_t target = representation.InitialTransitionTarget;
      if (!representation.HasSubstate(target))
        throw platform::InvalidOperationException("The target (" + stateName(target) +
                                                  ") for the initial transition is not a substate.");
      // Set before the target's entry actions run, so they see their own state as the current one.
      SetState(target);
      entered = &EnterState(Get(target), {transition.Source, target, transition.Trigger}, true);
    }
    if (transitionHappen) transitionHappen(transition);
    return *entered;
  }

  void NotifyTransitioned(const RawTransition& transition) {
    // Copied so that a listener may register another during the call; the new one hears the next
    // transition.
    const auto listeners = transitioned;
    for (const auto& listener : listeners) listener(transition);
  }

  // Any unmet guard means that a handler exists but was refused, which gets its own message.
  // Otherwise the names are spelled out, as in "NoTransitionsPermitted Claim, Idle, current state:
  // Idle".
  void DefaultUnhandledTriggerAction(int32_t state, int32_t trigger, const std::vector<std::string>& unmetGuards) {
    if (!unmetGuards.empty()) throw platform::InvalidOperationException("NoTransitionsUnmetGuardConditions");
    throw platform::InvalidOperationException("NoTransitionsPermitted " + triggerName(trigger) + ", " + stateName(state) +
                                              ", current state: " + stateName(State()));
  }
};

StateMachineCore::StateMachineCore(std::function<int32_t()> accessor, std::function<void(int32_t)> mutator,
                                   FiringMode mode, ValueNamer stateName, ValueNamer triggerName)
    : impl_(std::make_unique<Impl>()) {
  if (!accessor) throw platform::ArgumentNullException("stateAccessor");
  if (!mutator) throw platform::ArgumentNullException("stateMutator");
  impl_->accessor = std::move(accessor);
  impl_->mutator = std::move(mutator);
  impl_->firingMode = mode;
  impl_->stateName = stateName;
  impl_->triggerName = triggerName;
  // The raw pointer cannot outlive its target, because the lambda is stored inside the Impl it
  // points to.
  impl_->unhandledTriggerAction = [impl = impl_.get()](int32_t state, int32_t trigger,
                                                       const std::vector<std::string>& unmet) {
    impl->DefaultUnhandledTriggerAction(state, trigger, unmet);
  };
}

// The state lives in one holder that the accessor and the mutator share.
StateMachineCore::StateMachineCore(int32_t initialState, FiringMode mode, ValueNamer stateName, ValueNamer triggerName)
    : StateMachineCore(std::make_shared<int32_t>(initialState), mode, stateName, triggerName) {}

// Exists so that both lambdas can copy one shared holder; a delegating constructor has no place
// for a local variable.
StateMachineCore::StateMachineCore(const std::shared_ptr<int32_t>& reference, FiringMode mode, ValueNamer stateName,
                                   ValueNamer triggerName)
    : StateMachineCore([reference] { return *reference; }, [reference](int32_t state) { *reference = state; }, mode,
                       stateName, triggerName) {}

// Defined here, where Impl is complete, as the unique_ptr needs that to delete it.
StateMachineCore::~StateMachineCore() = default;

void StateMachineCore::SetNotifications(Listener transitionHappen, std::function<void()> fireCompleted) {
  impl_->transitionHappen = std::move(transitionHappen);
  impl_->fireCompleted = std::move(fireCompleted);
}

StateRepresentation& StateMachineCore::Representation(int32_t state) { return impl_->Get(state); }

// Immediate mode bypasses FireQueued, so the completion callback is not raised there.
void StateMachineCore::Fire(int32_t trigger) {
  switch (impl_->firingMode) {
    case FiringMode::Immediate:
      impl_->FireOne(trigger);
      return;
    case FiringMode::Queued:
      impl_->FireQueued(trigger);
      return;
  }
  throw platform::InvalidOperationException("The firing mode has not been configured!");
}

int32_t StateMachineCore::State() const { return impl_->State(); }

// Evaluates the guards as a real firing would, and throws in the same way when two handlers pass.
bool StateMachineCore::CanFire(int32_t trigger) {
  HandlerResult result;
  return impl_->Get(impl_->State()).TryFindHandler(trigger, result);
}

// Superstates count: with A current inside P this is true for both, but with P current it is false
// for A.
bool StateMachineCore::IsInState(int32_t state) { return impl_->Get(impl_->State()).IsIncludedIn(state); }

// Lists the current state's triggers before those of its superstates, by value within a state, and
// names a trigger once even if several levels permit it.
std::vector<int32_t> StateMachineCore::PermittedTriggers() {
  std::vector<int32_t> triggers;
  for (const StateRepresentation* r = &impl_->Get(impl_->State()); r; r = r->Superstate)
    for (const auto& [trigger, behaviours] : r->TriggerBehaviours)
      if (std::any_of(behaviours.begin(), behaviours.end(), [](const auto& b) { return b.GuardConditionsMet(); }) &&
          std::find(triggers.begin(), triggers.end(), trigger) == triggers.end())
        triggers.push_back(trigger);
  return triggers;
}

void StateMachineCore::OnTransitioned(Listener listener) {
  if (!listener) throw platform::ArgumentNullException("onTransitionAction");
  impl_->transitioned.push_back(std::move(listener));
}

void StateMachineCore::OnUnhandledTrigger(UnhandledTriggerAction action) {
  if (!action) throw platform::ArgumentNullException("unhandledTriggerAction");
  impl_->unhandledTriggerAction = std::move(action);
}

void StateMachineCore::Permit(StateRepresentation& state, int32_t trigger, int32_t destination,
                              std::vector<GuardCondition> guards) {
  if (destination == state.UnderlyingState)
    throw platform::ArgumentException("SelfTransitionsEitherIgnoredOrReentrant");
  TriggerBehaviour behaviour;
  behaviour.Kind = BehaviourKind::Transitioning;
  behaviour.Trigger = trigger;
  behaviour.Guard = std::move(guards);
  behaviour.Destination = destination;
  state.AddTriggerBehaviour(std::move(behaviour));
}

void StateMachineCore::PermitReentry(StateRepresentation& state, int32_t trigger, std::vector<GuardCondition> guards) {
  TriggerBehaviour behaviour;
  behaviour.Kind = BehaviourKind::Reentry;
  behaviour.Trigger = trigger;
  behaviour.Guard = std::move(guards);
  // Recorded now so that a substate using this handler reenters the configured state rather than
  // itself.
  behaviour.Destination = state.UnderlyingState;
  state.AddTriggerBehaviour(std::move(behaviour));
}

void StateMachineCore::PermitDynamic(StateRepresentation& state, int32_t trigger, std::function<int32_t()> selector,
                                     std::vector<GuardCondition> guards) {
  if (!selector) throw platform::ArgumentNullException("destinationStateSelector");
  TriggerBehaviour behaviour;
  behaviour.Kind = BehaviourKind::Dynamic;
  behaviour.Trigger = trigger;
  behaviour.Guard = std::move(guards);
  behaviour.Selector = std::move(selector);
  state.AddTriggerBehaviour(std::move(behaviour));
}

void StateMachineCore::Ignore(StateRepresentation& state, int32_t trigger, std::vector<GuardCondition> guards) {
  TriggerBehaviour behaviour;
  behaviour.Kind = BehaviourKind::Ignored;
  behaviour.Trigger = trigger;
  behaviour.Guard = std::move(guards);
  state.AddTriggerBehaviour(std::move(behaviour));
}

// Takes no guards, so it matches whenever the trigger arrives; another passing handler for the
// same trigger in this state would raise the multiple-transitions error.
void StateMachineCore::InternalTransition(StateRepresentation& state, int32_t trigger,
                                          std::function<void(const RawTransition&)> action) {
  if (!action) throw platform::ArgumentNullException("internalAction");
  TriggerBehaviour behaviour;
  behaviour.Kind = BehaviourKind::Internal;
  behaviour.Trigger = trigger;
  behaviour.Action = std::move(action);
  state.AddTriggerBehaviour(std::move(behaviour));
}

// The action is kept twice: wrapped for running and as passed in for RemoveOnEntry to compare. Of
// two actions registered with `first`, the later one runs first.
void StateMachineCore::OnEntry(StateRepresentation& state, const platform::Action& action, bool first) {
  if (!action) throw platform::ArgumentNullException("entryAction");
  EntryActionBehavior entry{[action](const RawTransition&) { action(); }, action, true};
  if (first)
    state.EntryActions.insert(state.EntryActions.begin(), std::move(entry));
  else
    state.EntryActions.push_back(std::move(entry));
}

// Filters when run, not when registered, so it keeps its place among the other entry actions.
// Initial transitions pass the trigger on, so it also works for a substate entered that way.
void StateMachineCore::OnEntryFrom(StateRepresentation& state, int32_t trigger, const platform::Action& action) {
  if (!action) throw platform::ArgumentNullException("entryAction");
  state.EntryActions.push_back({[trigger, action](const RawTransition& t) {
                                  if (t.Trigger == trigger) action();
                                },
                                {},
                                false});
}

// Removes duplicates too. During an entry it affects only later ones, since the running list is a
// copy.
void StateMachineCore::RemoveOnEntry(StateRepresentation& state, const platform::Action& action) {
  std::erase_if(state.EntryActions, [&](const EntryActionBehavior& e) { return e.Plain && e.Registered == action; });
}

void StateMachineCore::OnExit(StateRepresentation& state, const platform::Action& action) {
  if (!action) throw platform::ArgumentNullException("exitAction");
  state.ExitActions.push_back({[action](const RawTransition&) { action(); }, action});
}

void StateMachineCore::RemoveOnExit(StateRepresentation& state, const platform::Action& action) {
  std::erase_if(state.ExitActions, [&](const ExitActionBehavior& e) { return e.Registered == action; });
}

// Registering runs nothing; the action waits until the state is next activated by an entry.
void StateMachineCore::OnActivate(StateRepresentation& state, const platform::Action& action) {
  if (!action) throw platform::ArgumentNullException("activateAction");
  state.ActivateActions.push_back(action);
}

void StateMachineCore::OnDeactivate(StateRepresentation& state, const platform::Action& action) {
  if (!action) throw platform::ArgumentNullException("deactivateAction");
  state.DeactivateActions.push_back(action);
}

// Both directions are linked because handler lookup climbs through Superstate while Includes
// descends through Substates. The hierarchy must stay free of cycles, or those walks would not
// end.
void StateMachineCore::SubstateOf(StateRepresentation& state, int32_t superstate) {
  auto& above = impl_->Get(superstate);
  state.Superstate = &above;
  above.Substates.push_back(&state);
}

// The target is checked only on entry, so it may be made a substate after this call.
void StateMachineCore::InitialTransition(StateRepresentation& state, int32_t target) {
  state.HasInitialTransition = true;
  state.InitialTransitionTarget = target;
}

int32_t StateMachineCore::UnderlyingState(const StateRepresentation& state) const { return state.UnderlyingState; }

}  // namespace game::state_machine::detail

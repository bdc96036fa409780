#pragma once
// The game's state-machine engine: a machine over a state and a trigger
// enumeration, configured state by state with permitted transitions and entry
// and exit actions, and driven by firing triggers. Triggers carry no
// parameters. Besides the usual operations an entry or exit action can be
// removed again by the callable that registered it (equal by receiver and
// method, so a fresh delegate for the same object and method finds the
// earlier one), an entry action can be put in front of the others, and two
// notifications of its own are raised: OnTransitionHappen once a state has
// been entered and OnFireCompleted when a queued firing has drained.
//
//   StateMachine<S, T> machine(S::Idle);
//   machine.Configure(S::Idle).Permit(T::Start, S::Running);
//   machine.Configure(S::Running).OnEntry(platform::Action(&strategy, &Strategy::Entry));
//   machine.Fire(T::Start);
//
// In queued mode (the default) a trigger fired from inside an action or a
// listener is handled after the running transition; in immediate mode it is
// handled at once, nested inside it. Everything runs on the caller's thread.
//
// The machinery is untyped and compiled once (state_machine.cpp): states and
// triggers travel as 32-bit values, and the typed forms below only cast.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/system/delegate.h"
#include "platform/system/event.h"

namespace game::state_machine {

enum class FiringMode : int32_t { Immediate = 0, Queued = 1 };

template <class TState, class TTrigger>
struct Transition {
  TState Source{};
  TState Destination{};
  TTrigger Trigger{};
  bool IsReentry() const { return Source == Destination; }
};

namespace detail {

struct RawTransition {
  int32_t Source = 0;
  int32_t Destination = 0;
  int32_t Trigger = 0;
  bool IsReentry() const { return Source == Destination; }
};

// The name of a state or trigger value, for error messages.
using ValueNamer = std::string (*)(int32_t);

template <class E>
std::string NameOf(int32_t value) {
  if constexpr (requires(E e) { { ToString(e) } -> std::convertible_to<std::string>; })
    return ToString(static_cast<E>(value));
  else
    return std::to_string(value);
}

struct GuardCondition {
  std::function<bool()> Guard;
  std::string Description;
};

class StateRepresentation;

// The engine itself, over untyped values.
class StateMachineCore {
 public:
  using Listener = std::function<void(const RawTransition&)>;
  using UnhandledTriggerAction =
      std::function<void(int32_t state, int32_t trigger, const std::vector<std::string>& unmetGuards)>;

  StateMachineCore(std::function<int32_t()> accessor, std::function<void(int32_t)> mutator, FiringMode mode,
                   ValueNamer stateName, ValueNamer triggerName);
  StateMachineCore(int32_t initialState, FiringMode mode, ValueNamer stateName, ValueNamer triggerName);
  ~StateMachineCore();
  StateMachineCore(const StateMachineCore&) = delete;
  StateMachineCore& operator=(const StateMachineCore&) = delete;

  // Raised by the typed machine's events.
  void SetNotifications(Listener transitionHappen, std::function<void()> fireCompleted);

  StateRepresentation& Representation(int32_t state);
  void Fire(int32_t trigger);
  int32_t State() const;
  bool CanFire(int32_t trigger);
  bool IsInState(int32_t state);
  std::vector<int32_t> PermittedTriggers();
  void OnTransitioned(Listener listener);
  void OnUnhandledTrigger(UnhandledTriggerAction action);

  // Configuration of one state's representation.
  void Permit(StateRepresentation& state, int32_t trigger, int32_t destination, std::vector<GuardCondition> guards);
  void PermitReentry(StateRepresentation& state, int32_t trigger, std::vector<GuardCondition> guards);
  void PermitDynamic(StateRepresentation& state, int32_t trigger, std::function<int32_t()> selector,
                     std::vector<GuardCondition> guards);
  void Ignore(StateRepresentation& state, int32_t trigger, std::vector<GuardCondition> guards);
  void InternalTransition(StateRepresentation& state, int32_t trigger, std::function<void(const RawTransition&)> action);
  void OnEntry(StateRepresentation& state, const platform::Action& action, bool first);
  void OnEntryFrom(StateRepresentation& state, int32_t trigger, const platform::Action& action);
  void RemoveOnEntry(StateRepresentation& state, const platform::Action& action);
  void OnExit(StateRepresentation& state, const platform::Action& action);
  void RemoveOnExit(StateRepresentation& state, const platform::Action& action);
  void OnActivate(StateRepresentation& state, const platform::Action& action);
  void OnDeactivate(StateRepresentation& state, const platform::Action& action);
  void SubstateOf(StateRepresentation& state, int32_t superstate);
  void InitialTransition(StateRepresentation& state, int32_t target);
  int32_t UnderlyingState(const StateRepresentation& state) const;

 private:
  struct Impl;
  StateMachineCore(const std::shared_ptr<int32_t>& reference, FiringMode mode, ValueNamer stateName,
                   ValueNamer triggerName);

  std::unique_ptr<Impl> impl_;
};

}  // namespace detail

template <class TState, class TTrigger>
class StateMachine {
  static_assert(std::is_enum_v<TState> && std::is_enum_v<TTrigger>, "states and triggers are enumerations");

 public:
  using TransitionType = Transition<TState, TTrigger>;

  // The configuration of one state; every call returns it, so calls chain.
  class StateConfiguration {
   public:
    TState State() const { return static_cast<TState>(core_->UnderlyingState(*state_)); }

    // ArgumentException "SelfTransitionsEitherIgnoredOrReentrant" when
    // `destination` is the configured state.
    StateConfiguration& Permit(TTrigger trigger, TState destination) { return PermitIf(trigger, destination, {}); }
    StateConfiguration& PermitIf(TTrigger trigger, TState destination, std::function<bool()> guard,
                                 std::string description = {}) {
      core_->Permit(*state_, Raw(trigger), Raw(destination), Guards(std::move(guard), std::move(description)));
      return *this;
    }
    // Exit and entry actions of the state run again.
    StateConfiguration& PermitReentry(TTrigger trigger) { return PermitReentryIf(trigger, {}); }
    StateConfiguration& PermitReentryIf(TTrigger trigger, std::function<bool()> guard, std::string description = {}) {
      core_->PermitReentry(*state_, Raw(trigger), Guards(std::move(guard), std::move(description)));
      return *this;
    }
    // `selector` is asked for the destination each time the trigger is handled.
    StateConfiguration& PermitDynamic(TTrigger trigger, std::function<TState()> selector) {
      return PermitDynamicIf(trigger, std::move(selector), {});
    }
    StateConfiguration& PermitDynamicIf(TTrigger trigger, std::function<TState()> selector,
                                        std::function<bool()> guard, std::string description = {}) {
      core_->PermitDynamic(*state_, Raw(trigger), [selector = std::move(selector)] { return Raw(selector()); },
                           Guards(std::move(guard), std::move(description)));
      return *this;
    }
    StateConfiguration& Ignore(TTrigger trigger) { return IgnoreIf(trigger, {}); }
    StateConfiguration& IgnoreIf(TTrigger trigger, std::function<bool()> guard, std::string description = {}) {
      core_->Ignore(*state_, Raw(trigger), Guards(std::move(guard), std::move(description)));
      return *this;
    }
    // Runs `action` without leaving the state.
    StateConfiguration& InternalTransition(TTrigger trigger, std::function<void(const TransitionType&)> action) {
      core_->InternalTransition(*state_, Raw(trigger), [action = std::move(action)](const detail::RawTransition& t) {
        action(Typed(t));
      });
      return *this;
    }
    // ArgumentNullException naming "entryAction" for a missing action.
    StateConfiguration& OnEntry(const platform::Action& action) {
      core_->OnEntry(*state_, action, false);
      return *this;
    }
    // Runs before every entry action registered so far.
    StateConfiguration& OnEntryFirstOrder(const platform::Action& action) {
      core_->OnEntry(*state_, action, true);
      return *this;
    }
    // Runs only on entries by `trigger`; RemoveOnEntry never removes it.
    StateConfiguration& OnEntryFrom(TTrigger trigger, const platform::Action& action) {
      core_->OnEntryFrom(*state_, Raw(trigger), action);
      return *this;
    }
    // Removes every entry action registered with a callable equal to
    // `action`; nothing when none matches.
    StateConfiguration& RemoveOnEntry(const platform::Action& action) {
      core_->RemoveOnEntry(*state_, action);
      return *this;
    }
    // ArgumentNullException naming "exitAction" for a missing action.
    StateConfiguration& OnExit(const platform::Action& action) {
      core_->OnExit(*state_, action);
      return *this;
    }
    StateConfiguration& RemoveOnExit(const platform::Action& action) {
      core_->RemoveOnExit(*state_, action);
      return *this;
    }
    StateConfiguration& OnActivate(const platform::Action& action) {
      core_->OnActivate(*state_, action);
      return *this;
    }
    StateConfiguration& OnDeactivate(const platform::Action& action) {
      core_->OnDeactivate(*state_, action);
      return *this;
    }
    StateConfiguration& SubstateOf(TState superstate) {
      core_->SubstateOf(*state_, Raw(superstate));
      return *this;
    }
    // Entering this state goes on into `target`, which must be a substate.
    StateConfiguration& InitialTransition(TState target) {
      core_->InitialTransition(*state_, Raw(target));
      return *this;
    }

   private:
    friend class StateMachine;
    StateConfiguration(detail::StateMachineCore& core, detail::StateRepresentation& state)
        : core_(&core), state_(&state) {}
    static std::vector<detail::GuardCondition> Guards(std::function<bool()> guard, std::string description) {
      std::vector<detail::GuardCondition> guards;
      if (guard) guards.push_back({std::move(guard), std::move(description)});
      return guards;
    }

    detail::StateMachineCore* core_;
    detail::StateRepresentation* state_;
  };

  // The current state in a holder of the machine's own.
  explicit StateMachine(TState initialState, FiringMode firingMode = FiringMode::Queued)
      : core_(Raw(initialState), firingMode, &detail::NameOf<TState>, &detail::NameOf<TTrigger>) {
    Connect();
  }
  // The current state read and written through the caller's functions;
  // ArgumentNullException naming "stateAccessor" or "stateMutator".
  StateMachine(std::function<TState()> stateAccessor, std::function<void(TState)> stateMutator,
               FiringMode firingMode = FiringMode::Queued)
      : core_(stateAccessor ? std::function<int32_t()>([a = stateAccessor] { return Raw(a()); })
                            : std::function<int32_t()>(),
              stateMutator ? std::function<void(int32_t)>([m = stateMutator](int32_t s) { m(static_cast<TState>(s)); })
                           : std::function<void(int32_t)>(),
              firingMode, &detail::NameOf<TState>, &detail::NameOf<TTrigger>) {
    Connect();
  }
  virtual ~StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  // Raised at the end of entering a state.
  platform::Event<TransitionType> OnTransitionHappen;
  // Raised when the outermost queued Fire has finished, also when it failed.
  platform::Event<> OnFireCompleted;

  StateConfiguration Configure(TState state) { return StateConfiguration(core_, core_.Representation(Raw(state))); }
  // InvalidOperationException "NoTransitionsPermitted <trigger>, <state>,
  // current state: <state>" when the current state has no handler for it.
  void Fire(TTrigger trigger) { core_.Fire(Raw(trigger)); }
  TState State() const { return static_cast<TState>(core_.State()); }
  // An ignored trigger counts.
  bool CanFire(TTrigger trigger) { return core_.CanFire(Raw(trigger)); }
  bool IsInState(TState state) { return core_.IsInState(Raw(state)); }
  std::vector<TTrigger> PermittedTriggers() {
    std::vector<TTrigger> triggers;
    for (int32_t trigger : core_.PermittedTriggers()) triggers.push_back(static_cast<TTrigger>(trigger));
    return triggers;
  }
  // Called with each transition after the current state was set and before
  // the destination's entry actions run, in registration order;
  // ArgumentNullException naming "onTransitionAction".
  void OnTransitioned(platform::Delegate<void(TransitionType)> listener) {
    if (!listener) core_.OnTransitioned({});
    core_.OnTransitioned([listener = std::move(listener)](const detail::RawTransition& t) { listener(Typed(t)); });
  }
  // Replaces the unhandled-trigger action; ArgumentNullException naming
  // "unhandledTriggerAction".
  void OnUnhandledTrigger(std::function<void(TState, TTrigger, const std::vector<std::string>&)> action) {
    if (!action) core_.OnUnhandledTrigger({});
    core_.OnUnhandledTrigger([action = std::move(action)](int32_t state, int32_t trigger,
                                                          const std::vector<std::string>& unmet) {
      action(static_cast<TState>(state), static_cast<TTrigger>(trigger), unmet);
    });
  }

 private:
  template <class E>
  static int32_t Raw(E value) {
    return static_cast<int32_t>(value);
  }
  static TransitionType Typed(const detail::RawTransition& t) {
    return {static_cast<TState>(t.Source), static_cast<TState>(t.Destination), static_cast<TTrigger>(t.Trigger)};
  }
  void Connect() {
    core_.SetNotifications([this](const detail::RawTransition& t) { OnTransitionHappen(Typed(t)); },
                           [this] { OnFireCompleted(); });
  }

  detail::StateMachineCore core_;
};

}  // namespace game::state_machine

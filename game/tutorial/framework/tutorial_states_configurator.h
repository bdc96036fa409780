#pragma once
// What a tutorial configurator attaches: each companion's Entry and Exit as
// extra entry and exit actions of one state of a state machine, after the
// state's own strategy. Three ways of attaching:
//  - direct: the actions are added when the override is added;
//  - immediate: as direct, and when the machine is in the state already the
//    companion's Entry runs at once (an entry action added now would wait
//    for the next entry);
//  - deferred (fishing machine only): the actions are added on the next
//    entry of the state, or at once when it is current, and the companion's
//    Entry then runs once directly; adding again while they are attached does
//    nothing, and a removal before that entry withdraws the attachment.
// A removal detaches every action by identity, so detaching what was never
// attached does nothing; where asked, it also ends the companion's behaviour
// by calling its Exit: when the machine is in its state, or every time.
#include <functional>
#include <memory>
#include <vector>

#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "platform/system/delegate.h"
#include "platform/system/disposable.h"

namespace game::tutorial {

// The entry and exit actions of one companion on one state of one machine.
class StateActions {
 public:
  template <class TMachine, class TState>
  StateActions(std::shared_ptr<TMachine> machine, TState state, platform::Action entry, platform::Action exit,
               std::shared_ptr<void> owner)
      : entry_(std::move(entry)), exit_(std::move(exit)), owner_(std::move(owner)) {
    attach_ = [machine, state, entry = entry_, exit = exit_] {
      auto configuration = machine->Configure(state);
      if (entry) configuration.OnEntry(entry);
      if (exit) configuration.OnExit(exit);
    };
    detach_ = [machine, state, entry = entry_, exit = exit_] {
      auto configuration = machine->Configure(state);
      if (entry) configuration.RemoveOnEntry(entry);
      if (exit) configuration.RemoveOnExit(exit);
    };
    isCurrent_ = [machine, state] { return machine->State() == state; };
  }

  // The companion's Entry and Exit; `entryOnly` leaves the exit out.
  template <class TMachine, class TState, class TCallbacks>
  static StateActions Of(std::shared_ptr<TMachine> machine, TState state,
                         std::shared_ptr<state_machine::BaseGameState<TCallbacks>> companion, bool entryOnly = false) {
    using Companion = state_machine::BaseGameState<TCallbacks>;
    auto* target = companion.get();
    return StateActions(std::move(machine), state, platform::Action(target, &Companion::Entry),
                        entryOnly ? platform::Action{} : platform::Action(target, &Companion::Exit), std::move(companion));
  }

  void Attach() const { attach_(); }
  void Detach() const { detach_(); }
  bool IsCurrent() const { return isCurrent_(); }
  void RunEntry() const {
    if (entry_) entry_();
  }
  void RunExit() const {
    if (exit_) exit_();
  }

 private:
  platform::Action entry_;
  platform::Action exit_;
  // Keeps the companion alive while its actions can be attached.
  std::shared_ptr<void> owner_;
  std::function<void()> attach_;
  std::function<void()> detach_;
  std::function<bool()> isCurrent_;
};

enum class ExitOnRemoval { No, WhenInState, Always };

// The base of the tutorial configurators: a derived one lists its
// companions once, at construction, and the base adds and removes them.
class TutorialStatesConfigurator : public fishing::IOverrideConfigurator, public platform::IDisposable {
 public:
  TutorialStatesConfigurator() = default;
  TutorialStatesConfigurator(const TutorialStatesConfigurator&) = delete;
  TutorialStatesConfigurator& operator=(const TutorialStatesConfigurator&) = delete;

  void AddOverride() override;
  void RemoveOverride() override;
  // Withdraws what still waits for a state entry; the companions are not
  // this configurator's to release.
  void Dispose() override;

 protected:
  void AddDirect(StateActions actions, ExitOnRemoval exit = ExitOnRemoval::No);
  void AddImmediate(StateActions actions, ExitOnRemoval exit = ExitOnRemoval::No);
  void AddDeferred(std::shared_ptr<state_machine::FishingGameStateMachine> machine, state_machine::FishingGameStates state,
                   StateActions actions, ExitOnRemoval exit = ExitOnRemoval::No);

 private:
  enum class Mode { Direct, Immediate, Deferred };
  struct Attachment {
    Attachment(StateActions actions, Mode mode, ExitOnRemoval exit,
               std::shared_ptr<state_machine::FishingGameStateMachine> machine = nullptr,
               state_machine::FishingGameStates state = {})
        : actions(std::move(actions)), mode(mode), exit(exit), machine(std::move(machine)), state(state) {}
    StateActions actions;
    Mode mode;
    ExitOnRemoval exit;
    std::shared_ptr<state_machine::FishingGameStateMachine> machine;
    state_machine::FishingGameStates state{};
    bool actionsAdded = false;
    // Alive while a deferred attachment waits for its entry.
    std::shared_ptr<Attachment*> pending;
  };

  static void AddActions(Attachment& attachment);

  std::vector<std::unique_ptr<Attachment>> _attachments;
};

}  // namespace game::tutorial

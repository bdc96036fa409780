#pragma once
// Companions that attach together on the next entry of one state of the
// fishing machine (at once when it is current): every action is attached,
// then `onAttached` runs, then the companion of that state gets its Entry,
// which an entry action added now would miss. Attaching again while the
// group is attached does nothing; a removal before the entry withdraws it.
#include <functional>
#include <memory>
#include <vector>

#include "game/state_machine/fishing_game_state_machine.h"
#include "game/tutorial/framework/tutorial_states_configurator.h"

namespace game::tutorial {

class DeferredStatesGroup {
 public:
  DeferredStatesGroup(std::shared_ptr<state_machine::FishingGameStateMachine> machine, state_machine::FishingGameStates state,
                      std::vector<StateActions> actions, std::function<void()> onAttached = {});
  DeferredStatesGroup(const DeferredStatesGroup&) = delete;
  DeferredStatesGroup& operator=(const DeferredStatesGroup&) = delete;

  void Add();
  // Withdraws a pending attachment and detaches every action.
  void Remove();
  bool ActionsAdded() const { return _actionsAdded; }
  // The companion of the group's state: the first of the actions.
  const StateActions& StateCompanion() const { return _actions.front(); }

 private:
  void AddActions();

  std::shared_ptr<state_machine::FishingGameStateMachine> _machine;
  state_machine::FishingGameStates _state;
  std::vector<StateActions> _actions;
  std::function<void()> _onAttached;
  bool _actionsAdded = false;
  // Alive while the attachment waits for the entry; a one-shot that runs
  // after a removal, or after the group is gone, finds it released.
  std::shared_ptr<DeferredStatesGroup*> _pending;
};

}  // namespace game::tutorial

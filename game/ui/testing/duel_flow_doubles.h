#pragma once
// A duel entry for tests of its readers: it starts nothing, and the test
// sets what it reads (a duel running, the machine's state, a pending entry
// request). Derive to record the calls a test looks at.
#include "game/ui/duel_faces.h"

namespace game::ui::testing {

class StillDuelFlowManager : public IDuelFlowManager {
 public:
  void BeginDuel(::Common::Base::Types::Enums::DuelType, DuelStartSource) override {}
  void RequestBeginDuel() override {}
  platform::async::Task<void> BeginDuelWheneverPossible(::Common::Base::Types::Enums::DuelType,
                                                        DuelStartSource) override {
    return platform::async::Task<void>::CompletedTask();
  }
  void FinishDuelState() override {}
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsInDuelStates() const override { return InDuel; }
  const platform::reactive::IReadOnlyReactiveProperty<state_machine::DuelGameStates>& CurrentState() const override {
    return State;
  }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& DuelEntryRequested() const override {
    return EntryRequested;
  }

  platform::reactive::ReactiveProperty<bool> InDuel{false};
  platform::reactive::ReactiveProperty<state_machine::DuelGameStates> State{state_machine::DuelGameStates::Idle};
  platform::reactive::ReactiveProperty<bool> EntryRequested{false};
};

}  // namespace game::ui::testing

#pragma once
// The strategies of the duel states from Duel on until the duels subsystem
// binds its own: each leaves its state on the next frame, along the road of
// a lost duel with no server call (Duel, DuelResult, DuelLost, CleanUp), so
// the lessons that follow the duel machine see each state once. Clean-up
// hands the screen back to the round.
#include <functional>
#include <memory>

#include "game/features/duels/flow/duel_state_callbacks.h"
#include "game/state_machine/base_game_state.h"
#include "platform/di/dependencies.h"
#include "platform/di/di_container.h"
#include "platform/system/delegate.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::features::duels {
class DuelFlowManager;
}

namespace game::startup {

void CallOnNextFrameStandIn(Quellbay::Utils::CoroutineManager& coroutines, platform::Action action);

// Leaves through `Leave` of its callbacks on the next frame.
template <class TCallbacks, auto Leave>
class NextFrameDuelStateStandIn final : public state_machine::BaseGameState<TCallbacks> {
 public:
  using Dependencies = platform::di::Deps<Quellbay::Utils::CoroutineManager>;
  explicit NextFrameDuelStateStandIn(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines)
      : _coroutines(std::move(coroutines)) {}

  void Start(std::shared_ptr<TCallbacks> callbacks) override {
    state_machine::BaseGameState<TCallbacks>::Start(callbacks);
    CallOnNextFrameStandIn(*_coroutines, std::invoke(Leave, *callbacks));
  }

 private:
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutines;
};

class CleanUpStateStandIn final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<Quellbay::Utils::CoroutineManager, features::duels::DuelFlowManager>;
  CleanUpStateStandIn(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutines,
                      std::shared_ptr<features::duels::DuelFlowManager> duelFlowManager)
      : _coroutines(std::move(coroutines)), _duelFlowManager(std::move(duelFlowManager)) {}

  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) override;

 private:
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutines;
  std::shared_ptr<features::duels::DuelFlowManager> _duelFlowManager;
};

// The strategies binder of the duel machine's installer.
void BindDuelStateStandIns(platform::di::DiContainer& container);

}  // namespace game::startup

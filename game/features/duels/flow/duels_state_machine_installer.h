#pragma once
// The duel machine's part of the location scene, each single: the duel
// entry (also handed to the application's cross-scene provider), the
// machine, its configurator (built as soon as the scene has loaded, so the
// machine is wired without anybody asking), the two tutorial companions
// every duel runs, the states' strategies, the custom bot input (eager) and
// the lure selection mechanics. The in-duel interface and the result screen
// are the duel screens' to bind.
#include "game/state_machine/base_game_state.h"
#include "platform/di/di_container.h"

namespace game::features::duels {

class DuelsStateMachineInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// Binds `TStrategy` single, and under its state's id as what the
// configurator starts.
template <class TStrategy, class TCallbacks>
void BindDuelStateStrategy(platform::di::DiContainer& container, const char* stateId) {
  container.Bind<TStrategy>().AsSingle();
  container.Bind<state_machine::BaseGameState<TCallbacks>>().template To<TStrategy>().WithId(stateId).FromResolve();
}

}  // namespace game::features::duels

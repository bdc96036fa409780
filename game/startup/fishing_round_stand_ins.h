#pragma once
// Stand-ins for what the fishing round calls of subsystems not built yet,
// which need its bases: the state strategies that come with the round's
// states and the duel strategies. Each goes when its subsystem binds the
// real one.
#include <memory>

#include "game/fishing/machine/override_strategies.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_strategies.h"
#include "game/ui/screens_neighbours.h"
#include "platform/di/di_container.h"

namespace game::startup {

// Start, Entry and Exit do nothing, so the machine rests in the state.
template <class TCallbacks>
class EmptyStateStrategy final : public state_machine::BaseGameState<TCallbacks> {
 public:
  void Start(std::shared_ptr<TCallbacks> /*callbacks*/) override {}
};

// The recording presenters of the fishing screen's popups not built yet.
class StandInStateStrategiesInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::startup

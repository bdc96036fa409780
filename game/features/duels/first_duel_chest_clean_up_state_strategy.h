#pragma once
// On leaving the duel's clean-up: a won chest still flying to its slot
// opens no popup by itself when it lands.
#include <memory>

#include "game/player_state/duel_state_model.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/di/dependencies.h"

namespace game::features::duels {

class FirstDuelChestCleanUpStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<player_state::DuelStateModel>;
  explicit FirstDuelChestCleanUpStateStrategy(std::shared_ptr<player_state::DuelStateModel> duelStateModel)
      : _duelStateModel(std::move(duelStateModel)) {}

  void Exit() override;

 private:
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
};

}  // namespace game::features::duels

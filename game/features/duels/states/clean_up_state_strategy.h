#pragma once
// The duel's last state: the duel model is reset and the round released;
// a finished duel first sends its reward chest flying to its slot over the
// chest slots view and leaves once it has landed, or after the flight's
// time limit.
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace game::player_state {
class DuelStateModel;
class FishingStateModel;
}  // namespace game::player_state
namespace game::ui {
class ChestSlotsViewEntrySystem;
}

namespace game::features::duels {

class DuelChestMechanics;
class DuelFlowManager;

class CleanUpStateStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  using Dependencies = platform::di::Deps<player_state::FishingStateModel, player_state::DuelStateModel, DuelFlowManager,
                                          DuelChestMechanics, ui::ChestSlotsViewEntrySystem>;
  CleanUpStateStrategy(std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                       std::shared_ptr<player_state::DuelStateModel> duelStateModel, std::shared_ptr<DuelFlowManager> duelFlowManager,
                       std::shared_ptr<DuelChestMechanics> duelChestMechanics,
                       std::shared_ptr<ui::ChestSlotsViewEntrySystem> chestSlotsViewEntrySystem);

  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks) override;

 private:
  platform::async::Task<> ShowChestAndExit(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks);

  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<DuelFlowManager> _duelFlowManager;
  std::shared_ptr<DuelChestMechanics> _duelChestMechanics;
  std::shared_ptr<ui::ChestSlotsViewEntrySystem> _chestSlotsViewEntrySystem;
};

}  // namespace game::features::duels

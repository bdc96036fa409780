#pragma once
// During the tutorial duels a scripted bot mirrors the player's throws. The
// bot and the tracker of the player's throws are not built yet: this
// companion records their starts and stops ("TutorialBotInputStrategy.Start",
// "PlayerDuelActionsTracker.Stop", ...) in the call log it is given.
#include <memory>

#include "game/stand_ins/call_log.h"
#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"

namespace game::features::duels {

class DuelStateTutorialBotDuelsStrategy final : public state_machine::BaseGameState<state_machine::BasicStateCallbacks> {
 public:
  explicit DuelStateTutorialBotDuelsStrategy(stand_ins::CallLogPtr log = std::make_shared<stand_ins::CallLog>())
      : _log(std::move(log)) {}
  void Entry() override;
  void Exit() override;
  bool Running() const { return _running; }
  const stand_ins::CallLogPtr& Log() const { return _log; }

 private:
  stand_ins::CallLogPtr _log;
  bool _running = false;
};

}  // namespace game::features::duels

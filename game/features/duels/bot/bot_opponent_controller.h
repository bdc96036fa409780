#pragma once
// Replays the bot's throws of one duel against the game clock: each throw is
// scored once, when its end has passed, and the bot's status, current throw
// and lure follow the throw in progress. The duel loop ticks it every frame
// while the countdown runs and drops it when the run ends. Main thread.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "platform/di/dependencies.h"
#include "platform/di/factory.h"

namespace game::features::duels {

class BotOpponentController {
 public:
  using Dependencies = platform::di::Deps<platform::di::Arg<std::shared_ptr<BotDuelParticipantModel>>>;
  // One controller per duel run, for the bot model it is given.
  class Factory : public platform::di::PlaceholderFactory<std::shared_ptr<BotDuelParticipantModel>, BotOpponentController> {};

  static constexpr const char* LogPrefix = "[Duel]";

  explicit BotOpponentController(std::shared_ptr<BotDuelParticipantModel> model);

  // One step of the replay.
  void Tick();
  void Surrender();
  std::deque<DuelRodThrowDTO>& Actions() { return _model->Actions; }

  // Whole seconds the duel has been paused; the duel loop writes it before each tick.
  int32_t timeInPause = 0;

 private:
  std::shared_ptr<BotDuelParticipantModel> _model;
  std::optional<DuelRodThrowDTO> _currentAction;
};

}  // namespace game::features::duels

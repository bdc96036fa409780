#pragma once
// The bot of the scripted tutorial duels: it answers each throw of the
// player with one of its own in the bot's replay queue, starting a random
// few seconds after the player's, on the same fish, landed when the player
// lands it and ending a random few seconds later; the replay then shows and
// scores it. Main thread.
#include <cstdint>
#include <memory>

#include "game/features/duels/participants/bot_duel_participant_model.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class TutorialStateModel;
}
namespace Common::Storage::GridStorageItems::Tutorial {
class TutorialDuelGRSI;
}

namespace game::features::duels {

class PlayerDuelActionsTracker;

class TutorialBotInputStrategy {
 public:
  using Dependencies = platform::di::Deps<player_state::TutorialStateModel, services::balancing::GameBalancingProvider,
                                          PlayerDuelActionsTracker, BotDuelParticipantModel>;

  TutorialBotInputStrategy(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                           std::shared_ptr<const services::balancing::GameBalancingProvider> balancing,
                           std::shared_ptr<PlayerDuelActionsTracker> tracker,
                           std::shared_ptr<BotDuelParticipantModel> botModel);
  ~TutorialBotInputStrategy();
  TutorialBotInputStrategy(const TutorialBotInputStrategy&) = delete;
  TutorialBotInputStrategy& operator=(const TutorialBotInputStrategy&) = delete;

  // Reads the row of the next tutorial duel and follows the player's throws.
  void Start();
  void Stop();

 private:
  // The bot's throw that answers the player's: the first queued one of the
  // same id or none yet, else a new one at the back of the queue.
  DuelRodThrowDTO& BotActionFor(const DuelRodThrowDTO& playerAction);
  // Whole seconds in the row's catch-time range, its end excluded.
  int32_t NextDelay() const;
  void OnMinigameFinished(DuelRodThrowDTO& playerAction);
  void OnRodCasted(DuelRodThrowDTO& playerAction);
  void OnRodPulled(DuelRodThrowDTO& playerAction);

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<const services::balancing::GameBalancingProvider> _balancing;
  std::shared_ptr<PlayerDuelActionsTracker> _tracker;
  std::shared_ptr<BotDuelParticipantModel> _botModel;
  std::shared_ptr<::Common::Storage::GridStorageItems::Tutorial::TutorialDuelGRSI> _config;
  platform::DisposablePtr _minigameFinished, _rodCasted, _rodPulled;
};

}  // namespace game::features::duels

#pragma once
// Turns the player's fishing events during a tutorial duel into throw
// records for the bot that mirrors them: a throw begins when the fish is
// received, takes the fish, the lure and the boosters as the cast is known,
// and ends when the fish is landed or escapes. The handlers of an event may
// change the throw they are given (the bot's delay moves its start). Main
// thread.
#include <memory>

#include "game/features/duels/participants/base_duel_participant_model.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::player_state {
class DuelStateModel;
class FishingStateModel;
class IBoostersService;
}  // namespace game::player_state

namespace game::features::duels {

class PlayerDuelActionsTracker {
 public:
  using Dependencies =
      platform::di::Deps<player_state::DuelStateModel, player_state::FishingStateModel, player_state::IBoostersService>;

  PlayerDuelActionsTracker(std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                           std::shared_ptr<player_state::FishingStateModel> fishingStateModel,
                           std::shared_ptr<player_state::IBoostersService> boostersService);
  ~PlayerDuelActionsTracker();
  PlayerDuelActionsTracker(const PlayerDuelActionsTracker&) = delete;
  PlayerDuelActionsTracker& operator=(const PlayerDuelActionsTracker&) = delete;

  void StartTracking();
  void StopTracking();

  const DuelRodThrowDTO& CurrentAction() const { return _currentAction; }

  platform::Event<DuelRodThrowDTO&> MinigameFinished;
  platform::Event<DuelRodThrowDTO&> RodCasted;
  platform::Event<DuelRodThrowDTO&> RodPulled;

 private:
  void OnFishReceived();
  void OnRodPulled(bool isCompleted);

  std::shared_ptr<player_state::DuelStateModel> _duelStateModel;
  std::shared_ptr<player_state::FishingStateModel> _fishingStateModel;
  std::shared_ptr<player_state::IBoostersService> _boostersService;
  DuelRodThrowDTO _currentAction;
  platform::DisposablePtr _fishReceived, _fishPulledUp, _fishEscaped;
};

}  // namespace game::features::duels

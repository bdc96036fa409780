#pragma once
// The matchmaking screen as the matchmaking state drives it: the search,
// the two participants and the found presentation; the player may go back
// until the opponent has been found.
#include <memory>

#include "platform/system/event.h"

namespace game::player_state {
class IDuelParticipantModel;
}

namespace game::features::duels {

class IMatchmakingScreenController {
 public:
  virtual ~IMatchmakingScreenController() = default;
  platform::Event<> BackButtonPressed;
  // The two participants' cards have met in the found presentation.
  platform::Event<> OpponentsComeTogether;

  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void ShowSearchingText() = 0;
  virtual void ShowFoundText() = 0;
  virtual void ShowBackButton() = 0;
  virtual void HideBackButton() = 0;
  virtual void ResetPlayerData() = 0;
  virtual void ResetOpponentData() = 0;
  virtual void SetPlayerData(std::shared_ptr<player_state::IDuelParticipantModel> participant) = 0;
  virtual void SetOpponentData(std::shared_ptr<player_state::IDuelParticipantModel> participant) = 0;
  virtual void TriggerFoundAnimation() = 0;
  virtual void TriggerHideAnimation() = 0;
  // Seconds the hide animation takes.
  virtual float HideDuration() const = 0;
};

}  // namespace game::features::duels

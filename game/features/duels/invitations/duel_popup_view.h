#pragma once
// What the invitations need of the scene's duel popup: the scene controller
// calls AssignData then Show on a show request, Hide then ClearData on a hide
// request. The popup answers only through the data's callbacks.
#include <memory>
#include <set>

#include "game/features/duels/invitations/duel_popup_data.h"
#include "game/state_machine/fishing_game_states.h"

namespace game::features::duels {

class IDuelPopupView {
 public:
  virtual ~IDuelPopupView() = default;
  virtual void AssignData(std::shared_ptr<DuelPopupData> data) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void ClearData() = 0;
  // The fishing states in which an invitation may be shown with this popup.
  virtual std::set<state_machine::FishingGameStates> AllowedStates() const = 0;
};

}  // namespace game::features::duels

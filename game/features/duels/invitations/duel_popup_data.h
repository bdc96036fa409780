#pragma once
// One duel invitation as the popup view shows it: the opponent found for it
// and what the player's answer does. The invitation service builds one per
// offer.
#include <functional>
#include <memory>

namespace game::player_state {
class IDuelParticipantModel;
}

namespace game::features::duels {

struct DuelPopupData {
  std::shared_ptr<player_state::IDuelParticipantModel> OpponentModel;
  // The player accepted.
  std::function<void()> OkCallback;
  // The player declined (false) or the popup closed by itself (true).
  std::function<void(bool byTimeout)> CancelCallback;
  // The popup started hiding, for whatever reason.
  std::function<void()> HideCallback;
};

}  // namespace game::features::duels

#pragma once
// Designer values of the duel state.

namespace game::features::duels {

struct DuelStateSettings {
  // Seconds between the server's finish and leaving the duel state.
  float PostDelay = 0;
};

}  // namespace game::features::duels

/*
 * Finds the lowest star requirement among the areas not yet unlocked, in one pass that works in
 * whatever order the areas come.
 */
#include "game/player_state/game_balancing_provider.h"
#include "game/startup/next_locked_area_stars.h"

#include <optional>

namespace game::startup {

int32_t NextLockedAreaStars(const player_state::UserInventory& inventory,
                            const player_state::IGameBalancingProvider& areas) {
  // Locked areas needing 40, 25 and 60 keep 40, then 25, and pass over 60.
  std::optional<int32_t> next;
  for (const auto& [area, sprite] : areas.GetAllAreas()) {
    if (inventory.IsLocationUnlocked(static_cast<int16_t>(area))) continue;
    const int32_t stars = areas.GetStarsNeededToUnlockArea(area);
    if (!next || stars < *next) next = stars;
  }
  return next.value_or(0);
}

}  // namespace game::startup

#pragma once
// What the star progress screen draws at an opening: every entry of the
// track and the player's stars, current step and what was last viewed.
// Composed by the presenter from the rewards data; the view only draws it.
#include <cstdint>
#include <vector>

#include "game/features/collections/star_progress/star_progress_step_data.h"

namespace game::features::collections::star_progress {

struct StarProgressViewData {
  // The N + 1 entries in track order; entry 0 is the start of the track.
  std::vector<StarProgressStepViewData> Steps;
  int32_t CurrentStarCount = 0;
  int32_t CurrentStarStep = 0;
  int32_t LastViewedStarCount = 0;
  int32_t LastViewedStarStep = 0;
  // A first-catch reward waits in the album.
  bool IsUnlockedFishRewardAvailable = false;
  // The lowest entry whose reward waits; -1 when none.
  int32_t FirstUnclaimedStep = -1;
};

}  // namespace game::features::collections::star_progress

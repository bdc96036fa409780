#pragma once
// Stand-ins for the location scene's part of the rewards, results and area
// screens subsystem, which replaces them with its area unlock progress.
#include <cstdint>
#include <functional>

namespace game::stand_ins {

struct AreaUnlockProgress {
  // The player's total stars over the stars of the next locked area; 0 when
  // none is locked.
  float Progress = 0;
};

// The composition root sets the two counts (the player's stars, and the next
// locked area's stars or none); unset, the progress is 0.
class AreaUnlockProgressService final {
 public:
  std::function<int32_t()> TotalStars;
  std::function<int32_t()> NextLockedAreaStars;
  // The current area's bonus in whole percent; 0 unset.
  std::function<int32_t()> Bonus;
  int32_t GetBonus() const { return Bonus ? Bonus() : 0; }

  AreaUnlockProgress GetAreaUnlockProgress() const {
    if (!TotalStars || !NextLockedAreaStars) return {};
    const int32_t needed = NextLockedAreaStars();
    if (needed <= 0) return {};
    return {static_cast<float>(TotalStars()) / static_cast<float>(needed)};
  }
};

}  // namespace game::stand_ins

#pragma once
// The player's experience is cumulative; the level table's
// ExperienceForNextLevel of level L, T(L), is the total at which L is
// completed. These turn a total into what the level bar draws: the
// experience gained within the current level over that level's span.
#include <cstdint>

namespace game::ui {

class PlayerExperienceConverter final {
 public:
  // T(L).
  int32_t GetTotalXpForNextLevel(int32_t level) const;
  // 0 below level 2, else T(L - 1).
  int32_t GetTotalXpForStartLevel(int32_t level) const;
  // T(L) below level 2, else T(L) - T(L - 1).
  int32_t GetXpForNextLevel(int32_t level) const;
  // X - GetTotalXpForStartLevel(L), within 0..GetXpForNextLevel(L).
  int32_t ClampXpForLevel(int32_t xp, int32_t level) const;
};

}  // namespace game::ui

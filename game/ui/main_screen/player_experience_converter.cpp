/*
 * Turns running experience totals into figures within one level by subtracting neighbouring table
 * rows, looked up again on each call.
 */
#include "game/ui/main_screen/player_experience_converter.h"

#include <algorithm>

#include "shared_model/storage/item_tables_2.h"

namespace game::ui {

namespace {
// A level without a row reads the table's default row, logged by the table.
int32_t TotalAt(int32_t level) {
  using ::Common::Storage::GridStorageItems::UserLevelProgressionGSI;
  const auto& row = UserLevelProgressionGSI::Instance()->Get(static_cast<int16_t>(level));
  return row ? row->ExperienceForNextLevel() : 0;
}
}  // namespace

int32_t PlayerExperienceConverter::GetTotalXpForNextLevel(int32_t level) const { return TotalAt(level); }

int32_t PlayerExperienceConverter::GetTotalXpForStartLevel(int32_t level) const { return level < 2 ? 0 : TotalAt(level - 1); }

int32_t PlayerExperienceConverter::GetXpForNextLevel(int32_t level) const {
  return level < 2 ? TotalAt(level) : TotalAt(level) - TotalAt(level - 1);
}

// With T(1) = 100 and T(2) = 250, level 2 maps a total of 180 to 80, 300 to 150 and 90 to 0. The
// inner max keeps the upper bound from going below 0, where std::clamp would be undefined.
int32_t PlayerExperienceConverter::ClampXpForLevel(int32_t xp, int32_t level) const {
  return std::clamp(xp - GetTotalXpForStartLevel(level), 0, std::max(GetXpForNextLevel(level), 0));
}

}  // namespace game::ui

/*
 * Finds where a star count falls among the unlock thresholds of the location table, and derives
 * the progress and an exploration bonus from it. One pass picks the highest threshold reached and
 * the lowest one still ahead, so the table's order matters only for ties. Stars and location are
 * read from the inventory at each call and nothing is cached.
 */
#include "game/services/area_progression/area_unlock_progress_service.h"

#include <utility>

#include "game/player_state/user_inventory.h"
#include "libs/foundation/numbers_extensions.h"
#include "shared_model/storage/item_tables_2.h"

namespace game::services::area_progression {

namespace {
using ::Common::Storage::GridStorageItems::Location::LocationGSI;
using Quellbay::Utils::NumbersExtensions;
}  // namespace

AreaUnlockProgressService::AreaUnlockProgressService(std::shared_ptr<player_state::UserInventory> userInventory)
    : _userInventory(std::move(userInventory)) {}

AreaUnlockProgressModel AreaUnlockProgressService::GetAreaUnlockProgress() const {
  return GetAreaUnlockProgress(_userInventory->GetStars());
}

AreaUnlockProgressModel AreaUnlockProgressService::GetAreaUnlockProgress(int32_t currentStars) const {
  // An AreaId of 0 means nothing has been picked yet, so the selection relies on table keys being
  // nonzero.
  AreaUnlockInfo current;
  AreaUnlockInfo next;
  // Strict comparisons: of two areas with one threshold the first in the
  // table keeps the place.
  for (const auto& [key, row] : LocationGSI::Instance()->Values()) {
    const int32_t stars = row->Stars();
    // A threshold equal to the star count counts as reached. With thresholds 0, 10 and 25 and 12
    // stars, current is 10, next is 25 and progress is 12 / 25 = 0.48.
    if (stars <= currentStars) {
      if (current.AreaId == 0 || stars > current.UnlockStars) current = {key, stars};
    } else if (next.AreaId == 0 || stars < next.UnlockStars) {
      next = {key, stars};
    }
  }
  AreaUnlockProgressModel model;
  model.CurrentAreaInfol = current;
  // Every threshold is reached: the next area repeats the current one, and the progress fields
  // keep the model's defaults.
  if (next.AreaId == 0) {
    model.IsLastArea = true;
    model.NextAreaInfol = current;
    return model;
  }
  // Measured from zero stars, not from the current area's threshold.
  model.Progress = static_cast<float>(currentStars) / static_cast<float>(next.UnlockStars);
  model.ProgressFrom = currentStars;
  model.ProgressTo = next.UnlockStars;
  model.NextAreaInfol = next;
  return model;
}

int32_t AreaUnlockProgressService::GetBonus() const { return GetBonus(_userInventory->GetCurrentLocation()); }

int32_t AreaUnlockProgressService::GetBonus(int32_t areaId) const {
  const int32_t location = _userInventory->GetCurrentLocation();
  // An area beyond the player's location earns nothing, and the table is not consulted for it.
  if (location < areaId) return 0;
  const float coef = LocationGSI::Instance()->Get(static_cast<int16_t>(areaId))->AreaExploreBonusCoef();
  // An earlier area is explored in full.
  const float progress = areaId < location ? 1.0f : GetAreaUnlockProgress().Progress;
  const float product = progress * coef;
  // Expressed in whole hundredths: progress 0.48 with a coefficient of 0.5 gives 0.24, returned as
  // 24.
  return NumbersExtensions::RoundToInt(product * 100.0f);
}

}  // namespace game::services::area_progression

#pragma once
// The unlock progress and explore bonus held as set, whatever the stars or
// the area asked about: for the fight without a scene and for tests of the
// progress's readers.
#include <cstdint>

#include "game/services/area_progression/area_unlock_progress_service_face.h"

namespace game::services::area_progression::testing {

class FixedAreaUnlockProgressService final : public IAreaUnlockProgressService {
 public:
  FixedAreaUnlockProgressService() = default;
  explicit FixedAreaUnlockProgressService(float progress, int32_t bonus = 0) : Bonus(bonus) { Model.Progress = progress; }

  AreaUnlockProgressModel GetAreaUnlockProgress() const override { return Model; }
  AreaUnlockProgressModel GetAreaUnlockProgress(int32_t) const override { return Model; }
  int32_t GetBonus() const override { return Bonus; }
  int32_t GetBonus(int32_t) const override { return Bonus; }

  AreaUnlockProgressModel Model;
  int32_t Bonus = 0;
};

}  // namespace game::services::area_progression::testing

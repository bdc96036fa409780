#pragma once
// The player's way through the areas: the current area (the unlocked one with
// the highest threshold), the next one (the locked one with the lowest), the
// fraction of the way to it from zero stars, and an area's explore bonus.
// The face lets the fight's rig and tests fix the progress.
#include <cstdint>

#include "libs/foundation/numbers_extensions.h"

namespace game::services::area_progression {

struct AreaUnlockInfo {
  // 0 stands for none.
  int32_t AreaId = 0;
  int32_t UnlockStars = 0;
  bool operator==(const AreaUnlockInfo&) const = default;
};

struct AreaUnlockProgressModel {
  // Stars over the next area's threshold; 0 when no area is still locked.
  float Progress = 0;
  int32_t ProgressFrom = 0;
  int32_t ProgressTo = 0;
  bool IsLastArea = false;
  AreaUnlockInfo CurrentAreaInfol;
  // A copy of the current area's when no area is still locked.
  AreaUnlockInfo NextAreaInfol;

  // Progress in whole percent, halves to even.
  int32_t ProgressPercents() const { return Quellbay::Utils::NumbersExtensions::RoundToInt(Progress * 100.0f); }
  bool operator==(const AreaUnlockProgressModel&) const = default;
};

class IAreaUnlockProgressService {
 public:
  virtual ~IAreaUnlockProgressService() = default;
  // For the player's current stars.
  virtual AreaUnlockProgressModel GetAreaUnlockProgress() const = 0;
  virtual AreaUnlockProgressModel GetAreaUnlockProgress(int32_t currentStars) const = 0;
  // The explore bonus percent of the player's current area.
  virtual int32_t GetBonus() const = 0;
  virtual int32_t GetBonus(int32_t areaId) const = 0;
};

}  // namespace game::services::area_progression

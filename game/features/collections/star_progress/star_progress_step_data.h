#pragma once
// What one entry of the star track shows: its index, the total stars that
// reach it, its first reward and its state when the data was composed. The
// screen composes these; the track's entry views only draw them.
#include <cstdint>

#include "shared_model/structs/item_keys.h"

namespace game::features::collections::star_progress {

enum class StarsProgressStepState : int32_t { FirstStep = 0, Claimed = 1, Available = 2, Locked = 3 };

struct StarProgressStepViewData {
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;

  // The entry's index on the track; entry 0 is the start of the track.
  int32_t StepId = 0;
  // 0 for entry 0.
  int32_t Stars = 0;
  // All zero for entry 0.
  ItemValue Reward{};
  StarsProgressStepState State = StarsProgressStepState::FirstStep;
};

}  // namespace game::features::collections::star_progress

#pragma once
// Stand-ins for the location scene's part of the pulling subsystem that is
// not built yet: the rod's movement during the fight.
#include <cstdint>

#include "platform/di/di_container.h"
#include "platform/engine/routine.h"

namespace game::stand_ins {

// The pulling rod movement; the biting state moves the rod into its pose.
class IRodMoveStrategy {
 public:
  virtual ~IRodMoveStrategy() = default;
  virtual void Reset() {}
  // Moves the rod to its next pose over `duration` seconds.
  virtual platform::engine::Routine InterpolateToNextStrategyValue(float duration, float overrideTension);
};
class PullingRodMovingStrategy final : public IRodMoveStrategy {};

}  // namespace game::stand_ins

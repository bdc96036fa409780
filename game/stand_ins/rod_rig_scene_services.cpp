/*
 * The default rod move changes no pose and only waits out the given duration.
 */
#include "game/stand_ins/rod_rig_scene_services.h"

namespace game::stand_ins {

platform::engine::Routine IRodMoveStrategy::InterpolateToNextStrategyValue(float duration, float /*overrideTension*/) {
  co_yield platform::engine::WaitForSeconds{duration};
}

}  // namespace game::stand_ins

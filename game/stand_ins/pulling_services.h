#pragma once
// Stand-ins for the pulling, tension and rod rig subsystem, which replaces them with
// its per-location line configuration. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

// The pulling state's editor-set timings the failure state reads: the rod's
// spring back and the wait before the failure screen.
struct PullingStateSettings {
  float RodRecoverToDefaultStateDuration = 0.5f;
  float DelayBeforeLoosePopup = 0.5f;
};
}  // namespace game::stand_ins

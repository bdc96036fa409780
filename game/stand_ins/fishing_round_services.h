#pragma once
// Stand-ins for the fishing round state machine subsystem, which replaces them with
// its reel and lure-selection settings. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

// Editor-set state settings of the round.
class LureSelectionStateSettings final {};

}  // namespace game::stand_ins

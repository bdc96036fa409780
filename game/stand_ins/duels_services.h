#pragma once
// Stand-ins for the duels subsystem, which replaces them with its unlock
// states. They only exist to be bound.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/event.h"
#include "shared_model/enums/duel_type.h"
#include "shared_model/enums/login_provider.h"

namespace game::stand_ins {

// The debug switch of the duel buttons' test values, blank until the duels read it.
class DuelsUnlockTestSettings final {};

}  // namespace game::stand_ins

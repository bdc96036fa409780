#pragma once
// Stand-ins for the rewards, results and area screens subsystem, which replaces them with
// its settings assets. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class LevelUpRewardsPopupSettings final {};
}  // namespace game::stand_ins

#pragma once
// Stand-ins for the duel screens subsystem, which replaces them with
// its settings assets. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include <memory>

#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class DuelParticipantViewControllerSettings final {};
}  // namespace game::stand_ins

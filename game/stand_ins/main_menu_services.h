#pragma once
// Stand-ins for the main menu, rod selector and system popups subsystem, which replaces them with
// its popups, rate-us and feedback services. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/popup_scene_components.h"
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"

namespace game::stand_ins {

class ChestInfoSpriteProvider final {};
class ChestInfoSpriteNameProvider final {};

}  // namespace game::stand_ins

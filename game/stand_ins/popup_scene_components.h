#pragma once
// The start-up scene's error popup, of a subsystem not built yet.
#include "platform/engine/game_object.h"

namespace game::stand_ins {

// The error popup of the start-up scene.
class ErrorPopupController final : public platform::engine::Component {};

}  // namespace game::stand_ins

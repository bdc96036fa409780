#pragma once
// The start-up scene's popup pieces of the interface subsystems not built
// yet: the error popup and the root of a popup layer.
#include "platform/engine/game_object.h"

namespace game::stand_ins {

// The error popup of the start-up scene.
class ErrorPopupController final : public platform::engine::Component {};

// The scene root of one popup layer.
class PopupsLayerRoot final : public platform::engine::Component {
 public:
  int Layer = 0;
};

}  // namespace game::stand_ins

#pragma once
// A developer's window onto the scene's objects: the cheats show and hide
// its object; it has no behaviour of its own.
#include "game/ui/view_controllers.h"

namespace game::dev_tools {

class DebugInspectorController final : public ui::BaseViewController {
 public:
  DebugInspectorController() = default;
  DebugInspectorController(const DebugInspectorController& other) = default;
};

}  // namespace game::dev_tools

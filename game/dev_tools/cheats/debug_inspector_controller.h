#pragma once
// The view whose object, placed in a scene, hosts the runtime object
// inspector; the cheats switch it on. It has no behaviour of its own.
#include "game/ui/view_controllers.h"

namespace game::dev_tools {

class DebugInspectorController final : public ui::BaseViewController {
 public:
  DebugInspectorController() = default;
  DebugInspectorController(const DebugInspectorController& other) = default;
};

}  // namespace game::dev_tools

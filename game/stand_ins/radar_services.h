#pragma once
// Stand-ins for the radar mini-game, fishing scene and HUD subsystem, which replaces them with
// its fish paths and radar installer. They only exist to be bound, unless start-up calls them.
#include <cstdint>
#include <vector>

#include "game/stand_ins/recording_bindings.h"
#include "platform/system/event.h"
#include "shared_model/enums/item_type.h"
#include "game/stand_ins/recording_startup_services.h"
#include <memory>
#include <string>

#include "platform/di/di_container.h"
#include "platform/engine/transform.h"
#include "platform/system/event.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class RadarProjectInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
}  // namespace game::stand_ins

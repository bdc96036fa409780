#pragma once
// Stand-ins for the radar mini-game, fishing scene and HUD subsystem, which replaces them with
// its input model, fish paths, scene controller proxy and radar installer. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class FishingGameInputModel final {};
class FishingGameInterfaceController final {};
class FishPathGetter final {};
class SceneMonoControllerProxy final {};
class RadarProjectInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {}
};
class RadarFishSettings final {};
class HealthBarSettings final {};
}  // namespace game::stand_ins

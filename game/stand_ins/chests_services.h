#pragma once
// Stand-ins for the chests subsystem, which replaces them with its reward
// models and free-chest model. They only exist to be bound, unless start-up
// calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class ChestRewardModel final {};
class ChestRewardData final {};
class ChestRewardAnalyticsData final {};
class FreeChestSettings final {};

class FreeChestModelInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override { BindRecording<IFreeChestModel, RecordingFreeChestModel>(Container()); }
};

}  // namespace game::stand_ins

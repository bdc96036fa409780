#pragma once
// Stand-ins for the chests subsystem, which replaces them with
// its network handler, reward models and free-chest model. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class IChestsNetworkHandler {
 public:
  virtual ~IChestsNetworkHandler() = default;
};
class ChestsNetworkHandler final : public IChestsNetworkHandler {
 public:
  using Interfaces = platform::di::Contracts<IChestsNetworkHandler>;
};
class ChestRewardModel final {};
class ChestRewardData final {};
class ChestRewardAnalyticsData final {};
class FreeChestSettings final {};

class FreeChestModelInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override { BindRecording<IFreeChestModel, RecordingFreeChestModel>(Container()); }
};

}  // namespace game::stand_ins

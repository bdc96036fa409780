#pragma once
// Stand-ins for the fish collections and album subsystem, which replaces them with
// its rewards, collections and achievements models. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class ICollectionRewardsNetworkHandler {
 public:
  virtual ~ICollectionRewardsNetworkHandler() = default;
};
class CollectionRewardsNetworkHandler final : public ICollectionRewardsNetworkHandler {
 public:
  using Interfaces = platform::di::Contracts<ICollectionRewardsNetworkHandler>;
};
class CollectionRewardsData final {};
class MockFishCollections final {};

class FishCollectionsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override { BindRecording<FishCollectionsModel, RecordingFishCollectionsModel>(Container()); }
};
class AchievementsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override { BindRecording<AchievementsModel, RecordingAchievementsModel>(Container()); }
};

}  // namespace game::stand_ins

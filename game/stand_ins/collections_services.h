#pragma once
// Stand-ins for the fish collections and album subsystem, which replaces them with
// its rewards, collections and achievements models. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/reactive/reactive_property.h"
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
// The collection reward lessons' flags, false until those lessons set them;
// the tutorial's step 2 waits for the first-reward one.
class FishCollectionsTutorialData final {
 public:
  platform::reactive::ReactiveProperty<bool> FirstRewardTutorialReady{false}, FirstRewardTutorialArmed{false},
      FirstRewardTutorialCompleted{false}, LocationRewardTutorialReady{false}, LocationRewardTutorialArmed{false};
};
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

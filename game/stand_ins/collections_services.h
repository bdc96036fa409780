#pragma once
// Stand-ins for the fish collections and album subsystem, which replaces them with
// its rewards, collections and achievements models. They only exist to be bound, unless start-up calls them.
#include <memory>

#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

// Which collection rewards wait to be claimed; none until the album lands.
class ICollectionRewardsData {
 public:
  virtual ~ICollectionRewardsData() = default;
  virtual bool HasPendingStarStepReward() const = 0;
};
class CollectionRewardsData final : public ICollectionRewardsData {
 public:
  using Interfaces = platform::di::Contracts<ICollectionRewardsData>;
  bool HasPendingStarStepReward() const override { return false; }
};
// The collection reward lessons' flags, false until those lessons set them;
// the tutorial's step 2 waits for the first-reward one.
class FishCollectionsTutorialData final {
 public:
  platform::reactive::ReactiveProperty<bool> FirstRewardTutorialReady{false}, FirstRewardTutorialArmed{false},
      FirstRewardTutorialCompleted{false}, LocationRewardTutorialReady{false}, LocationRewardTutorialArmed{false};
};
// Arms the collection reward lessons; the album's lessons read the armed
// flags.
class FishCollectionsTutorialModel final {
 public:
  using Dependencies = platform::di::Deps<FishCollectionsTutorialData>;
  explicit FishCollectionsTutorialModel(std::shared_ptr<FishCollectionsTutorialData> data) : _data(std::move(data)) {}
  void SetFirstClaimTutorialInProgress() { _data->FirstRewardTutorialArmed.SetValue(true); }
  void SetLocationClaimTutorialInProgress() { _data->LocationRewardTutorialArmed.SetValue(true); }

 private:
  std::shared_ptr<FishCollectionsTutorialData> _data;
};
class MockFishCollections final {};

class FishCollectionsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override { BindRecording<FishCollectionsModel, RecordingFishCollectionsModel>(Container()); }
};

}  // namespace game::stand_ins

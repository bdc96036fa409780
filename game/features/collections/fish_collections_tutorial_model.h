#pragma once
// Decides when the two collection reward tutorials are ready, from the count
// of successful fishings against the configured thresholds and from the
// pending star-step rewards, and records their progress for the lessons.
#include <memory>

#include "game/networking/game_network_fwd.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"
#include "shared_model/structs/item_keys.h"

namespace game::player_state {
class IUserInventoryReader;
class TutorialStateModel;
}  // namespace game::player_state
namespace game::services::balancing {
class ICollectionTutorialBalancingProvider;
}
namespace game::services::collection_rewards {
class CollectionRewardsModel;
class ICollectionRewardsData;
}  // namespace game::services::collection_rewards

namespace game::features::collections {

class FishCollectionsTutorialData;

class FishCollectionsTutorialModel final : public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<player_state::TutorialStateModel, services::balancing::ICollectionTutorialBalancingProvider,
                         FishCollectionsTutorialData, services::collection_rewards::ICollectionRewardsData,
                         services::collection_rewards::CollectionRewardsModel, player_state::IUserInventoryReader,
                         networking::GameNetwork>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  FishCollectionsTutorialModel(std::shared_ptr<player_state::TutorialStateModel> tutorialStateModel,
                               std::shared_ptr<services::balancing::ICollectionTutorialBalancingProvider> collectionTutorialBalancingProvider,
                               std::shared_ptr<FishCollectionsTutorialData> collectionsTutorialData,
                               std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
                               std::shared_ptr<services::collection_rewards::CollectionRewardsModel> collectionRewardsModel,
                               std::shared_ptr<player_state::IUserInventoryReader> userInventoryReader,
                               std::shared_ptr<networking::GameNetwork> customNetwork);
  ~FishCollectionsTutorialModel() override;
  FishCollectionsTutorialModel(const FishCollectionsTutorialModel&) = delete;
  FishCollectionsTutorialModel& operator=(const FishCollectionsTutorialModel&) = delete;

  // The player pressed the collections button during the first-reward tutorial.
  void SetFirstClaimTutorialInProgress();
  // Marks the tutorial passed in the inventory at once; the task is the
  // server call's.
  platform::async::Task<void> SetFirstClaimTutorialPassed();
  void SetLocationClaimTutorialInProgress();
  // Local only: the server keeps no bit for it.
  void SetLocationClaimTutorialPassed();
  void Dispose() override;

 private:
  using ItemValue = ::Common::Base::Types::Structs::ItemValue;

  void OnSuccessfulFishingsChanged(int32_t n);
  void OnStarStepRewardsCountChanged(int32_t p);
  void OnFirstClaimTutorialPassed(const ItemValue& item);
  void CheckFirstTutorialReady(int32_t n, int32_t p);
  void CheckLocationTutorialReady(int32_t n, int32_t p);
  int32_t PendingStepsCount() const;

  std::shared_ptr<player_state::TutorialStateModel> _tutorialStateModel;
  std::shared_ptr<services::balancing::ICollectionTutorialBalancingProvider> _collectionTutorialBalancingProvider;
  std::shared_ptr<FishCollectionsTutorialData> _collectionsTutorialData;
  std::shared_ptr<services::collection_rewards::CollectionRewardsModel> _collectionRewardsModel;
  std::shared_ptr<player_state::IUserInventoryReader> _userInventoryReader;
  std::shared_ptr<networking::GameNetwork> _customNetwork;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsData> _collectionRewardsData;
  // Owned here: the view ends with its subscription.
  std::shared_ptr<platform::reactive::IReadOnlyReactiveProperty<ItemValue>> _tutorialProgress;
  platform::CompositeDisposable _subscriptions;
};

}  // namespace game::features::collections

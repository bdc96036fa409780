#pragma once
// The collections button's progress text: the player's stars over the stars
// of the milestone in view (the lowest waiting step, else the current one).
#include <memory>
#include <string>

#include "platform/di/dependencies.h"

namespace game::services::collection_rewards {
class CollectionRewardsModel;
class ICollectionRewardsData;
}  // namespace game::services::collection_rewards
namespace game::services::localisation {
class LocalisationDataProvider;
}

namespace game::features::collections {

class CurrentStarProgressProvider {
 public:
  using Dependencies = platform::di::Deps<services::collection_rewards::CollectionRewardsModel,
                                          services::collection_rewards::ICollectionRewardsData,
                                          services::localisation::LocalisationDataProvider>;

  CurrentStarProgressProvider(std::shared_ptr<services::collection_rewards::CollectionRewardsModel> model,
                              std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
                              std::shared_ptr<services::localisation::LocalisationDataProvider> localisation);

  std::string GetCurrentProgressString() const;

 private:
  std::shared_ptr<services::collection_rewards::CollectionRewardsModel> _model;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsData> _collectionRewardsData;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
};

}  // namespace game::features::collections

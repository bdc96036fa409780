/*
 * Turns two star counts into the text on the collections button. Each call reads the player's
 * count from the rewards data and the milestone from the model, then lets the localisation service
 * format them. Nothing is cached or watched, so a caller asks again after either number changes.
 */
#include "game/features/collections/collections_button/current_star_progress_provider.h"

#include <utility>

#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/localisation/localisation_data_provider.h"

namespace game::features::collections {

CurrentStarProgressProvider::CurrentStarProgressProvider(
    std::shared_ptr<services::collection_rewards::CollectionRewardsModel> model,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation)
    : _model(std::move(model)), _collectionRewardsData(std::move(collectionRewardsData)), _localisation(std::move(localisation)) {}

// All three services are used unchecked, so none may be null.
std::string CurrentStarProgressProvider::GetCurrentProgressString() const {
  // An empty format is the default "{0}/{1}".
  return _localisation->GetLocalisedStarsAmount(_collectionRewardsData->StarsCount().Value(),
                                                _model->GetStarsToLastClaimedMilestone(), {});
}

}  // namespace game::features::collections

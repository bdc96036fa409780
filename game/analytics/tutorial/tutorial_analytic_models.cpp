/*
 * Builds the tutorial fishing event from the shared tutorial state and three plain integers, so
 * tracking that goes on later cannot change an event already made.
 */
#include "game/analytics/tutorial/tutorial_analytic_models.h"

#include "game/analytics/tutorial/tutorial_cast_button_tracker.h"

namespace game::analytics {

std::shared_ptr<TutorialFishingAnalyticModel> TutorialFishingAnalyticModel::Factory::Create() const {
  return std::make_shared<TutorialFishingAnalyticModel>(_tutorialStateModel, _tracker->TapsCount, _tracker->HoldsCount,
                                                        _tracker->PowerMovesCount);
}

}  // namespace game::analytics

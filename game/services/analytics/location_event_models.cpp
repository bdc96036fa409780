/*
 * Builds the SDK parameters of the two location events, placing each event's own location numbers
 * ahead of the player state kept in the same model.
 */
#include "game/services/analytics/location_event_models.h"

namespace game::services::analytics {

SdkParameters LocationChangedAnalyticModel::GetParameters() const {
  return WithUserInventoryParams({IntParam("new_location", NewLocation), IntParam("old_location", PreviousLocation)},
                                 *this);
}

SdkParameters LocationUnlockedAnalyticModel::GetParameters() const {
  return WithUserInventoryParams({IntParam("new_location", UnlockedLocation)}, *this);
}

}  // namespace game::services::analytics

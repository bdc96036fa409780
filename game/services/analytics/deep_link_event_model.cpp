/*
 * Lists the messenger id as the event's one parameter, flagged sensitive before it is copied out.
 */
#include "game/services/analytics/deep_link_event_model.h"

namespace game::services::analytics {

SdkParameters DeepLinkReceivedModel::GetParameters() const {
  SdkParameter messengerId = IntParam("tg_userid", MessengerId);
  messengerId.Sensitive = true;
  return {messengerId};
}

}  // namespace game::services::analytics

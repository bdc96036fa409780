/*
 * Resets an invitation, ids before stages, so subscribers to a stage find no old ids.
 */
#include "game/analytics/surveys/survey_data.h"

namespace game::analytics::surveys {

void SurveyData::Reset() {
  InviteId.reset();
  ResponseId.reset();
  shown.SetValue(false);
  response.SetValue(std::nullopt);
  hidden.SetValue(false);
}

}  // namespace game::analytics::surveys

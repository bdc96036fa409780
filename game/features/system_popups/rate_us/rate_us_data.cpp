#include "game/features/system_popups/rate_us/rate_us_data.h"

namespace game::features::system_popups {

void RateUsData::RateUsShown() {
  _needToShow.SetValue(false);
  _shown = true;
}

void RateUsData::PassFishing() {
  --_fishingBeforeShowRateUs;
  if (_fishingBeforeShowRateUs <= 0) SetNeedToShowRateUs();
}

void RateUsData::SetFishingBeforeShowRateUs(int32_t fishingBeforeShowRateUs) {
  _fishingBeforeShowRateUs = fishingBeforeShowRateUs;
  _needToShow.SetValue(fishingBeforeShowRateUs < 0);
}

}  // namespace game::features::system_popups

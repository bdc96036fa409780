#pragma once
// The common part of the ads service doubles other modules' tests script:
// interstitials are rewarded shows, the renew time is a property the test
// sets, and initialising does nothing.
#include <memory>

#include "game/services/ads/ads_service.h"
#include "libs/foundation/custom_date.h"

namespace game::services::ads::testing {

class AdsServiceDouble : public IAdsService {
 public:
  Task<> Initialise() override { co_return; }
  Task<AdShowState> ShowInterstitialAsync(const AdPlacement& placement, CancellationToken token) override {
    return ShowRewardedAsync(placement, std::move(token));
  }
  std::shared_ptr<const RenewTimeProperty> GetTimeToAdsRenew(const AdPlacement&) override { return RenewTime; }
  void LaunchTestSuite() override {}

  // Game second 0 until the test sets it.
  std::shared_ptr<platform::reactive::ReactiveProperty<platform::DateTime>> RenewTime =
      std::make_shared<platform::reactive::ReactiveProperty<platform::DateTime>>(Orvendal::Common::CustomDate::DateTimeFromSeconds(0));
};

}  // namespace game::services::ads::testing

#pragma once
// The faces of the rewarded ads: the service every feature shows ads
// through, what it needs of the ad providers' adapters, and the watch limits
// it asks before it contacts a provider.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/services/ads/ad_records.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/date_time.h"
#include "shared_model/protocol/data/inventory_records.h"

namespace game::services::ads {

using platform::async::CancellationToken;
using platform::async::Task;
using RenewTimeProperty = platform::reactive::IReadOnlyReactiveProperty<platform::DateTime>;

class IAdsService {
 public:
  virtual ~IAdsService() = default;
  virtual Task<> Initialise() = 0;
  virtual Task<AdAvailabilityState> CheckAvailableAsync(const AdPlacement& placement,
                                                        CancellationToken token = CancellationToken::None(),
                                                        bool sendAnalytics = false) = 0;
  virtual Task<AdShowState> ShowInterstitialAsync(const AdPlacement& placement,
                                                  CancellationToken token = CancellationToken::None()) = 0;
  virtual Task<AdShowState> ShowRewardedAsync(const AdPlacement& placement,
                                              CancellationToken token = CancellationToken::None()) = 0;
  // When the ad attempts renew; no value until it is known.
  virtual std::shared_ptr<const RenewTimeProperty> GetTimeToAdsRenew(const AdPlacement& placement) = 0;
  // The mediation SDK's integration test suite (developer builds).
  virtual void LaunchTestSuite() = 0;
};

class IAdsImpressionService {
 public:
  virtual ~IAdsImpressionService() = default;
  virtual const platform::reactive::ReactiveCollection<std::shared_ptr<const AdImpression>>& Impressions() const = 0;
};

class IAdsAdapter {
 public:
  virtual ~IAdsAdapter() = default;
  virtual Task<> Initialise() = 0;
  virtual AdSupportState CheckSupported(const AdPlacement& placement) = 0;
  virtual Task<AdAvailabilityState> CheckAvailableAsync(const AdPlacement& placement,
                                                        CancellationToken token = CancellationToken::None()) = 0;
  virtual Task<AdShowResult> ShowAsync(const AdPlacement& placement, CancellationToken token = CancellationToken::None()) = 0;
};

// The purchases of one ad-paid shop item in its current period.
struct ShopItemsLimits {
  int32_t BoughtTimes = 0;
  int32_t MaxTimes = 0;
  // Game-clock seconds at the start of the period.
  int32_t LastUpdate = 0;
  int32_t Period = 0;
  bool operator==(const ShopItemsLimits&) const = default;
};

class IAdsLimitService {
 public:
  static constexpr int32_t Unlimited = 100;
  virtual ~IAdsLimitService() = default;
  // Attempts left today; Unlimited for a placement without a limit.
  virtual int32_t GetAvailableLimit(const AdPlacement& placement) = 0;
  // By shop item index; a period that has run out starts anew.
  virtual const std::map<int32_t, ShopItemsLimits>& GetLimits() = 0;
  // Called after every placement limit update.
  virtual const std::function<void()>& ShopItemsLimitsUpdated() const = 0;
  virtual void SetShopItemsLimitsUpdated(std::function<void()> callback) = 0;
};

// What start-up and the chests tell the limits.
class IAdsLimitUpdates {
 public:
  virtual ~IAdsLimitUpdates() = default;
  // What it reads of the start-up data: the player's ad counters and countable items.
  virtual void Initialise(const std::shared_ptr<::Common::Protocol::Data::UserAdsDTO>& userAds,
                          const std::optional<std::vector<::Common::Protocol::Data::ResourcesItemDTO>>& resourcesItems) = 0;
  virtual void UpdateWatchedShopItems(const std::vector<::Common::Protocol::Data::ShopItemDTO>& items) = 0;
  // Attempts left and the last attempt's game-clock second, as a reply reports them.
  virtual void UpdatePlacementLimit(const AdPlacement& placement, std::optional<int32_t> attemptsLeft,
                                    std::optional<int32_t> lastAttempt) = 0;
};

}  // namespace game::services::ads

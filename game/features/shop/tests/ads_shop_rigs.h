#pragma once
// What the lure shop's and the ad currencies' tests share: an ads service
// whose availability answers and shows the test gives, watch limits the test
// sets, a shop service whose purchase events the test raises, and the tab
// contents built from templates the way the shop's screen makes them.
#include <gtest/gtest.h>

#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/fishing/shop_faces.h"
#include "game/services/ads/testing/ads_service_double.h"
#include "platform/async/task.h"

namespace game::features::shop::testing {

namespace ads = services::ads;
using platform::async::CancellationToken;
using platform::async::Task;
using platform::async::TaskCompletionSource;

// Availability is answered at once with `available`, or, while `holdChecks`,
// when the test completes the oldest pending check; a show waits for the test.
class ScriptedAds final : public ads::testing::AdsServiceDouble {
 public:
  Task<ads::AdAvailabilityState> CheckAvailableAsync(const ads::AdPlacement& placement, CancellationToken,
                                                     bool sendAnalytics) override {
    checks.push_back(placement.Id);
    analytics.push_back(sendAnalytics);
    if (checkError) return Task<ads::AdAvailabilityState>::FromException(checkError);
    if (!holdChecks) return Task<ads::AdAvailabilityState>::FromResult(available);
    pending.emplace_back();
    return pending.back().Task();
  }
  Task<ads::AdShowState> ShowRewardedAsync(const ads::AdPlacement& placement, CancellationToken) override {
    shows.push_back(placement.Id);
    show = TaskCompletionSource<ads::AdShowState>();
    return show.Task();
  }
  // Answers the oldest held check.
  void Answer(ads::AdAvailabilityState state) {
    ASSERT_FALSE(pending.empty());
    auto oldest = pending.front();
    pending.pop_front();
    oldest.SetResult(state);
  }
  void Fail(std::exception_ptr error) {
    ASSERT_FALSE(pending.empty());
    auto oldest = pending.front();
    pending.pop_front();
    oldest.SetException(std::move(error));
  }

  ads::AdAvailabilityState available = ads::AdAvailabilityState::Available;
  bool holdChecks = false;
  std::exception_ptr checkError;
  std::vector<std::string> checks;
  std::vector<bool> analytics;
  std::deque<TaskCompletionSource<ads::AdAvailabilityState>> pending;
  std::vector<std::string> shows;
  TaskCompletionSource<ads::AdShowState> show;
};

class ScriptedLimits final : public ads::IAdsLimitService {
 public:
  int32_t GetAvailableLimit(const ads::AdPlacement& placement) override {
    const auto found = left.find(placement.Id);
    return found == left.end() ? Unlimited : found->second;
  }
  const std::map<int32_t, ads::ShopItemsLimits>& GetLimits() override { return shopItems; }
  const std::function<void()>& ShopItemsLimitsUpdated() const override { return updated; }
  void SetShopItemsLimitsUpdated(std::function<void()> callback) override { updated = std::move(callback); }

  std::map<std::string, int32_t> left;
  std::map<int32_t, ads::ShopItemsLimits> shopItems;
  std::function<void()> updated;
};

class EventsShopService final : public fishing::IShopService {
 public:
  Task<> BuyItem(std::shared_ptr<player_state::ShopItemModel>) override { return Task<>::CompletedTask(); }
  Task<> ClaimFreeItem(std::shared_ptr<player_state::ShopItemModel>) override { return Task<>::CompletedTask(); }
};

}  // namespace game::features::shop::testing

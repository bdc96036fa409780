/*
 * Two doubles that log ad calls and answer from values held in memory. The ads service gives the
 * same two configured answers for every placement. The limit service keeps a count of attempts per
 * placement id, fed by Initialise and UpdatePlacementLimit and read by GetAvailableLimit. Both
 * inherit Recording privately, so tests reach the log through the log object and not through these
 * classes.
 */
#pragma once
// The rewarded ads as start-up and end-to-end tests see them: every call
// written to the shared call log ("AdsService.ShowRewardedAsync DoubleChest",
// "AdvertisementLimitService.Initialise ads"), placements by their id.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/ads/testing/ads_service_double.h"
#include "game/startup/testing/recording.h"

namespace game::startup::testing {

// The availability and the show result are set independently, so a test can have an ad that is
// available and still fails to show.
class RecordedAdsService final : public services::ads::testing::AdsServiceDouble, Recording {
 public:
  // Unless told otherwise no ads play: every placement is unavailable and every show fails.
  explicit RecordedAdsService(stand_ins::CallLogPtr log,
                               services::ads::AdAvailabilityState availability = services::ads::AdAvailabilityState::Unavailable,
                               services::ads::AdShowState shown = services::ads::AdShowState::Failed)
      : Recording(std::move(log), "AdsService"), availability_(availability), shown_(shown) {}
  platform::async::Task<> Initialise() override { return Run("Initialise"); }
  platform::async::Task<services::ads::AdAvailabilityState> CheckAvailableAsync(const services::ads::AdPlacement& placement,
                                                                               platform::async::CancellationToken,
                                                                               bool) override {
    // The call is logged before the answer is given, and the cancellation token and the flag are
    // not part of the entry.
    Do("CheckAvailableAsync " + placement.Id);
    co_return availability_;
  }
  platform::async::Task<services::ads::AdShowState> ShowRewardedAsync(const services::ads::AdPlacement& placement,
                                                                     platform::async::CancellationToken) override {
    Do("ShowRewardedAsync " + placement.Id);
    co_return shown_;
  }
  void LaunchTestSuite() override { Do("LaunchTestSuite"); }

 private:
  services::ads::AdAvailabilityState availability_;
  services::ads::AdShowState shown_;
};

// Keeps what start-up and the replies said of each placement's attempts, so
// the opening screen's doubling reads the day's allowance.
class RecordedAdvertisementLimitService final : public services::ads::IAdsLimitUpdates,
                                                 public services::ads::IAdsLimitService,
                                                 Recording {
 public:
  // The counts start empty, so before any update every placement reads as Unlimited.
  explicit RecordedAdvertisementLimitService(stand_ins::CallLogPtr log) : Recording(std::move(log), "AdvertisementLimitService") {}
  void Initialise(const std::shared_ptr<::Common::Protocol::Data::UserAdsDTO>& userAds,
                  const std::optional<std::vector<::Common::Protocol::Data::ResourcesItemDTO>>&) override {
    // The word "ads" says only that the data object was present. The count is stored only if
    // DoubleRewardsLeft is set too; otherwise an earlier count stays as it was. The listener is
    // not called from here.
    Do(userAds ? "Initialise ads" : "Initialise");
    if (userAds && userAds->DoubleRewardsLeft) _left[services::ads::AdvertisementPlacements::DoubleChest.Id] = *userAds->DoubleRewardsLeft;
  }
  void UpdateWatchedShopItems(const std::vector<::Common::Protocol::Data::ShopItemDTO>& items) override {
    // Only the number of items is logged. The items are not stored, so GetLimits goes on returning
    // an empty map.
    Do("UpdateWatchedShopItems " + std::to_string(items.size()));
  }
  void UpdatePlacementLimit(const services::ads::AdPlacement& placement, std::optional<int32_t> attemptsLeft,
                            std::optional<int32_t> lastAttempt) override {
    // An absent number is written as "-", which keeps it distinct from 0. For a placement with id
    // X, two attempts left and no last attempt, the entry is "UpdatePlacementLimit X 2 -".
    const auto text = [](std::optional<int32_t> value) { return value ? std::to_string(*value) : std::string("-"); };
    Do("UpdatePlacementLimit " + placement.Id + " " + text(attemptsLeft) + " " + text(lastAttempt));
    // Absent attempts leave the stored count alone rather than clearing it. The count is written
    // before the listener is called, so a listener that reads GetAvailableLimit sees the new
    // number. The listener is called even when no count changed.
    if (attemptsLeft) _left[placement.Id] = *attemptsLeft;
    if (_updated) _updated();
  }

  int32_t GetAvailableLimit(const services::ads::AdPlacement& placement) override {
    const auto found = _left.find(placement.Id);
    // A stored 0 is returned as 0, meaning no attempts are left; Unlimited is given only for a
    // placement that has no entry.
    return found == _left.end() ? Unlimited : found->second;
  }
  const std::map<int32_t, services::ads::ShopItemsLimits>& GetLimits() override { return _shopItems; }
  const std::function<void()>& ShopItemsLimitsUpdated() const override { return _updated; }
  // There is room for one listener: a new one replaces the old, and an empty function turns the
  // notice off.
  void SetShopItemsLimitsUpdated(std::function<void()> callback) override { _updated = std::move(callback); }

 private:
  std::map<std::string, int32_t> _left;
  std::map<int32_t, services::ads::ShopItemsLimits> _shopItems;
  std::function<void()> _updated;
};

}  // namespace game::startup::testing

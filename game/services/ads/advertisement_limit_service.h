#pragma once
// The client's copy of the server's ad limits: per limited placement the
// attempts left today and the last attempt, per ad-paid shop item the
// purchases of its current period. Filled from the balance tables once the
// store has synced, from the start-up data, and from every response's delta.
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "game/networking/api_protocol.h"
#include "game/services/ads/ads_service.h"
#include "game/services/balancing/balancing_families.h"
#include "platform/system/date_time.h"
#include "platform/system/disposable.h"

namespace game::startup {
class AppEventsData;
}

namespace game::services::ads {

struct AdLimitInformation {
  int32_t Limit = 0;
  std::optional<platform::DateTime> AtDateTime;
  bool operator==(const AdLimitInformation&) const = default;
};

class AdvertisementLimitService final : public IAdsLimitService, public IAdsLimitUpdates, public platform::IDisposable {
 public:
  using UserAdsDTO = ::Common::Protocol::Data::UserAdsDTO;
  using ResourcesItemDTO = ::Common::Protocol::Data::ResourcesItemDTO;
  using ShopItemDTO = ::Common::Protocol::Data::ShopItemDTO;

  AdvertisementLimitService(std::shared_ptr<networking::ApiOperationHandlerBinding> apiOperationHandlerBinding,
                            std::shared_ptr<balancing::IAdsLimitBalancingProvider> adsLimitBalancingProvider,
                            std::shared_ptr<startup::AppEventsData> appEventsData);
  ~AdvertisementLimitService() override;

  int32_t GetAvailableLimit(const AdPlacement& placement) override;
  const std::map<int32_t, ShopItemsLimits>& GetLimits() override;
  const std::function<void()>& ShopItemsLimitsUpdated() const override { return _shopItemsLimitsUpdated; }
  void SetShopItemsLimitsUpdated(std::function<void()> callback) override { _shopItemsLimitsUpdated = std::move(callback); }

  // InvalidOperationException "Already initialised" the second time.
  void Initialise(const std::shared_ptr<UserAdsDTO>& userAds,
                  const std::optional<std::vector<ResourcesItemDTO>>& resourcesItems) override;
  void UpdateWatchedShopItems(const std::vector<ShopItemDTO>& items) override;
  void UpdatePlacementLimit(const AdPlacement& placement, std::optional<int32_t> attemptsLeft,
                            std::optional<int32_t> lastAttempt) override;
  // A copy of the item's limits, its period started anew when it has run out.
  ShopItemsLimits GetAvailableShopItemLimit(int32_t itemIndex) const;
  void Dispose() override;

 private:
  void OnStorageSynced();
  void SetDefaultPlacementLimit(const AdPlacement& placement);
  void FixLuresRefreshed(UserAdsDTO& userAds, const std::optional<std::vector<ResourcesItemDTO>>& resources) const;
  void UpdateFromDto(const UserAdsDTO& userAds);
  void OnPostProcess(const networking::ChangePropertiesDTO& delta);

  std::shared_ptr<networking::ApiOperationHandlerBinding> _apiOperationHandlerBinding;
  std::shared_ptr<balancing::IAdsLimitBalancingProvider> _adsLimitBalancingProvider;
  std::shared_ptr<startup::AppEventsData> _appEventsData;
  std::map<AdPlacement, AdLimitInformation> _currentAdLimits;
  std::map<AdPlacement, int32_t> _placementLimits;
  bool _initialised = false;
  bool _subscribed = false;
  std::map<int32_t, ShopItemsLimits> _shopItemPruchaseLimits;
  std::function<void()> _shopItemsLimitsUpdated;
  Orvendal::Protocol::Client::OperationProcessHandler<networking::ChangePropertiesDTO> _postProcess;
  // The storage-synced latch holds its handler for good; this lets it know the service is gone.
  std::shared_ptr<AdvertisementLimitService*> _alive;
};

}  // namespace game::services::ads

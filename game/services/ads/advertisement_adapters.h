#pragma once
// The provider side of the rewarded ads: the designer-set configuration of
// each server environment, the factory that makes one adapter per configured
// provider, the adapter over the ad-mediation SDK and the test adapters.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/services/ads/ads_service.h"
#include "platform/sdk/ad_mediation.h"
#include "platform/system/disposable.h"

namespace game::services::ads {

enum class AdvertisementProviderType : int32_t { Test = 0, Mediation = 1 };
// The member's name, or the number of a value that has none.
std::string ToString(AdvertisementProviderType type);

struct AdsPlacementConfiguration {
  std::string PlacementId;
};
struct AdsProviderConfiguration {
  AdvertisementProviderType AdvertisementProvider = AdvertisementProviderType::Test;
  std::string ApplicationKey;
  bool DebugMode = false;
  std::vector<AdsPlacementConfiguration> AdvertisementPlacements;
};
// One per server environment.
struct AdvertisementConfiguration {
  static constexpr const char* ResourcesFolder = "ActiveConfig";
  std::string ApplicationId;
  std::string Environment;
  std::vector<AdsProviderConfiguration> Providers;
};

class AdvertisementAdapterFactory final {
 public:
  explicit AdvertisementAdapterFactory(const std::vector<AdPlacement>& placements,
                                       std::shared_ptr<platform::sdk::AdMediationSdk> sdk = platform::sdk::AdMediation::Current());
  // ArgumentOutOfRangeException for a provider type it does not know.
  std::shared_ptr<IAdsAdapter> CreateAdapter(const AdsProviderConfiguration& cfg) const;
  // The placements the configuration names, in order; unknown ids are logged and dropped.
  std::vector<AdPlacement> FetchPlacements(const AdsProviderConfiguration& cfg) const;

 private:
  std::map<std::string, AdPlacement> _registeredPlacements;
  std::shared_ptr<platform::sdk::AdMediationSdk> _sdk;
};

// Drives the ad-mediation SDK's rewarded video: one ad unit whatever the placement.
class MediationAdsAdapter final : public IAdsAdapter, public platform::IDisposable {
 public:
  MediationAdsAdapter(std::string appKey, bool isDebug, const std::vector<AdPlacement>& placements,
                      std::shared_ptr<platform::sdk::AdMediationSdk> sdk);
  ~MediationAdsAdapter() override;

  Task<> Initialise() override;
  AdSupportState CheckSupported(const AdPlacement& placement) override;
  Task<AdAvailabilityState> CheckAvailableAsync(const AdPlacement& placement, CancellationToken token = CancellationToken::None()) override;
  Task<AdShowResult> ShowAsync(const AdPlacement& placement, CancellationToken token = CancellationToken::None()) override;
  void Dispose() override;

 private:
  void OnAppFocusChanged(bool isFocused);

  std::string _appKey;
  bool _isDebug;
  std::set<AdPlacement> _placements;
  std::shared_ptr<platform::sdk::AdMediationSdk> _sdk;
  std::shared_ptr<bool> _initialised = std::make_shared<bool>(false);
  platform::DisposablePtr _focusSubscription;
};

// Development providers with fixed delays and answers.
class TestAdvertisementAdapter final : public IAdsAdapter {
 public:
  explicit TestAdvertisementAdapter(const std::vector<AdPlacement>& placements);
  Task<> Initialise() override;
  // "Test Ads Adapter is not initialised" before Initialise has waited its 5 seconds.
  AdSupportState CheckSupported(const AdPlacement& placement) override;
  Task<AdAvailabilityState> CheckAvailableAsync(const AdPlacement& placement, CancellationToken token = CancellationToken::None()) override;
  Task<AdShowResult> ShowAsync(const AdPlacement& placement, CancellationToken token = CancellationToken::None()) override;

 private:
  void ThrowIfNotInitialised() const;
  std::set<AdPlacement> _supportedPlacements;
  std::shared_ptr<bool> _isInitialised = std::make_shared<bool>(false);
};

class TestAdvertisementAdapterAlternative final : public IAdsAdapter {
 public:
  explicit TestAdvertisementAdapterAlternative(const std::vector<AdPlacement>& placements);
  Task<> Initialise() override;
  AdSupportState CheckSupported(const AdPlacement& placement) override;
  Task<AdAvailabilityState> CheckAvailableAsync(const AdPlacement& placement, CancellationToken token = CancellationToken::None()) override;
  Task<AdShowResult> ShowAsync(const AdPlacement& placement, CancellationToken token = CancellationToken::None()) override;

 private:
  std::set<AdPlacement> _supportedPlacements;
};

}  // namespace game::services::ads

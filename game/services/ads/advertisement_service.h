#pragma once
// The one way features show a rewarded ad: the watch limits first, then the
// first adapter that supports the placement. A placement shows one ad at a
// time; a second request joins the running show. What follows a show or an
// availability answer runs on the thread pool; watch counts and impressions
// change on the main thread only.
#include <map>
#include <memory>
#include <vector>

#include "game/services/ads/ads_service.h"
#include "platform/async/cancellation.h"
#include "platform/engine/main_thread_queue.h"
#include "platform/reactive/subject.h"
#include "platform/system/disposable.h"

namespace game::services::ads {

class AdvertisementService final : public IAdsService,
                                   public IAdsImpressionService,
                                   public platform::IDisposable,
                                   public std::enable_shared_from_this<AdvertisementService> {
 public:
  using WatchCount = platform::reactive::IReadOnlyReactiveProperty<int32_t>;
  // Seconds after construction at which the renew time becomes known.
  static constexpr int64_t RenewTimeDelayMilliseconds = 20'000;

  AdvertisementService(std::shared_ptr<IAdsLimitService> adsLimitService, std::vector<std::shared_ptr<IAdsAdapter>> adapters,
                       std::shared_ptr<platform::engine::IMainThreadRunner> mainThread);
  ~AdvertisementService() override;

  Task<> Initialise() override;
  Task<AdAvailabilityState> CheckAvailableAsync(const AdPlacement& placement, CancellationToken token = CancellationToken::None(),
                                                bool sendAnalytics = false) override;
  Task<AdShowState> ShowInterstitialAsync(const AdPlacement& placement, CancellationToken token = CancellationToken::None()) override;
  Task<AdShowState> ShowRewardedAsync(const AdPlacement& placement, CancellationToken token = CancellationToken::None()) override;
  std::shared_ptr<const RenewTimeProperty> GetTimeToAdsRenew(const AdPlacement& placement) override;
  void LaunchTestSuite() override;

  const platform::reactive::ReactiveCollection<std::shared_ptr<const AdImpression>>& Impressions() const override {
    return _impressions;
  }
  std::shared_ptr<const WatchCount> GetWatchedCount(const AdPlacement& placement);
  void Dispose() override;

 private:
  std::shared_ptr<IAdsAdapter> GetSupportedAdapter(const AdPlacement& placement) const;
  std::shared_ptr<platform::reactive::ReactiveProperty<int32_t>> WatchedCount(const AdPlacement& placement);
  void StartAdShowProcessingStack(const std::shared_ptr<IAdsAdapter>& adapter, const AdPlacement& placement,
                                  const platform::async::TaskCompletionSource<AdShowState>& source, CancellationToken token);
  void ReportWatchedAd(const AdPlacement& placement, const Task<AdShowResult>& show);
  void GeneratePlacementImpression(const AdPlacement& placement, const Task<AdShowResult>& show);
  void GenerateClickImpression(const AdPlacement& placement, AdAvailabilityState answer);

  std::shared_ptr<IAdsLimitService> _adsLimitService;
  std::vector<std::shared_ptr<IAdsAdapter>> _advertisementAdapters;
  std::shared_ptr<platform::engine::IMainThreadRunner> _mainThread;
  platform::reactive::ReactiveCollection<std::shared_ptr<const AdImpression>> _impressions;
  std::map<AdPlacement, std::shared_ptr<platform::reactive::ReactiveProperty<int32_t>>> _adsWatchedCount;
  // Main thread only: the follow-up that forgets a show posts its removal here.
  std::map<AdPlacement, platform::async::TaskCompletionSource<AdShowState>> _runningPlacements;
  std::shared_ptr<platform::reactive::Subject<platform::DateTime>> _renewTimeSource;
  std::shared_ptr<platform::reactive::ReadOnlyReactiveProperty<platform::DateTime>> _regenerateLuresTimeLeft;
  platform::async::CancellationTokenSource _renewTimer;
};

}  // namespace game::services::ads

#pragma once
// Keeps the ad-paid currencies' data current: once the game is entered it
// asks whether the currencies' ad placement has an ad and reads the per-item
// watch limits, then every five seconds while forced by the open tab, after
// an error, while the placement has no ad or once the earliest item period
// has ended; otherwise only after an Ad-priced purchase or a limits change.
// A gate keeps two updates from interleaving across their awaits.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/async_semaphore.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::fishing {
class IShopService;
}
namespace game::player_state {
class ShopItemModel;
}
namespace game::services::ads {
class IAdsLimitService;
class IAdsService;
}  // namespace game::services::ads
namespace game::startup {
class AppEventsData;
}

namespace game::features::shop {

class BuyAdsCurrenciesData;

class BuyAdsCurrenciesSystem final : public platform::IDisposable {
 public:
  static constexpr int32_t UpdateIntervalMs = 5000;
  static constexpr int32_t SemaphoreAwaitTimeMinutes = 2;
  static constexpr const char* NoItemsLine = "_data.EnabledPerItem.Value contains no items";
  static constexpr const char* EmptyLimitsLine = "_adsLimitService.GetLimits() count is 0";
  static constexpr const char* NoGateLine = "[BuyAdsCurrenciesSystem] The update goes on without the gate after waiting for it";

  using Dependencies =
      platform::di::Deps<services::ads::IAdsLimitService, services::ads::IAdsService, fishing::IShopService,
                         BuyAdsCurrenciesData, platform::async::CancellationTokenSource, startup::AppEventsData>;

  BuyAdsCurrenciesSystem(std::shared_ptr<services::ads::IAdsLimitService> adsLimitService,
                         std::shared_ptr<services::ads::IAdsService> adsService,
                         std::shared_ptr<fishing::IShopService> shopService, std::shared_ptr<BuyAdsCurrenciesData> data,
                         std::shared_ptr<platform::async::CancellationTokenSource> globalSource,
                         std::shared_ptr<startup::AppEventsData> appEvents);
  ~BuyAdsCurrenciesSystem() override;

  // Starts one update while the tracking runs.
  void ManualUpdate();
  void StartTrack();
  void StopTrack();
  void Dispose() override;

  // Set while the Currencies tab is shown: the tracking then updates every interval.
  bool ForceFrequentUpdate = false;

 private:
  void ShopEventUpdate(const std::shared_ptr<player_state::ShopItemModel>& item);
  platform::async::Task<> TrackLoop(std::shared_ptr<platform::async::CancellationTokenSource> tracking);
  platform::async::Task<> UpdateOnce();
  // True when the gate was taken; false when the wait timed out.
  platform::async::Task<bool> WaitForGate();
  bool Tracking() const;
  platform::async::CancellationToken GlobalToken() const;

  std::shared_ptr<services::ads::IAdsLimitService> _adsLimitService;
  std::shared_ptr<services::ads::IAdsService> _adsService;
  std::shared_ptr<fishing::IShopService> _shopService;
  std::shared_ptr<BuyAdsCurrenciesData> _data;
  std::shared_ptr<platform::async::CancellationTokenSource> _globalSource;
  platform::async::AsyncSemaphore _gate{1};
  std::shared_ptr<startup::AppEventsData> _appEvents;
  std::shared_ptr<platform::async::CancellationTokenSource> _trackingSource;
  bool _errorHappen = false;

  std::vector<platform::DisposablePtr> _subscriptions;
  // The limits' callback before this system added to it; put back on Dispose.
  std::function<void()> _previousLimitsCallback;
  bool _limitsHooked = false;
  // Running updates and loops stop touching the system once it is gone.
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::features::shop

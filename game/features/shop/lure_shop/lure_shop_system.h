#pragma once
// The lure shop: counts down, on the frame loop, to the end of the shown lure
// offers (the next day when none are shown), and renews the offers at once
// for one watched rewarded ad. The countdown never renews the offers itself.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::networking {
class IShopNetworking;
}
namespace game::player_state {
class OffersModel;
}
namespace game::services::ads {
class IAdsService;
}

namespace game::features::shop {

class LureShopData;
class OffersService;

class LureShopSystem final : public platform::IDisposable, public std::enable_shared_from_this<LureShopSystem> {
 public:
  using Dependencies =
      platform::di::Deps<platform::async::CancellationTokenSource, LureShopData, services::ads::IAdsService,
                         networking::IShopNetworking, OffersService, player_state::OffersModel>;

  LureShopSystem(std::shared_ptr<platform::async::CancellationTokenSource> globalSource,
                 std::shared_ptr<LureShopData> data, std::shared_ptr<services::ads::IAdsService> adsService,
                 std::shared_ptr<networking::IShopNetworking> shopNetworking,
                 std::shared_ptr<OffersService> offersService, std::shared_ptr<player_state::OffersModel> offersModel);
  ~LureShopSystem() override;

  // Shows the refresh ad; only a completed one regenerates the lure offers.
  platform::async::Task<> RefreshWithAds();
  // Restarts the countdown: a running one stops at its next check.
  void StartTimer();
  void StopTimer();
  void Dispose() override;

  int32_t ExpiresAt() const { return _expiresAt; }

 private:
  static platform::async::Task<> Countdown(std::weak_ptr<LureShopSystem> self,
                                           std::shared_ptr<platform::async::CancellationTokenSource> run,
                                           platform::async::CancellationToken global);
  void CancelCountdown();

  std::shared_ptr<platform::async::CancellationTokenSource> _globalSource;
  std::shared_ptr<LureShopData> _data;
  std::shared_ptr<services::ads::IAdsService> _adsService;
  std::vector<platform::DisposablePtr> _subscriptions;
  std::shared_ptr<networking::IShopNetworking> _shopNetworking;
  std::shared_ptr<OffersService> _offersService;
  std::shared_ptr<player_state::OffersModel> _offersModel;
  int32_t _expiresAt = 0;
  std::shared_ptr<platform::async::CancellationTokenSource> _countdownSource;
};

}  // namespace game::features::shop

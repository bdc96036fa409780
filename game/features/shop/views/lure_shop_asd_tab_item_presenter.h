#pragma once
// Shows the lure shop on its card while the Lures tab is open: the countdown
// to the offers' renewal, and the refresh button, usable while the refresh ad
// has watches left and an ad to show. A press locks the whole screen until
// the ad and the regeneration are over. A failure leaves the button off until
// the card is bound again.
#include <exception>
#include <memory>

#include "game/features/shop/views/lure_shop_ads_tab_item_view.h"
#include "game/ui/presenters.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace Quellbay::Utils {
template <class T>
class ICrossSceneProvider;
}
namespace game::services::ads {
class IAdsLimitService;
class IAdsService;
}  // namespace game::services::ads
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class InputLockController;
}

namespace game::features::shop {

class LureShopData;
class LureShopSystem;

class LureShopAsdTabItemPresenter final : public ui::BasePresenter<LureShopAdsTabItemView> {
 public:
  // The refresh timer's leading icon, sprite 28 of the text's sprite sheet.
  static constexpr const char* TimerSpriteTag = "<sprite index=\"28\"/>";
  using InputLockProvider = Quellbay::Utils::ICrossSceneProvider<ui::InputLockController>;
  using Dependencies = platform::di::Deps<LureShopData, LureShopSystem, services::ads::IAdsService,
                                          services::localisation::LocalisationDataProvider, InputLockProvider,
                                          services::ads::IAdsLimitService>;

  LureShopAsdTabItemPresenter(std::shared_ptr<LureShopData> data, std::shared_ptr<LureShopSystem> lureShopSystem,
                              std::shared_ptr<services::ads::IAdsService> adsService,
                              std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                              std::shared_ptr<InputLockProvider> inputLock,
                              std::shared_ptr<services::ads::IAdsLimitService> adsLimitService);
  ~LureShopAsdTabItemPresenter() override;

  void Dispose() override;

 protected:
  void SetView(const std::shared_ptr<LureShopAdsTabItemView>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<LureShopAdsTabItemView>& view) override;

 private:
  platform::async::Task<> UpdateButton();
  platform::async::Task<> UpdateButtonGuarded();
  platform::async::Task<> OnRefreshPressed();
  void HandleButtonFailure(const std::exception_ptr& error);
  void DropBindingSource();

  std::shared_ptr<LureShopData> _data;
  std::shared_ptr<LureShopSystem> _lureShopSystem;
  std::shared_ptr<services::ads::IAdsService> _adsService;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisation;
  std::shared_ptr<InputLockProvider> _inputLock;
  std::shared_ptr<services::ads::IAdsLimitService> _adsLimitService;
  std::shared_ptr<platform::async::CancellationTokenSource> _bindingSource;
  platform::DisposablePtr _refreshPress;
  std::shared_ptr<char> _alive = std::make_shared<char>();
};

}  // namespace game::features::shop

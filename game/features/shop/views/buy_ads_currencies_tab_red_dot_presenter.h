#pragma once
// The red dot on the Currencies tab's button: shown while an ad-paid item
// can be bought. The tab button is a plain component without show and hide
// events, so a binding lasts until the next Bind or Dispose.
#include <memory>

#include "game/fishing/shop_faces.h"
#include "platform/async/cancellation.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::ui {
class IRedDotService;
class IRedDotController;
}  // namespace game::ui

namespace game::features::shop {

class BuyAdsCurrenciesData;

class BuyAdsCurrenciesTabRedDotPresenter final : public fishing::IBuyAdsCurrenciesTabRedDotPresenter,
                                                 public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<BuyAdsCurrenciesData, ui::IRedDotService, platform::async::CancellationTokenSource>;

  BuyAdsCurrenciesTabRedDotPresenter(std::shared_ptr<BuyAdsCurrenciesData> data,
                                     std::shared_ptr<ui::IRedDotService> redDotService,
                                     std::shared_ptr<platform::async::CancellationTokenSource> globalSource);
  ~BuyAdsCurrenciesTabRedDotPresenter() override;

  // Ends the binding before, so the previous dot is despawned.
  void Bind(std::shared_ptr<ui::TabCategory> tabButton) override;
  void Dispose() override { ViewUnsubscribe(); }

  const std::shared_ptr<ui::IRedDotController>& RedDot() const { return _redDot; }

 private:
  void ViewUnsubscribe();

  std::shared_ptr<BuyAdsCurrenciesData> _data;
  std::shared_ptr<ui::IRedDotService> _redDotService;
  std::shared_ptr<platform::async::CancellationTokenSource> _globalSource;
  std::shared_ptr<ui::IRedDotController> _redDot;
  platform::DisposablePtr _subscription;
};

}  // namespace game::features::shop

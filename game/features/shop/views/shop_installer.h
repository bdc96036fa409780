#pragma once
// Binds the shop's screen of a game scene: the laid-out purchased-item
// presenters and screen, the tile, window and page factories, and the
// presenters of the chest purchase and of the ad-paid currencies tab.
#include <memory>

#include "platform/engine/container_contexts.h"

namespace game::features::shop {

class CurrencyPurchasedItemPresenter;
class ItemsListPurchasedItemPresenter;
class ShopInterfaceController;

class ShopInstaller final : public platform::engine::MonoInstaller {
 public:
  void InstallBindings() override;

  std::shared_ptr<ItemsListPurchasedItemPresenter> _itemsListPurchasedItemPresenter;
  std::shared_ptr<CurrencyPurchasedItemPresenter> _currencyPurchasedItemPresenter;
  std::shared_ptr<ShopInterfaceController> _shopInterfaceController;
};

}  // namespace game::features::shop

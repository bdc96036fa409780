#pragma once
// Carries out a confirmed purchase: the one server operation that buys the
// item, what it granted recorded on the item, the item marked purchased and
// the purchase announced. Balances change through the reply's state delta,
// not here. A refused or failed operation changes nothing and raises nothing.
#include <memory>

#include "game/fishing/shop_faces.h"
#include "platform/di/dependencies.h"

namespace game::networking {
class IShopNetworking;
}

namespace game::features::shop {

class IPurchasesProvider;

class ShopService final : public fishing::IShopService {
 public:
  using Interfaces = platform::di::Contracts<fishing::IShopService>;
  using Dependencies = platform::di::Deps<IPurchasesProvider, networking::IShopNetworking>;

  ShopService(std::shared_ptr<IPurchasesProvider> purchasesProvider, std::shared_ptr<networking::IShopNetworking> shopNetworking);

  platform::async::Task<> BuyItem(std::shared_ptr<player_state::ShopItemModel> item) override;
  platform::async::Task<> ClaimFreeItem(std::shared_ptr<player_state::ShopItemModel> item) override;

 private:
  std::shared_ptr<IPurchasesProvider> _purchasesProvider;
  std::shared_ptr<networking::IShopNetworking> _shopNetworking;
};

}  // namespace game::features::shop

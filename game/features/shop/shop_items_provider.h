#pragma once
// Fills the catalogue: the offers' items first, then the enabled shop-config
// rows ordered by their index. When the offers change, the offer part is
// rebuilt and placed after the regular items. A row priced in anything but
// soft, hard or an ad is left out with an error line naming its key, so one
// row never stops the start-up and nothing is sold for free by mistake.
#include <memory>
#include <vector>

#include "game/fishing/shop_faces.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class OffersModel;
}

namespace game::features::shop {

class ShopModel;
class IPurchasesProvider;

class ShopItemsProvider final : public fishing::IShopItemsProvider {
 public:
  using Interfaces = platform::di::Contracts<fishing::IShopItemsProvider>;
  using Dependencies = platform::di::Deps<ShopModel, player_state::OffersModel, IPurchasesProvider>;

  ShopItemsProvider(std::shared_ptr<ShopModel> shopModel, std::shared_ptr<player_state::OffersModel> offersModel,
                    std::shared_ptr<IPurchasesProvider> purchasesProvider);
  ~ShopItemsProvider() override;

  void FetchAllItems() override;

 private:
  void OnOffersUpdated();

  std::shared_ptr<ShopModel> _shopModel;
  std::shared_ptr<player_state::OffersModel> _offersModel;
  std::shared_ptr<IPurchasesProvider> _purchasesProvider;
  std::vector<platform::DisposablePtr> _subscriptions;
};

}  // namespace game::features::shop

#pragma once
// Buys one shop item the way its purchase type asks: for game currency, for
// a rewarded ad, or as a free claim. A bought item is booked with the
// currency accounting; a purchase the server refuses is logged, told to the
// item and passed on to the caller.
#include <memory>

#include "platform/async/task.h"
#include "platform/di/dependencies.h"

namespace game::services::ads {
class IAdsService;
}  // namespace game::services::ads
namespace game::player_state {
class IShopCurrencyAccountingModel;
class ShopItemModel;
}

namespace game::fishing {

class IShopService;

class IBuyShopModule {
 public:
  virtual ~IBuyShopModule() = default;
  virtual platform::async::Task<> BuyItem(std::shared_ptr<player_state::ShopItemModel> item) = 0;
};

class BuyShopModule final : public IBuyShopModule {
 public:
  static constexpr const char* DebugPrefix = "[Shop]";
  using Interfaces = platform::di::Contracts<IBuyShopModule>;

  BuyShopModule(std::shared_ptr<services::ads::IAdsService> adsService, std::shared_ptr<IShopService> shopService,
                std::shared_ptr<player_state::IShopCurrencyAccountingModel> currencyAccounting);

  // ArgumentOutOfRangeException for a purchase type other than Regular or Free.
  platform::async::Task<> BuyItem(std::shared_ptr<player_state::ShopItemModel> item) override;

 private:
  platform::async::Task<> Purchase(std::shared_ptr<player_state::ShopItemModel> item);
  // False, nothing bought, when no ad is available or the ad did not complete.
  platform::async::Task<bool> BuyForAd(std::shared_ptr<player_state::ShopItemModel> item);

  std::shared_ptr<services::ads::IAdsService> _adsService;
  std::shared_ptr<IShopService> _shopService;
  std::shared_ptr<player_state::IShopCurrencyAccountingModel> _currencyAccounting;
};

}  // namespace game::fishing

ORV_DI_DECLARE_CONSTRUCTION(::game::fishing::BuyShopModule);

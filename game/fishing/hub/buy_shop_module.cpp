/*
 * Routes a purchase to the shop service by purchase type and price type, then books it. BuyItem
 * wraps the whole route, so a refusal by the server is handled in one place whether it came from a
 * normal purchase, an ad purchase or a free claim.
 */
#include "game/fishing/hub/buy_shop_module.h"

#include "game/player_state/currency_accounting.h"
#include "game/fishing/shop_faces.h"
#include "game/player_state/shop_items.h"
#include "game/services/ads/ads_service.h"
#include "libs/protocol_client/operation_exception.h"
#include "platform/di/di_container.h"
#include "platform/engine/log_console.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"

ORV_DI_DEFINE_CONSTRUCTION(::game::fishing::BuyShopModule, ::game::services::ads::IAdsService,
                           ::game::fishing::IShopService, ::game::player_state::IShopCurrencyAccountingModel);

namespace game::fishing {

using platform::async::Task;
using platform::engine::EngineLog;

BuyShopModule::BuyShopModule(std::shared_ptr<services::ads::IAdsService> adsService, std::shared_ptr<IShopService> shopService,
                             std::shared_ptr<player_state::IShopCurrencyAccountingModel> currencyAccounting)
    : _adsService(std::move(adsService)),
      _shopService(std::move(shopService)),
      _currencyAccounting(std::move(currencyAccounting)) {}

// Handles only the protocol's OperationException; other exceptions, such as the one for an
// unsupported purchase type, pass through without OnPurchaseFailed. Returning normally does not
// prove a purchase, since an ad that was unavailable or not completed also ends quietly.
Task<> BuyShopModule::BuyItem(std::shared_ptr<player_state::ShopItemModel> item) {
  try {
    co_await Purchase(item);
  } catch (const Orvendal::Protocol::CustomOperations::OperationException<>& failure) {
    // A failure without an error code is logged as code 0.
    EngineLog::LogError(std::string(DebugPrefix) + " Buy operation failed!\n" +
                        platform::FormatText("code {0}: {1}", failure.ErrorCode() ? *failure.ErrorCode() : 0,
                                             failure.what()));
    EngineLog::LogError(item->ToString());
    item->OnPurchaseFailed();
    throw;
  }
}

Task<> BuyShopModule::Purchase(std::shared_ptr<player_state::ShopItemModel> item) {
  const bool regular = item->PurchaseType == player_state::PurchaseType::Regular;
  // Checked before any service is called, so an unsupported type has no side effects.
  if (!regular && item->PurchaseType != player_state::PurchaseType::Free)
    throw platform::ArgumentOutOfRangeException("PurchaseType", "This purchase type is not supported");
  // Only the ad route can turn this false; the other two report failure by throwing, which skips
  // the booking below as well.
  bool bought = true;
  if (regular && item->Price.Type == player_state::PriceType::Ad) {
    bought = co_await BuyForAd(item);
  } else if (regular) {
    co_await _shopService->BuyItem(item);
  } else {
    co_await _shopService->ClaimFreeItem(item);
  }
  if (!bought) co_return;
  _currencyAccounting->OnItemBought(*item);
  EngineLog::Log(platform::FormatText("{0} Item bought {1}", DebugPrefix, item->ToString()));
}

Task<bool> BuyShopModule::BuyForAd(std::shared_ptr<player_state::ShopItemModel> item) {
  namespace ads = services::ads;
  const auto& placement = ads::AdvertisementPlacements::BuyCurrencies;
  if (co_await _adsService->CheckAvailableAsync(placement, {}, true) != ads::AdAvailabilityState::Available)
    co_return false;
  // The shop is asked only after the ad has completed. A refusal at that point still throws,
  // although the ad has been watched.
  if (co_await _adsService->ShowRewardedAsync(placement, {}) != ads::AdShowState::Completed) co_return false;
  co_await _shopService->BuyItem(item);
  co_return true;
}

}  // namespace game::fishing

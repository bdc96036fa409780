/*
 * Sends each shop operation through SendOrThrow and returns only the part of the response that
 * callers use. The methods share one flow: build the request, pick the operation with a selector
 * lambda, await the reply and unwrap its list. A list the response leaves out becomes an empty
 * vector, so callers cannot tell absent from empty. Failures are not caught here and travel to
 * whoever awaits the task.
 */
#include "game/networking/shop_networking.h"

#include <string>

#include "game/networking/send_or_throw.h"
#include "platform/system/exceptions.h"
#include "shared_model/protocol/operations/chest_shop_operations.h"

namespace game::networking {

namespace RAR = ::Common::Protocol::RequestAndResponse;

namespace {

// The cast alone would wrap, turning 256 into 0 and -1 into 255, so the range is checked first; 0
// and 255 themselves pass.
uint8_t StorageIndex(int16_t storageId) {
  if (storageId < 0 || storageId > 255)
    throw platform::ArgumentOutOfRangeException("storageId", "Storage id " + std::to_string(storageId) + " is outside 0..255");
  return static_cast<uint8_t>(storageId);
}

}  // namespace

platform::async::Task<std::vector<LureOfferDTO>> ShopNetworking::GetLureOffers() {
  auto response = co_await SendOrThrow(*customNetwork, [](const auto& o) { return o.UserShopLureOffersListGetOp; },
                                       RAR::UserShopLureOffersListGetRequest{});
  co_return response.LureOffers.value_or(std::vector<LureOfferDTO>{});
}

platform::async::Task<std::vector<UserOfferDTO>> ShopNetworking::GetUserOffers() {
  auto response =
      co_await SendOrThrow(*customNetwork, [](const auto& o) { return o.UserOffersListGetOp; }, RAR::UserOffersListGetRequest{});
  co_return response.Offers.value_or(std::vector<UserOfferDTO>{});
}

platform::async::Task<std::vector<ItemValue>> ShopNetworking::BuyShopItem(int16_t storageId, ShopItemType category) {
  RAR::UserShopItemBuyRequest request;
  request.ShopItemType = category;
  // Runs before SendOrThrow, so an id that is refused never becomes a request.
  request.Index = StorageIndex(storageId);
  auto response = co_await SendOrThrow(*customNetwork, [](const auto& o) { return o.UserShopItemBuyOp; }, std::move(request));
  co_return response.Items.value_or(std::vector<ItemValue>{});
}

platform::async::Task<void> ShopNetworking::BuyLureOffer(int16_t storageId) {
  RAR::UserShopLureOfferBuyRequest request;
  request.Index = StorageIndex(storageId);
  // The response is dropped: completing without an exception is the only sign of success.
  co_await SendOrThrow(*customNetwork, [](const auto& o) { return o.UserShopLureOfferBuyOp; }, std::move(request));
}

platform::async::Task<std::vector<LureOfferDTO>> ShopNetworking::UserLureOffersRegenerate() {
  auto response = co_await SendOrThrow(*customNetwork, [](const auto& o) { return o.UserLureOffersRegenerateOp; },
                                       RAR::UserLureOffersRegenerateRequest{});
  co_return response.ShopLureOffers.value_or(std::vector<LureOfferDTO>{});
}

platform::async::Task<std::vector<ItemValue>> ShopNetworking::BuyRegularOffer(int16_t storageId, std::string receipt) {
  RAR::OfferBuyRequest request;
  // The id is assigned without StorageIndex, so the 0..255 limit of the index-based purchases does
  // not apply here.
  request.StorageOfferItemId = storageId;
  request.Receipt = std::move(receipt);
  auto response = co_await SendOrThrow(*customNetwork, [](const auto& o) { return o.OfferBuyOp; }, std::move(request));
  co_return response.Items.value_or(std::vector<ItemValue>{});
}

}  // namespace game::networking

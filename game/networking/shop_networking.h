#pragma once
// The shop's gateway to the server: one method per shop operation, each
// failure an OperationException with its code. No popup, retry or reset
// beyond what the transport error handler does below it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/networking/game_network_fwd.h"
#include "platform/async/task.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"

namespace game::networking {

using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;
using LureOfferDTO = ::Common::Protocol::Data::LureOfferDTO;
using UserOfferDTO = ::Common::Protocol::Data::UserOfferDTO;
using ItemValue = ::Common::Base::Types::Structs::ItemValue;

class IShopNetworking {
 public:
  virtual ~IShopNetworking() = default;
  virtual platform::async::Task<std::vector<LureOfferDTO>> GetLureOffers() = 0;
  virtual platform::async::Task<std::vector<UserOfferDTO>> GetUserOffers() = 0;
  virtual platform::async::Task<std::vector<ItemValue>> BuyShopItem(int16_t storageId, ShopItemType category) = 0;
  virtual platform::async::Task<void> BuyLureOffer(int16_t storageId) = 0;
  virtual platform::async::Task<std::vector<LureOfferDTO>> UserLureOffersRegenerate() = 0;
  // OfferBuy: the offer's storage id and the receipt text, which a free claim sends empty.
  virtual platform::async::Task<std::vector<ItemValue>> BuyRegularOffer(int16_t storageId, std::string receipt) = 0;
};

class ShopNetworking final : public IShopNetworking {
 public:
  explicit ShopNetworking(std::shared_ptr<GameNetwork> customNetwork) : customNetwork(std::move(customNetwork)) {}

  platform::async::Task<std::vector<LureOfferDTO>> GetLureOffers() override;
  platform::async::Task<std::vector<UserOfferDTO>> GetUserOffers() override;
  // The storage id travels as a one-byte index: an id outside 0..255 would
  // buy another item, so it fails with ArgumentOutOfRangeException unsent.
  platform::async::Task<std::vector<ItemValue>> BuyShopItem(int16_t storageId, ShopItemType category) override;
  platform::async::Task<void> BuyLureOffer(int16_t storageId) override;
  platform::async::Task<std::vector<LureOfferDTO>> UserLureOffersRegenerate() override;
  platform::async::Task<std::vector<ItemValue>> BuyRegularOffer(int16_t storageId, std::string receipt) override;

 private:
  const std::shared_ptr<GameNetwork> customNetwork;
};

}  // namespace game::networking

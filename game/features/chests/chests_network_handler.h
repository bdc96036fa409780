#pragma once
// The chests' only road to the server: one method per chest operation, each
// turning its arguments into the request and the reply into the one value the
// service needs. Each operation is sent again after the error popup while
// the server answers one of its own codes (at most the pipeline's retry
// limit); any other failure ends in the white state, and the caller's task
// with the cancellation. Nothing is caught here.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/networking/custom_request_handler_provider.h"
#include "platform/async/task.h"
#include "platform/di/dependencies.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"
#include "shared_model/structs/item_keys.h"

namespace game::features::chests {

using ChestSlotDTO = ::Common::Protocol::Data::ChestSlotDTO;
using ChestSlotPtr = std::shared_ptr<ChestSlotDTO>;
using ItemValues = std::vector<::Common::Base::Types::Structs::ItemValue>;

class IChestsNetworkHandler {
 public:
  virtual ~IChestsNetworkHandler() = default;
  virtual platform::async::Task<std::vector<ChestSlotDTO>> ChestSlotsListGet() = 0;
  virtual platform::async::Task<ChestSlotPtr> ChestUnlock(uint8_t index) = 0;
  // The ad boost that doubles a chest's rewards.
  virtual platform::async::Task<ChestSlotPtr> ChestUpgradeRequest(uint8_t index) = 0;
  virtual platform::async::Task<ItemValues> ChestOpen(uint8_t index, bool doubleRewards) = 0;
  // The flag is not sent: a quick open carries no doubling.
  virtual platform::async::Task<ItemValues> ChestQuickOpen(uint8_t index, bool unused) = 0;
  virtual platform::async::Task<ItemValues> ChestAccumulativeOpen(bool unused) = 0;
  virtual platform::async::Task<ChestSlotPtr> GenerateChestCheat(int16_t chestStorageId) = 0;
  virtual platform::async::Task<ChestSlotPtr> AccelerateChestWithAdsAsync(uint8_t index) = 0;
};

class ChestsNetworkHandler final : public IChestsNetworkHandler {
 public:
  using Dependencies = platform::di::Deps<networking::ICustomRequestResultHandlerProvider>;
  using Interfaces = platform::di::Contracts<IChestsNetworkHandler>;

  explicit ChestsNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider);

  platform::async::Task<std::vector<ChestSlotDTO>> ChestSlotsListGet() override;
  platform::async::Task<ChestSlotPtr> ChestUnlock(uint8_t index) override;
  platform::async::Task<ChestSlotPtr> ChestUpgradeRequest(uint8_t index) override;
  platform::async::Task<ItemValues> ChestOpen(uint8_t index, bool doubleRewards) override;
  platform::async::Task<ItemValues> ChestQuickOpen(uint8_t index, bool unused) override;
  platform::async::Task<ItemValues> ChestAccumulativeOpen(bool unused) override;
  platform::async::Task<ChestSlotPtr> GenerateChestCheat(int16_t chestStorageId) override;
  platform::async::Task<ChestSlotPtr> AccelerateChestWithAdsAsync(uint8_t index) override;

 private:
  template <class TRequest, class TResponse, class TData>
  using Handler = networking::ResultHandlerPtr<TRequest, TResponse, TData>;

  Handler<::Common::Protocol::RequestAndResponse::UserChestSlotsListGetRequest,
          ::Common::Protocol::RequestAndResponse::UserChestSlotsListGetResponse, std::vector<ChestSlotDTO>>
      _slotsList;
  Handler<::Common::Protocol::RequestAndResponse::UserChestUnlockRequest,
          ::Common::Protocol::RequestAndResponse::UserChestUnlockResponse, ChestSlotPtr>
      _unlock;
  Handler<::Common::Protocol::RequestAndResponse::ChestAdsSpeedUpRequest,
          ::Common::Protocol::RequestAndResponse::ChestAdsSpeedUpResponse, ChestSlotPtr>
      _adSpeedUp;
  Handler<::Common::Protocol::RequestAndResponse::ChestAdsUpdateRequest,
          ::Common::Protocol::RequestAndResponse::ChestAdsUpdateResponse, ChestSlotPtr>
      _adBoost;
  Handler<::Common::Protocol::RequestAndResponse::UserChestOpenRequest,
          ::Common::Protocol::RequestAndResponse::UserChestOpenResponse, ItemValues>
      _open;
  Handler<::Common::Protocol::RequestAndResponse::UserChestQuickOpenRequest,
          ::Common::Protocol::RequestAndResponse::UserChestQuickOpenResponse, ItemValues>
      _quickOpen;
  Handler<::Common::Protocol::RequestAndResponse::DuelAccumulativeRewardReceiveRequest,
          ::Common::Protocol::RequestAndResponse::DuelAccumulativeRewardReceiveResponse, ItemValues>
      _accumulative;
  Handler<::Common::Protocol::RequestAndResponse::ChestGenerateRequest,
          ::Common::Protocol::RequestAndResponse::ChestGenerateResponse, ChestSlotPtr>
      _generate;
};

}  // namespace game::features::chests

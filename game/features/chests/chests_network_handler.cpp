/*
 * Sends each chest operation to the server through a handler of its own and hands back one value
 * from the reply. The constructor gets all the handlers from one provider, each bound to its
 * request type, its reply type and its list of error codes. The methods then only fill a request
 * and await the matching handler. No chest state is kept here, so the calls need no order among
 * themselves, and applying a result is left to the caller.
 */
#include "game/features/chests/chests_network_handler.h"

#include <utility>

#include "shared_model/protocol/operations/chest_shop_operations.h"
#include "shared_model/protocol/operations/operations.h"

namespace game::features::chests {

namespace Records = ::Common::Protocol::RequestAndResponse;
using Code = ::Common::Protocol::CustomErrorCode;
using platform::async::Task;

// Each handler takes a selector for its operation, a reader that turns the reply into the result,
// and the error codes that count as its own. The provider is used without a null check and is not
// stored. A reply without slots or rewards gives an empty vector, so callers cannot tell it from
// an empty list. A chest pointer is passed on as it came and may be null.
ChestsNetworkHandler::ChestsNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider)
    : _slotsList(provider->DataRequestHandler<Records::UserChestSlotsListGetRequest, Records::UserChestSlotsListGetResponse,
                                              std::vector<ChestSlotDTO>>(
          [](const auto& o) { return o.UserChestSlotsListGetOp; },
          [](const Records::UserChestSlotsListGetResponse& r) { return r.Slots.value_or(std::vector<ChestSlotDTO>{}); },
          {Code::UserChestSlotsListGetFailed})),
      _unlock(provider->DataRequestHandler<Records::UserChestUnlockRequest, Records::UserChestUnlockResponse, ChestSlotPtr>(
          [](const auto& o) { return o.UserChestUnlockOp; },
          [](const Records::UserChestUnlockResponse& r) { return r.Chest; },
          {Code::UserChestUnlockFailed, Code::ChestSlotNotFound, Code::ChestSlotIsEmpty, Code::ChestSlotIsOpeningAlready})),
      _adSpeedUp(provider->DataRequestHandler<Records::ChestAdsSpeedUpRequest, Records::ChestAdsSpeedUpResponse, ChestSlotPtr>(
          [](const auto& o) { return o.ChestAdsSpeedUpOp; },
          [](const Records::ChestAdsSpeedUpResponse& r) { return r.Chest; },
          {Code::ChestAdsSpeedupFailed, Code::ChestSlotHasNoSpeedupsLeft})),
      _adBoost(provider->DataRequestHandler<Records::ChestAdsUpdateRequest, Records::ChestAdsUpdateResponse, ChestSlotPtr>(
          [](const auto& o) { return o.ChestAdsUpdateOp; },
          [](const Records::ChestAdsUpdateResponse& r) { return r.Chest; },
          {Code::ChestSlotNotFound, Code::ChestSlotIsEmpty, Code::ChestSlotIsOpeningAlready})),
      _open(provider->DataRequestHandler<Records::UserChestOpenRequest, Records::UserChestOpenResponse, ItemValues>(
          [](const auto& o) { return o.UserChestOpenOp; },
          [](const Records::UserChestOpenResponse& r) { return r.Rewards.value_or(ItemValues{}); },
          {Code::PlayerItemDoesNotExist, Code::ChestIsNotAvailable, Code::CantSpendItem, Code::ChestSlotNotFound,
           Code::ChestSlotIsEmpty, Code::ChestSlotIsNotUnlocked, Code::ChestSlotIsNotAvailableYet,
           Code::UserChestOpenFailed})),
      _quickOpen(provider->DataRequestHandler<Records::UserChestQuickOpenRequest, Records::UserChestQuickOpenResponse,
                                              ItemValues>(
          [](const auto& o) { return o.UserChestQuickOpenOp; },
          [](const Records::UserChestQuickOpenResponse& r) { return r.Rewards.value_or(ItemValues{}); },
          {Code::UserChestQuickOpenFailed, Code::ChestSlotNotFound, Code::ChestSlotIsEmpty, Code::CantSpendItem})),
      _accumulative(provider->DataRequestHandler<Records::DuelAccumulativeRewardReceiveRequest,
                                                 Records::DuelAccumulativeRewardReceiveResponse, ItemValues>(
          [](const auto& o) { return o.DuelAccumulativeRewardReceiveOp; },
          [](const Records::DuelAccumulativeRewardReceiveResponse& r) { return r.Rewards.value_or(ItemValues{}); },
          {Code::DuelAccumulativeRewardReceiveFailed, Code::PlayerItemDoesNotExist})),
      _generate(provider->DataRequestHandler<Records::ChestGenerateRequest, Records::ChestGenerateResponse, ChestSlotPtr>(
          [](const auto& o) { return o.ChestGenerateOp; },
          [](const Records::ChestGenerateResponse& r) { return r.Chest; }, {})) {}

// The coroutine holds a plain this pointer, here and in the methods below, so the caller must keep
// this object alive until the task ends.
Task<std::vector<ChestSlotDTO>> ChestsNetworkHandler::ChestSlotsListGet() {
  co_return co_await _slotsList->HandleResultAsync(Records::UserChestSlotsListGetRequest{});
}

// The index is one byte while the scene's slot ids are int32_t, so check the range before
// narrowing: 256 would arrive as 0 and -1 as 255.
Task<ChestSlotPtr> ChestsNetworkHandler::ChestUnlock(uint8_t index) {
  Records::UserChestUnlockRequest request;
  request.Index = index;
  co_return co_await _unlock->HandleResultAsync(std::move(request));
}

// Goes through the boost handler; the speed-up has a separate request with the same argument and
// result type.
Task<ChestSlotPtr> ChestsNetworkHandler::ChestUpgradeRequest(uint8_t index) {
  Records::ChestAdsUpdateRequest request;
  request.Index = index;
  co_return co_await _adBoost->HandleResultAsync(std::move(request));
}

Task<ItemValues> ChestsNetworkHandler::ChestOpen(uint8_t index, bool doubleRewards) {
  Records::UserChestOpenRequest request;
  request.Index = index;
  // This is the one request here that carries the doubling choice.
  request.DoubleRewards = doubleRewards;
  co_return co_await _open->HandleResultAsync(std::move(request));
}

// Unlike ChestOpen, its code list has no entry for a chest still locked or not yet available, so
// such an answer would not be resent.
Task<ItemValues> ChestsNetworkHandler::ChestQuickOpen(uint8_t index, bool) {
  Records::UserChestQuickOpenRequest request;
  request.Index = index;
  co_return co_await _quickOpen->HandleResultAsync(std::move(request));
}

// The request carries no slot index, because this reward is not tied to a slot.
Task<ItemValues> ChestsNetworkHandler::ChestAccumulativeOpen(bool) {
  co_return co_await _accumulative->HandleResultAsync(Records::DuelAccumulativeRewardReceiveRequest{});
}

// Takes a chest storage id, not a slot index. Its code list is empty, so no server code leads to a
// resend.
Task<ChestSlotPtr> ChestsNetworkHandler::GenerateChestCheat(int16_t chestStorageId) {
  Records::ChestGenerateRequest request;
  request.ChestStorageId = chestStorageId;
  co_return co_await _generate->HandleResultAsync(std::move(request));
}

Task<ChestSlotPtr> ChestsNetworkHandler::AccelerateChestWithAdsAsync(uint8_t index) {
  Records::ChestAdsSpeedUpRequest request;
  request.Index = index;
  co_return co_await _adSpeedUp->HandleResultAsync(std::move(request));
}

}  // namespace game::features::chests

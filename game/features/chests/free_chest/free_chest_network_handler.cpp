/*
 * Sends the free chest's requests through two result handlers, which the constructor takes from
 * the provider once and later calls reuse.
 */
#include "game/features/chests/free_chest/free_chest_network_handler.h"

#include "shared_model/protocol/operations/chest_shop_operations.h"

namespace game::features::chests {

// Each handler gets a function that picks its operation and one that hands the response back
// unchanged, which is why the response type also stands as the result type.
FreeChestNetworkHandler::FreeChestNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider)
    : _info(provider->DataRequestHandler<InfoRequest, InfoResponse, InfoResponse>(
          [](const auto& o) { return o.UserFreeChestInfoGetOp; }, [](const InfoResponse& response) { return response; }, {})),
      _open(provider->DataRequestHandler<OpenRequest, OpenResponse, OpenResponse>(
          [](const auto& o) { return o.UserFreeChestOpenOp; }, [](const OpenResponse& response) { return response; }, {})) {}

platform::async::Task<FreeChestNetworkHandler::InfoResponse> FreeChestNetworkHandler::FreeChestInfoGet() {
  co_return co_await _info->HandleResultAsync(InfoRequest{});
}

// openType is taken by value, so the coroutine keeps its own copy while it runs.
platform::async::Task<FreeChestNetworkHandler::OpenResponse> FreeChestNetworkHandler::FreeChestOpen(
    ::Common::Base::Types::Enums::FreeChestOpenType openType) {
  OpenRequest request;
  request.OpenType = openType;
  co_return co_await _open->HandleResultAsync(std::move(request));
}

}  // namespace game::features::chests

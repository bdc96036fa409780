/*
 * Binds each rod operation once, at construction, to a handler from the provider; the methods then
 * only fill a request and await that handler. Sending, resending and failure codes are dealt with
 * behind it, so the methods hold no error handling of their own.
 */
#include "game/features/cards/rods/rods_network_handler.h"

#include "shared_model/protocol/operations/equipment_operations.h"

namespace game::features::cards {

namespace Records = ::Common::Protocol::RequestAndResponse;
using Code = ::Common::Protocol::CustomErrorCode;

// Each first lambda picks the operation its handler sends, and the code in the last braces is that
// operation's own failure. A response without Rods becomes an empty list. CantSpendItem is mapped
// to an action that returns at once, which is how an upgrade refused for its price completes
// normally.
RodsNetworkHandler::RodsNetworkHandler(std::shared_ptr<networking::ICustomRequestResultHandlerProvider> provider)
    : _userRods(provider->DataRequestHandler<Records::UserRodsGetRequest, Records::UserRodsGetResponse, Rods>(
          [](const auto& o) { return o.UserRodsGetOp; },
          [](const Records::UserRodsGetResponse& response) { return response.Rods.value_or(Rods{}); },
          {Code::UserRodsGetFailed})),
      _partUpgrade(provider->VoidRequestHandler<Records::RodParameterUpgradeRequest, Records::RodParameterUpgradeResponse>(
          [](const auto& o) { return o.RodParameterUpgradeOp; },
          std::make_shared<networking::AsyncActionMap>(
              networking::AsyncActionMap{{Code::CantSpendItem, []() -> platform::async::Task<void> { co_return; }}}),
          {Code::RodParameterUpgradeFailed})),
      _equip(provider->VoidRequestHandler<Records::RodSelectRequest, Records::RodSelectResponse>(
          [](const auto& o) { return o.RodSelectOp; }, {Code::RodSelectFailed})),
      _favourite(provider->VoidRequestHandler<Records::FavoriteRodDeclareRequest, Records::FavoriteRodDeclareResponse>(
          [](const auto& o) { return o.FavoriteRodDeclareOp; }, {Code::FavoriteRodDeclareFailed})) {}

platform::async::Task<std::vector<::Common::Protocol::Data::RodInfoDTO>> RodsNetworkHandler::GetUserRodsAsync() {
  co_return co_await _userRods->HandleResultAsync(Records::UserRodsGetRequest{});
}

platform::async::Task<> RodsNetworkHandler::UpgradeRodPart(int16_t rodId, ::Common::Base::Types::Enums::RodParameterType type) {
  Records::RodParameterUpgradeRequest request;
  request.RodStorageId = rodId;
  request.RodParameterType = type;
  co_await _partUpgrade->HandleResultAsync(std::move(request));
}

platform::async::Task<> RodsNetworkHandler::EquipRod(int16_t rodId) {
  Records::RodSelectRequest request;
  request.RodStorageId = rodId;
  co_await _equip->HandleResultAsync(std::move(request));
}

platform::async::Task<> RodsNetworkHandler::SetRodFavoriteStatus(int16_t rodId, bool isFavorite) {
  // This request names the rod in RodId, the upgrade and equip requests in RodStorageId. It
  // carries the wanted state, not a toggle, so sending it again asks for the same mark.
  Records::FavoriteRodDeclareRequest request;
  request.RodId = rodId;
  request.SetAsFavorite = isFavorite;
  co_await _favourite->HandleResultAsync(std::move(request));
}

}  // namespace game::features::cards

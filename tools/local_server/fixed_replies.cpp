#include "shared_model/protocol/request_and_response/chest_shop_records.h"
#include "shared_model/protocol/request_and_response/duel_records.h"
#include "shared_model/protocol/request_and_response/equipment_records.h"
#include "tools/local_server/operation_groups.h"

namespace LocalServer {

namespace {

using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;

// Every member the record requires is present; the player's state is left as it is.
constexpr int64_t kDuelId = 1;
constexpr int32_t kDuelDurationSeconds = 60;

template <class TResponse>
OperationHandlers::Handler Fixed(TResponse (*make)(const OperationCall&)) {
  return [make](const OperationCall& call) { return call.Success(make(call)); };
}

Records::DuelOpponentFindResponse DuelOpponentFind(const OperationCall&) {
  Records::DuelOpponentFindResponse response;
  response.DuelId = kDuelId;
  response.Opponent = std::make_shared<Common::Protocol::Data::DuelBotDTO>();
  response.Opponent->BotId = 1;
  response.Opponent->Name = "Bot";
  response.Opponent->AvatarId = 1;
  response.Opponent->CountryId = 1;
  return response;
}

Records::DuelStartResponse DuelStart(const OperationCall&) {
  Records::DuelStartResponse response;
  response.BotRodThrows.emplace();
  response.DuelDuration = kDuelDurationSeconds;
  response.BotRodIds.emplace();
  return response;
}

Records::DuelFinishResponse DuelFinish(const OperationCall& call) {
  Records::DuelFinishResponse response;
  response.WinnerId = call.UserId;
  response.Rewards.emplace();
  return response;
}

Records::DuelCancelResponse DuelCancel(const OperationCall&) { return {}; }
Records::LastDuelInfoGetResponse LastDuelInfoGet(const OperationCall&) { return {}; }

Records::UserOffersListGetResponse UserOffersListGet(const OperationCall&) {
  Records::UserOffersListGetResponse response;
  response.Offers.emplace();
  return response;
}

Records::UserShopItemBuyResponse UserShopItemBuy(const OperationCall&) {
  Records::UserShopItemBuyResponse response;
  response.Items.emplace();
  return response;
}

Records::UserShopLureOffersListGetResponse UserShopLureOffersListGet(const OperationCall&) {
  Records::UserShopLureOffersListGetResponse response;
  response.LureOffers.emplace();
  return response;
}

Records::UserShopLureOfferBuyResponse UserShopLureOfferBuy(const OperationCall&) { return {}; }

Records::UserLureOffersRegenerateResponse UserLureOffersRegenerate(const OperationCall&) {
  Records::UserLureOffersRegenerateResponse response;
  response.ShopLureOffers.emplace();
  return response;
}

}  // namespace

void RegisterFixedReplies(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::DuelOpponentFind, Fixed(DuelOpponentFind));
  handlers.Add(CustomOperationCode::DuelStart, Fixed(DuelStart));
  handlers.Add(CustomOperationCode::DuelFinish, Fixed(DuelFinish));
  handlers.Add(CustomOperationCode::DuelCancel, Fixed(DuelCancel));
  handlers.Add(CustomOperationCode::LastDuelInfoGet, Fixed(LastDuelInfoGet));
  handlers.Add(CustomOperationCode::UserOffersListGet, Fixed(UserOffersListGet));
  handlers.Add(CustomOperationCode::UserShopItemBuy, Fixed(UserShopItemBuy));
  handlers.Add(CustomOperationCode::UserShopLureOffersListGet, Fixed(UserShopLureOffersListGet));
  handlers.Add(CustomOperationCode::UserShopLureOfferBuy, Fixed(UserShopLureOfferBuy));
  handlers.Add(CustomOperationCode::UserLureOffersRegenerate, Fixed(UserLureOffersRegenerate));
}

}  // namespace LocalServer

/*
 * Supplies the codecs for the chest, shop and offer messages declared in the header; it holds no
 * other logic.
 */
#include "shared_model/protocol/request_and_response/chest_shop_records.h"

#include "libs/serializer/codec_family.h"


namespace Common::Protocol::RequestAndResponse {

// The first argument is the family name, and it is the same one the header gives to
// ORV_CODEC_FAMILY. The 32 structs after it stand in the order of the header, so a record added
// there is easy to check against this list.
ORV_DEFINE_CODECS(ChestShopRecords, UserChestSlotsListGetResponse, UserChestUnlockRequest, UserChestUnlockResponse,
                  UserChestOpenRequest, UserChestOpenResponse, UserChestQuickOpenRequest, UserChestQuickOpenResponse,
                  DuelAccumulativeRewardReceiveResponse, ChestGenerateRequest, ChestGenerateResponse,
                  ChestAdsUpdateRequest, ChestAdsUpdateResponse, ChestAdsSpeedUpRequest, ChestAdsSpeedUpResponse,
                  UserFreeChestInfoGetResponse, UserFreeChestOpenRequest, UserFreeChestOpenResponse,
                  UserOffersListGetResponse, OfferBuyRequest, OfferBuyResponse, UserShopItemBuyRequest,
                  UserShopItemBuyResponse, UserShopLureOffersListGetResponse, UserShopLureOfferBuyRequest,
                  UserLureOffersRegenerateResponse, UserChestSlotsListGetRequest,
                  DuelAccumulativeRewardReceiveRequest, UserFreeChestInfoGetRequest, UserOffersListGetRequest,
                  UserShopLureOffersListGetRequest, UserShopLureOfferBuyResponse, UserLureOffersRegenerateRequest)

}  // namespace Common::Protocol::RequestAndResponse

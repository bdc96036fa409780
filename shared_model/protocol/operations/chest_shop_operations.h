/*
 * Describes each chest, shop and offer exchange as a class that ties two records to an operation
 * code and an error code. The bodies of the New factories are in chest_shop_operations.cpp, so an
 * entry and its factory have to be added, renamed or removed together. Callers obtain an operation
 * from its New, and the base named in the entry decides how it is exchanged.
 */
#pragma once
// Operations of the chests, the shop, the offers and the lure offers.
// A unit that sends one of them includes this header, and with it only this
// group's records.
#include "shared_model/protocol/operations/route_operations.h"
#include "shared_model/protocol/request_and_response/chest_shop_records.h"

namespace Common::Protocol::CustomOperations {

// The four entries that only fetch something (the chest slots, the offers, the lure offers and the
// free chest information) use AuthGetOperation; the rest, which buy, open, generate or update, use
// AuthPostOperation. The class name does not choose the base, the second argument does. Class,
// request, response and code normally share one stem: OfferBuyOperation goes with OfferBuyRequest,
// OfferBuyResponse, OfferBuy and OfferBuyFailed. ChestAdsSpeedUpOperation departs from this in its
// error code, ChestAdsSpeedupFailed, so that name cannot be derived from the stem.
ORV_CUSTOM_OPERATION_(UserChestSlotsListGetOperation, AuthGetOperation, UserChestSlotsListGetRequest,
                      UserChestSlotsListGetResponse, UserChestSlotsListGet, UserChestSlotsListGetFailed)
ORV_CUSTOM_OPERATION_(UserChestUnlockOperation, AuthPostOperation, UserChestUnlockRequest, UserChestUnlockResponse,
                      UserChestUnlock, UserChestUnlockFailed)
ORV_CUSTOM_OPERATION_(UserChestOpenOperation, AuthPostOperation, UserChestOpenRequest, UserChestOpenResponse,
                      UserChestOpen, UserChestOpenFailed)
ORV_CUSTOM_OPERATION_(UserChestQuickOpenOperation, AuthPostOperation, UserChestQuickOpenRequest,
                      UserChestQuickOpenResponse, UserChestQuickOpen, UserChestQuickOpenFailed)
ORV_CUSTOM_OPERATION_(DuelAccumulativeRewardReceiveOperation, AuthPostOperation, DuelAccumulativeRewardReceiveRequest,
                      DuelAccumulativeRewardReceiveResponse, DuelAccumulativeRewardReceive,
                      DuelAccumulativeRewardReceiveFailed)
ORV_CUSTOM_OPERATION_(UserOffersListGetOperation, AuthGetOperation, UserOffersListGetRequest,
                      UserOffersListGetResponse, UserOffersListGet, UserOffersListGetFailed)
ORV_CUSTOM_OPERATION_(OfferBuyOperation, AuthPostOperation, OfferBuyRequest, OfferBuyResponse, OfferBuy,
                      OfferBuyFailed)
ORV_CUSTOM_OPERATION_(UserShopItemBuyOperation, AuthPostOperation, UserShopItemBuyRequest, UserShopItemBuyResponse,
                      UserShopItemBuy, UserShopItemBuyFailed)
ORV_CUSTOM_OPERATION_(UserShopLureOffersListGetOperation, AuthGetOperation, UserShopLureOffersListGetRequest,
                      UserShopLureOffersListGetResponse, UserShopLureOffersListGet, UserShopLureOffersListGetFailed)
ORV_CUSTOM_OPERATION_(UserShopLureOfferBuyOperation, AuthPostOperation, UserShopLureOfferBuyRequest,
                      UserShopLureOfferBuyResponse, UserShopLureOfferBuy, UserShopLureOfferBuyFailed)
ORV_CUSTOM_OPERATION_(ChestGenerateOperation, AuthPostOperation, ChestGenerateRequest, ChestGenerateResponse,
                      ChestGenerate, ChestGenerateFailed)
ORV_CUSTOM_OPERATION_(UserFreeChestInfoGetOperation, AuthGetOperation, UserFreeChestInfoGetRequest,
                      UserFreeChestInfoGetResponse, UserFreeChestInfoGet, UserFreeChestInfoGetFailed)
ORV_CUSTOM_OPERATION_(UserFreeChestOpenOperation, AuthPostOperation, UserFreeChestOpenRequest,
                      UserFreeChestOpenResponse, UserFreeChestOpen, UserFreeChestOpenFailed)
ORV_CUSTOM_OPERATION_(ChestAdsUpdateOperation, AuthPostOperation, ChestAdsUpdateRequest, ChestAdsUpdateResponse,
                      ChestAdsUpdate, ChestAdsUpdateFailed)
ORV_CUSTOM_OPERATION_(ChestAdsSpeedUpOperation, AuthPostOperation, ChestAdsSpeedUpRequest, ChestAdsSpeedUpResponse,
                      ChestAdsSpeedUp, ChestAdsSpeedupFailed)
ORV_CUSTOM_OPERATION_(UserLureOffersRegenerateOperation, AuthPostOperation, UserLureOffersRegenerateRequest,
                      UserLureOffersRegenerateResponse, UserLureOffersRegenerate, UserLureOffersRegenerateFailed)

}  // namespace Common::Protocol::CustomOperations

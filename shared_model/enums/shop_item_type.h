/*
 * Numbers what the shop sells, how offers are timed and shown, and how chests are obtained and
 * opened. PurchaseTypeEnum and FreeChestOpenType are four bytes wide, the others one.
 */
#pragma once
// Shop, offer, purchase and chest kinds.
// Values and widths are shared with the server and the stored balance data: never renumber.
#include <cstdint>

#include "libs/serializer/enum_decl.h"

namespace Common::Base::Types::Enums {

// Similar names carry different numbers in these enumerations: Daily is 2 and Weekly 3 in
// OfferTypeEnum, but OfferAppearConditionEnum has Weekly = 2 and Daily = 3, so a cast between them
// would swap the two. In FreeChestOpenType 0 is a real choice, ByTime, not an absent one.
ORV_ENUM(ShopItemType, uint8_t, "Common.Base.Types.Enums", None = 0, Boosters = 1, Packs = 2, Currencies = 3,
         Offers = 4, Lures = 5)

ORV_ENUM(OfferTypeEnum, uint8_t, "Common.Base.Types.Enums", None = 0, Timed = 1, Daily = 2, Weekly = 3)

ORV_ENUM(OfferCategoryEnum, uint8_t, "Common.Base.Types.Enums", A = 1, B = 2, C = 3, D1 = 4, D2 = 5, D3 = 6, F = 7)

ORV_ENUM(OfferPopupShowTypeEnum, uint8_t, "Common.Base.Types.Enums", None = 0, Once = 1, Daily = 2, OnLogin = 3)

ORV_ENUM(OfferAppearConditionEnum, uint8_t, "Common.Base.Types.Enums", None = 0, TutorialDone = 1, Weekly = 2,
         Daily = 3)

ORV_ENUM(PurchaseTypeEnum, int32_t, "Common.Base.Types.Enums", None = 0, Gems = 1, Offer = 2)

ORV_ENUM(ChestTypeEnum, uint8_t, "Common.Base.Types.Enums", DuelReward = 1, ShopItem = 2, Accumulative = 3,
         Tutorial = 4, Location = 5, AdsDuelReward = 6)

ORV_ENUM(ChestStatusEnum, uint8_t, "Common.Base.Types.Enums", Received = 1, InProgress = 2, Opened = 3)

ORV_ENUM(FreeChestOpenType, int32_t, "Common.Base.Types.Enums", ByTime = 0, ByAds = 1, ByPurchase = 2)

}  // namespace Common::Base::Types::Enums

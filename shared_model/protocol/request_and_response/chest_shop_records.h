/*
 * Declares the messages exchanged over HTTP about chests, offers and purchases, as plain structs
 * derived from a request or a response base. A request mostly names its target by index or storage
 * id, and its response brings back a chest slot, a list or the items gained. ORV_RECORD opens the
 * description of a struct, and the ORV_M lines under it list its members, numbered from 0 in
 * declaration order and marked Required or Optional. Partners pair up by name but can stand far
 * apart, because the structs without members are gathered at the end.
 */
#pragma once
// Requests and responses of the chests, the shop, the offers and the lure offers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/protocol_client/request_and_response.h"
#include "shared_model/enums/shop_item_type.h"
#include "shared_model/protocol/data/inventory_records.h"
#include "shared_model/protocol/record_grammar.h"
#include "shared_model/structs/item_keys.h"

namespace Common::Protocol::RequestAndResponse {

struct UserChestSlotsListGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // The optional keeps a list that was never set apart from one that is set but empty. The
  // Required mark below does not change the C++ type, so reading code still has to check that a
  // value is there.
  std::optional<std::vector<Data::ChestSlotDTO>> Slots;

  // The string is the C++ namespace with dots in place of the double colons. It is a literal, so
  // renaming the namespace leaves it as it is, and it has to be changed by hand on each record.
  ORV_RECORD(UserChestSlotsListGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Slots, 0, Required)
};

struct UserChestUnlockRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // Holds 0 to 255. An untouched request holds 0, which looks the same as a deliberate 0, so set
  // it before sending.
  uint8_t Index = 0;

  ORV_RECORD(UserChestUnlockRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(Index, 0, Required)
};

struct UserChestUnlockResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Null until set. Copies of this response share one slot object, so a change made through one
  // copy shows in the others.
  std::shared_ptr<Data::ChestSlotDTO> Chest;

  ORV_RECORD(UserChestUnlockResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Chest, 0, Required)
};

struct UserChestOpenRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  uint8_t Index = 0;
  // Optional, while Index is Required. A bool has no third state, so a request that never touches
  // it reads the same as one that turns doubling off.
  bool DoubleRewards = false;

  ORV_RECORD(UserChestOpenRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(Index, 0, Required)
  ORV_M(DoubleRewards, 1, Optional)
};

struct UserChestOpenResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Structs::ItemValue>> Rewards;

  ORV_RECORD(UserChestOpenResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rewards, 0, Required)
};

// Has no DoubleRewards member, unlike UserChestOpenRequest, so a quick open cannot ask for
// doubling through this struct.
struct UserChestQuickOpenRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  uint8_t Index = 0;

  ORV_RECORD(UserChestQuickOpenRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(Index, 0, Required)
};

// Same layout as UserChestOpenResponse but an unrelated type, so code that handles both needs an
// overload or a template.
struct UserChestQuickOpenResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Structs::ItemValue>> Rewards;

  ORV_RECORD(UserChestQuickOpenResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rewards, 0, Required)
};

// Its request has no members and is declared near the end, so neither side of the pair says which
// duel or step the rewards belong to.
struct DuelAccumulativeRewardReceiveResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Structs::ItemValue>> Rewards;

  ORV_RECORD(DuelAccumulativeRewardReceiveResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rewards, 0, Required)
};

struct ChestGenerateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // A storage id, not a slot index, and wider than Index for that reason: it reaches 32767. The
  // two convert silently, so an id of 300 put into a uint8_t Index would become 44.
  int16_t ChestStorageId = 0;

  ORV_RECORD(ChestGenerateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(ChestStorageId, 0, Required)
};

struct ChestGenerateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::shared_ptr<Data::ChestSlotDTO> Chest;

  ORV_RECORD(ChestGenerateResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Chest, 0, Required)
};

// Laid out exactly like ChestAdsSpeedUpRequest. The struct type alone tells the two actions apart,
// so picking the wrong one still compiles.
struct ChestAdsUpdateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  uint8_t Index = 0;

  ORV_RECORD(ChestAdsUpdateRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(Index, 0, Required)
};

struct ChestAdsUpdateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::shared_ptr<Data::ChestSlotDTO> Chest;

  ORV_RECORD(ChestAdsUpdateResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Chest, 0, Required)
};

struct ChestAdsSpeedUpRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  uint8_t Index = 0;

  ORV_RECORD(ChestAdsSpeedUpRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(Index, 0, Required)
};

struct ChestAdsSpeedUpResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // The slot comes back whole rather than as a changed field, and a null pointer is possible in
  // C++ even though the member is marked Required.
  std::shared_ptr<Data::ChestSlotDTO> Chest;

  ORV_RECORD(ChestAdsSpeedUpResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Chest, 0, Required)
};

struct UserFreeChestInfoGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  int16_t ChestId = 0;
  // Signed 32-bit, so at most 2147483647. Widen it to 64 bits before adding to it, because signed
  // overflow is undefined behaviour.
  int32_t AvailableAt = 0;
  // Unset means that no price was given, which is a different state from a set but empty list.
  // Check it before dereferencing, since reading an empty optional this way is undefined.
  std::optional<std::vector<Structs::ItemValue>> Price;

  ORV_RECORD(UserFreeChestInfoGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(ChestId, 0, Required)
  ORV_M(AvailableAt, 1, Required)
  ORV_M(Price, 2, Optional)
};

struct UserFreeChestOpenRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // The empty braces give the enum its zero value, whether or not the enum names one, so choose
  // the type explicitly.
  Enums::FreeChestOpenType OpenType{};

  ORV_RECORD(UserFreeChestOpenRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(OpenType, 0, Required)
};

struct UserFreeChestOpenResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Structs::ItemValue>> Rewards;

  ORV_RECORD(UserFreeChestOpenResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Rewards, 0, Required)
};

struct UserOffersListGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Data::UserOfferDTO>> Offers;

  ORV_RECORD(UserOffersListGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Offers, 0, Required)
};

struct OfferBuyRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  int16_t StorageOfferItemId = 0;
  // Required, yet typed as optional: an unset receipt and an empty one are different states in
  // C++, and the caller has to fill it in on purpose.
  std::optional<std::string> Receipt;

  ORV_RECORD(OfferBuyRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(StorageOfferItemId, 0, Required)
  ORV_M(Receipt, 1, Required)
};

struct OfferBuyResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Structs::ItemValue>> Items;

  ORV_RECORD(OfferBuyResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Items, 0, Required)
};

struct UserShopItemBuyRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  // The member has the name of its own type and hides it inside the struct. The Enums:: qualifier
  // is what keeps the type reachable, so do not drop it.
  Enums::ShopItemType ShopItemType{};
  // Numbered 1 here, because the shop item type comes first; in the other requests that have an
  // Index it is number 0.
  uint8_t Index = 0;

  ORV_RECORD(UserShopItemBuyRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(ShopItemType, 0, Required)
  ORV_M(Index, 1, Required)
};

struct UserShopItemBuyResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Purchases call this list Items, while the chest responses call a list of the same type
  // Rewards.
  std::optional<std::vector<Structs::ItemValue>> Items;

  ORV_RECORD(UserShopItemBuyResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(Items, 0, Required)
};

struct UserShopLureOffersListGetResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  std::optional<std::vector<Data::LureOfferDTO>> LureOffers;

  ORV_RECORD(UserShopLureOffersListGetResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(LureOffers, 0, Required)
};

struct UserShopLureOfferBuyRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  uint8_t Index = 0;

  ORV_RECORD(UserShopLureOfferBuyRequest, "Common.Protocol.RequestAndResponse")
  ORV_M(Index, 0, Required)
};

struct UserLureOffersRegenerateResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  // Same element type as LureOffers in UserShopLureOffersListGetResponse under another member
  // name, so one routine can process both if it is handed the vector instead of the response.
  std::optional<std::vector<Data::LureOfferDTO>> ShopLureOffers;

  ORV_RECORD(UserLureOffersRegenerateResponse, "Common.Protocol.RequestAndResponse")
  ORV_M(ShopLureOffers, 0, Required)
};

struct UserChestSlotsListGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(UserChestSlotsListGetRequest, "Common.Protocol.RequestAndResponse")
};

struct DuelAccumulativeRewardReceiveRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(DuelAccumulativeRewardReceiveRequest, "Common.Protocol.RequestAndResponse")
};

struct UserFreeChestInfoGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(UserFreeChestInfoGetRequest, "Common.Protocol.RequestAndResponse")
};

struct UserOffersListGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(UserOffersListGetRequest, "Common.Protocol.RequestAndResponse")
};

struct UserShopLureOffersListGetRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(UserShopLureOffersListGetRequest, "Common.Protocol.RequestAndResponse")
};

// Brings back neither the items bought nor the remaining offers, unlike OfferBuyResponse. A caller
// that needs the current offers has to ask for the list separately.
struct UserShopLureOfferBuyResponse : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpResponse {
  ORV_RECORD(UserShopLureOfferBuyResponse, "Common.Protocol.RequestAndResponse")
};

struct UserLureOffersRegenerateRequest : Orvendal::Protocol::Http::RequestAndResponse::BaseHttpRequest {
  ORV_RECORD(UserLureOffersRegenerateRequest, "Common.Protocol.RequestAndResponse")
};

// Uses the family name that the .cpp file passes to ORV_DEFINE_CODECS; rename both together.
ORV_CODEC_FAMILY(ChestShopRecords);

}  // namespace Common::Protocol::RequestAndResponse

#include <algorithm>
#include <string>

#include "shared_model/protocol/request_and_response/chest_shop_records.h"
#include "shared_model/storage/item_tables_2.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/shop_tables_2.h"
#include "tools/local_server/chest_rules.h"
#include "tools/local_server/operation_groups.h"
#include "tools/local_server/shop_rules.h"

namespace LocalServer {

namespace {

using Common::Protocol::CustomErrorCode;
using Common::Protocol::CustomOperationCode;
namespace Records = Common::Protocol::RequestAndResponse;
namespace Enums = Common::Base::Types::Enums;
namespace Grids = Common::Storage::GridStorageItems;
using Enums::ItemType;
using Delta = Common::Protocol::Data::ChangePropertiesDTO;

constexpr int16_t kRefreshCounter = static_cast<int16_t>(Enums::CounterItemType::LureOfferRefresh);
constexpr int32_t kSecondsPerHour = 3600;

bool IsCurrency(const Structs::ItemValue& price, Enums::CurrencyItemType currency) {
  return price.Type == ItemType::Currency && price.Id == static_cast<int16_t>(currency);
}

// Grants what a purchase gives and lists it as the player is shown it: a
// chest is opened at once and listed as its contents. The client plays a
// purchase holding a chest as that chest's opening, with everything the
// purchase gave, so a doubling after it asks for all of it.
Rewards GrantPurchase(const OperationCall& call, PlayerState& state, Grants& grants, const Rewards& resources) {
  Rewards shown;
  bool chestOpened = false;
  for (const Structs::ItemValue& resource : resources) {
    if (resource.Type != ItemType::Chests) {
      shown.push_back(grants.Grant(resource));
      continue;
    }
    for (int32_t chest = 0; chest < resource.Value; ++chest) {
      const Rewards contents = OpenChest(state, grants, resource.Id, false, call.Services.Contents);
      shown.insert(shown.end(), contents.begin(), contents.end());
      chestOpened = true;
    }
  }
  if (chestOpened && state.LastOpenedChest) state.LastOpenedChest->Rewards = shown;
  return shown;
}

// The player's purchase record of the shop item; a new one when the player
// has none, counted as added.
Data::ShopItemDTO& PurchaseRecord(PlayerState& state, const Structs::ShopItemKey& key, bool& added) {
  if (!state.PurchasedShopItems) state.PurchasedShopItems.emplace();
  auto& records = *state.PurchasedShopItems;
  const auto held = std::find_if(records.begin(), records.end(), [&](const Data::ShopItemDTO& record) {
    return record.ShopItemType == key.Type && record.Index == key.Index;
  });
  added = held == records.end();
  if (!added) return *held;
  return records.emplace_back(Data::ShopItemDTO{key.Type, key.Index, 0, 0});
}

// The lists bring the shop to the day first; a changed refresh counter goes in the delta.
template <class TResponse, class Fill>
HttpReply ShopList(const OperationCall& call, Fill fill) {
  TResponse response;
  std::optional<Delta> delta;
  call.Services.Players.Update(call.UserId, [&](PlayerState& state) {
    const int32_t now = call.Services.GameNow();
    ItemChanges items(state);
    const bool changed = UpdateShop(state, items, now, call.Services.LureOffers);
    if (items.Any()) delta = items.Delta(now);
    fill(state, response);
    return changed;
  });
  return call.Success(response, delta);
}

HttpReply UserOffersListGet(const OperationCall& call) {
  return ShopList<Records::UserOffersListGetResponse>(call, [](const PlayerState& state, auto& response) {
    response.Offers = state.Offers.value_or(std::vector<Data::UserOfferDTO>{});
  });
}

HttpReply UserShopLureOffersListGet(const OperationCall& call) {
  return ShopList<Records::UserShopLureOffersListGetResponse>(call, [](const PlayerState& state, auto& response) {
    response.LureOffers = state.LureOffers.value_or(std::vector<Data::LureOfferDTO>{});
  });
}

// A shop-config item of the Boosters, Packs or Currencies section, priced in
// soft or hard currency, or in one watched ad while the item's period allows
// another. The period starts at its first purchase and is over once more than
// the row's hours have passed; its start is the record's LastPurchaseAt, as
// the client reads it.
HttpReply UserShopItemBuy(const OperationCall& call) {
  const auto* request = call.Request<Records::UserShopItemBuyRequest>();
  if (!request) return call.Failure("No shop item");
  const Structs::ShopItemKey key{request->ShopItemType, request->Index};
  Records::UserShopItemBuyResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    std::shared_ptr<Grids::ShopConfigGRSI> row;
    if (!Grids::ShopConfigGSI::Instance()->TryGet(key, row))
      return Refusal{CustomErrorCode::ShopItemNotFound, "No shop item " + key.ToString()};
    if (!row->Enabled()) return Refusal{CustomErrorCode::ShopItemIsDisabled, "The shop item is disabled"};
    if (key.Type != Enums::ShopItemType::Boosters && key.Type != Enums::ShopItemType::Packs &&
        key.Type != Enums::ShopItemType::Currencies)
      return Refusal{CustomErrorCode::ShopInvalidItemType, "The shop does not sell items of this section"};
    const Structs::ItemValue price = row->Price();
    const bool byAd = IsCurrency(price, Enums::CurrencyItemType::Ad);
    if (!byAd && !IsCurrency(price, Enums::CurrencyItemType::Soft) && !IsCurrency(price, Enums::CurrencyItemType::Hard))
      return Refusal{CustomErrorCode::ShopInvalidItemType, "The shop item's price is not soft, hard or an ad: " + price.ToString()};

    Grants grants(state);
    if (!byAd) {
      if (Outcome poor = Spend(grants.Items(), {price})) return poor;
      response.Items = GrantPurchase(call, state, grants, row->Resources());
      delta = grants.Delta(now);
      return std::nullopt;
    }
    // Only ad-paid items are counted: the client reads the counts by index
    // alone, so another section's count would stand for them.
    bool added = false;
    Data::ShopItemDTO& record = PurchaseRecord(state, key, added);
    const auto period = static_cast<int64_t>(row->TimePeriodInHours() * kSecondsPerHour);
    const bool renewed = int64_t{record.LastPurchaseAt} + period < now;
    const int32_t bought = renewed ? 0 : record.PurchasedQuantity;
    if (bought >= row->AllowedPurchaseNumberPerTimePeriod())
      return Refusal{CustomErrorCode::ShopPurchasesQuantityIsLimitedForItem, "No more purchases of this item in its period"};
    response.Items = GrantPurchase(call, state, grants, row->Resources());
    record.PurchasedQuantity = static_cast<uint8_t>(std::min(bought + 1, 255));
    if (renewed) record.LastPurchaseAt = now;
    delta = grants.Delta(now);
    (added ? delta->ShopItemsAdded : delta->ShopItemsChanged) = std::vector<Data::ShopItemDTO>{record};
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

// Today's lure offer of the index: its rarity's price, the lure's cards.
HttpReply UserShopLureOfferBuy(const OperationCall& call) {
  const auto* request = call.Request<Records::UserShopLureOfferBuyRequest>();
  if (!request) return call.Failure("No lure offer");
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    Data::LureOfferDTO* offer = nullptr;
    if (state.LureOffers && state.LureOffersDay == DayOf(now))
      for (Data::LureOfferDTO& held : *state.LureOffers)
        if (held.Index == request->Index) offer = &held;
    if (!offer) return Refusal{CustomErrorCode::LureOfferNotFound, "No lure offer " + std::to_string(request->Index) + " today"};
    if (offer->BoughtAt) return Refusal{CustomErrorCode::LureOfferIsAlreadyBought, "The lure offer was bought"};
    std::shared_ptr<Grids::Shop::ShopLureOfferGRSI> row;
    if (!Grids::Shop::ShopLureOfferGSI::Instance()->TryGet(offer->Rarity, row))
      return Refusal{CustomErrorCode::UserShopLureOfferBuyFailed, "No price for the lure offer's rarity"};
    const std::optional<int16_t> card = LureCard(offer->LureId);
    if (!card) return Refusal{CustomErrorCode::UserShopLureOfferBuyFailed, "The lure has no card"};
    Grants grants(state);
    if (Outcome poor = Spend(grants.Items(), {row->Price()})) return poor;
    grants.Grant({ItemType::Card, *card, offer->LureCount});
    offer->BoughtAt = now;
    delta = grants.Delta(now);
    return std::nullopt;
  });
  return Reply(call, refused, Records::UserShopLureOfferBuyResponse{}, delta);
}

// A free offer the player holds, claimed once; past its expiry too, since
// the client renews an unclaimed free offer each day.
HttpReply OfferBuy(const OperationCall& call) {
  const auto* request = call.Request<Records::OfferBuyRequest>();
  if (!request) return call.Failure("No offer");
  const int16_t id = request->StorageOfferItemId;
  Records::OfferBuyResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    Data::UserOfferDTO* offer = nullptr;
    if (state.Offers)
      for (Data::UserOfferDTO& held : *state.Offers)
        if (held.OfferStorageId == id) offer = &held;
    if (!offer) return Refusal{CustomErrorCode::OfferNotFound, "No offer " + std::to_string(id)};
    if (offer->BoughtAt) return Refusal{CustomErrorCode::OfferIsNotAvailable, "The offer was claimed"};
    std::shared_ptr<Grids::PurchaseGRSI> row;
    if (!Grids::PurchaseGSI::Instance()->TryGet(id, row) || row->Type() != Enums::PurchaseTypeEnum::Offer || row->Price() != 0)
      return Refusal{CustomErrorCode::OfferIncorrectType, "The offer is not a free offer of the purchases"};
    if (!row->Enabled()) return Refusal{CustomErrorCode::PurchaseItemIsNotEnabled, "The offer's purchase is disabled"};
    Grants grants(state);
    response.Items = GrantPurchase(call, state, grants, row->Resources());
    offer->BoughtAt = now;
    delta = grants.Delta(now);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

// One watched ad draws new lure offers for today, within the day's refreshes.
HttpReply UserLureOffersRegenerate(const OperationCall& call) {
  Records::UserLureOffersRegenerateResponse response;
  std::optional<Delta> delta;
  const Outcome refused = Change(call, [&](PlayerState& state, int32_t now) -> Outcome {
    AdCounters& ads = TodaysAds(state, now);
    if (ads.LureRefreshes >= LureRefreshesPerDay())
      return Refusal{CustomErrorCode::RegenerationOfLureOfferIsLimited, "No lure offer refreshes are left today"};
    // The counter may still hold an earlier day's count: the delta shows today's.
    ItemChanges items(state);
    items.Set(ItemType::Counter, kRefreshCounter, ads.LureRefreshes);
    ++ads.LureRefreshes;
    ads.LastLureRefreshAt = now;
    items.Set(ItemType::Counter, kRefreshCounter, ads.LureRefreshes);
    state.LureOffers = DrawLureOffers(state, now, call.Services.LureOffers);
    state.LureOffersDay = DayOf(now);
    response.ShopLureOffers = state.LureOffers;
    // The offers travel in the reply only: as added offers the client would show them twice.
    delta = WithAds(items.Delta(now), state, now);
    return std::nullopt;
  });
  return Reply(call, refused, response, delta);
}

}  // namespace

void RegisterShopOperations(OperationHandlers& handlers) {
  handlers.Add(CustomOperationCode::UserOffersListGet, UserOffersListGet);
  handlers.Add(CustomOperationCode::OfferBuy, OfferBuy);
  handlers.Add(CustomOperationCode::UserShopItemBuy, UserShopItemBuy);
  handlers.Add(CustomOperationCode::UserShopLureOffersListGet, UserShopLureOffersListGet);
  handlers.Add(CustomOperationCode::UserShopLureOfferBuy, UserShopLureOfferBuy);
  handlers.Add(CustomOperationCode::UserLureOffersRegenerate, UserLureOffersRegenerate);
}

}  // namespace LocalServer

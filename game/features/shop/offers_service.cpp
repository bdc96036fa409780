/*
 * Holds two lists over the same item objects: ShopItems in the offers model, which the shop shows,
 * and _trackedItems, which the expiry pass works through. Setup and FetchOffers replace all offers
 * through SaveOffers, while UpdateLureOffers and OnLureOffersAdded change the lures alone and then
 * copy the model's list into the tracked one again. The pass disables an ended offer and drops it
 * from the tracked list only, so the model still holds it, switched off. The first SaveOffers that
 * yields an item starts the routine that repeats the pass.
 */
#include "game/features/shop/offers_service.h"

#include <algorithm>

#include "game/features/shop/purchases_storage_provider.h"
#include "game/networking/game_session_system.h"
#include "game/networking/shop_networking.h"
#include "game/player_state/user_inventory.h"
#include "libs/foundation/custom_date.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/log_console.h"
#include "platform/system/format.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/shop_tables_2.h"

namespace game::features::shop {

namespace Grids = ::Common::Storage::GridStorageItems;
namespace Data = ::Common::Protocol::Data;
using platform::async::Task;
using player_state::OfferShopItemModel;
using player_state::PurchaseType;
using player_state::ShopItemType;
using Orvendal::Common::CustomDate;

OffersService::OffersService(std::shared_ptr<player_state::OffersModel> offersModel, std::shared_ptr<fishing::IShopService> shopService,
                             std::shared_ptr<IPurchasesProvider> purchasesProvider,
                             std::shared_ptr<networking::IShopNetworking> shopNetworking,
                             std::shared_ptr<player_state::UserInventory> userInventory,
                             std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                             std::shared_ptr<networking::IGameSessionSystem> gameSession)
    : _offersModel(std::move(offersModel)),
      _shopService(std::move(shopService)),
      _purchasesProvider(std::move(purchasesProvider)),
      _shopNetworking(std::move(shopNetworking)),
      _userInventory(std::move(userInventory)),
      _coroutineManager(std::move(coroutineManager)),
      _gameSession(std::move(gameSession)) {}

OffersService::~OffersService() {
  for (const auto& subscription : _subscriptions) subscription->Dispose();
}

// A missing list counts as an empty one. A second call would subscribe again, and each purchase
// would then run the pass twice.
void OffersService::Setup(const UserOffers& userOffers, const LureOffers& lureOffers) {
  SaveOffers(userOffers.value_or(std::vector<Data::UserOfferDTO>{}), lureOffers.value_or(std::vector<Data::LureOfferDTO>{}));
  _subscriptions.push_back(_userInventory->LureOffersAdded.Add(
      [this](const std::vector<Data::LureOfferDTO>& offers) { OnLureOffersAdded(offers); }));
  // The bought item is ignored: the pass looks at every tracked item and finds the purchased ones
  // itself.
  const auto onPurchased = [this](const std::shared_ptr<player_state::ShopItemModel>&) { PruneExpiredAndBought(); };
  _subscriptions.push_back(_shopService->ShopItemBought.Add(onPurchased));
  _subscriptions.push_back(_shopService->ShopItemPurchased.Add(onPurchased));
}

void OffersService::SaveOffers(std::vector<Data::UserOfferDTO> userOffers, std::vector<Data::LureOfferDTO> lureOffers) {
  _offersModel->LureOffers = std::move(lureOffers);
  _offersModel->RegularOffers = std::move(userOffers);
  // Reads the lists now in the model, since the parameters were moved from above. Regular offers
  // come first in ShopItems and lures after them.
  auto items = CreateRegularOfferShopModels(_offersModel->RegularOffers);
  auto lures = CreateLureOfferShopModels(_offersModel->LureOffers);
  items.insert(items.end(), lures.begin(), lures.end());
  _offersModel->ShopItems = std::move(items);
  if (_offersModel->ShopItems.empty()) return;
  // Copies the pointers, not the items, so SetEnabled during a pass shows in the model's list as
  // well.
  _trackedItems = _offersModel->ShopItems;
  TrackExpirationDates();
}

std::vector<std::shared_ptr<OfferShopItemModel>> OffersService::CreateRegularOfferShopModels(
    const std::vector<Data::UserOfferDTO>& offers) const {
  std::vector<const Data::UserOfferDTO*> ordered;
  for (const auto& offer : offers) ordered.push_back(&offer);
  const auto& table = Grids::OfferGSI::Instance();
  // Lowest priority number first, a record without a table row counting as 0; equal priorities
  // keep the order they came in. Priorities 5, none and 2 give none, 2, 5. Pointers are sorted, so
  // the records themselves neither move nor get copied.
  std::stable_sort(ordered.begin(), ordered.end(), [&table](const Data::UserOfferDTO* a, const Data::UserOfferDTO* b) {
    const auto& rowA = table->Get(a->OfferStorageId);
    const auto& rowB = table->Get(b->OfferStorageId);
    return (rowA ? rowA->Priority() : 0) < (rowB ? rowB->Priority() : 0);
  });
  std::vector<std::shared_ptr<OfferShopItemModel>> items;
  for (const Data::UserOfferDTO* offer : ordered) {
    const auto row = _purchasesProvider->Get(offer->OfferStorageId);
    // The shop offers only free purchase rows.
    if (!row || !row->Enabled() || row->Price() != 0.0f) continue;
    items.push_back(std::make_shared<OfferShopItemModel>(offer->OfferStorageId, *row, *offer));
  }
  return items;
}

std::vector<std::shared_ptr<OfferShopItemModel>> OffersService::CreateLureOfferShopModels(std::vector<Data::LureOfferDTO>& offers) {
  std::vector<Data::LureOfferDTO*> ordered;
  for (auto& offer : offers) ordered.push_back(&offer);
  // The items follow the records' Index, which also becomes part of each item's key, whatever
  // order the records arrive in.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto* a, const auto* b) { return a->Index < b->Index; });
  std::vector<std::shared_ptr<OfferShopItemModel>> items;
  for (Data::LureOfferDTO* offer : ordered)
    items.push_back(std::make_shared<OfferShopItemModel>(player_state::ShopItemKey(ShopItemType::Lures, offer->Index), *offer));
  return items;
}

void OffersService::TrackExpirationDates() {
  // The flag is not cleared again, so repeated SaveOffers calls share one routine instead of
  // adding a further pass to each frame.
  if (_tracking) return;
  _tracking = true;
  _coroutineManager->RunCoroutine(TrackRoutine());
}

platform::engine::Routine OffersService::TrackRoutine() {
  // A weak pointer to a member serves as a life sign: it expires with the service, and the loop
  // can test it from its own frame without touching the destroyed object. It must stay weak, as a
  // strong copy would keep the loop going for good.
  const std::weak_ptr<char> alive = _alive;
  while (!alive.expired()) {
    PruneExpiredAndBought();
    co_yield nullptr;
  }
}

void OffersService::PruneExpiredAndBought() {
  // One reading of the clock serves the whole pass, so all items are judged against the same
  // moment.
  const int32_t now = CustomDate::Now();
  for (const auto& item : _trackedItems) {
    bool enabled;
    if (item->PurchaseType == PurchaseType::Free) {
      if (item->IsPurchased()) {
        enabled = false;
      } else if (now < item->ExpiresAt) {
        enabled = true;
      } else {
        // A free offer is renewed each day until it is claimed.
        item->ExpiresAt = CustomDate::EndOfDay();
        // Skips SetEnabled for this pass and keeps the item tracked. With an end of 100, an
        // unclaimed free offer is enabled at 99, gets its new end at 100 and is judged against
        // that from the next pass on.
        continue;
      }
    } else {
      // The end itself is already too late: an offer with an end of 100 is on at 99 and off at
      // 100.
      enabled = !item->IsPurchased() && now < item->ExpiresAt;
    }
    item->SetEnabled(enabled);
    // Only queued here, because erasing from _trackedItems inside the loop over it would
    // invalidate the iteration.
    if (!enabled) _removalQueue.push_back(item);
  }
  if (_removalQueue.empty()) return;
  const size_t count = _removalQueue.size();
  platform::engine::EngineLog::Log(
      platform::FormatText("{0} About to prune {1} expired offer{2}", DebugPrefix, static_cast<int64_t>(count), count >= 2 ? "s" : ""));
  // Compares pointers, so exactly the queued objects go. The queue is a member and must be emptied
  // afterwards, or the next pass would log and remove them again.
  for (const auto& item : _removalQueue) std::erase(_trackedItems, item);
  _removalQueue.clear();
}

void OffersService::OnLureOffersAdded(const std::vector<Data::LureOfferDTO>& lureOffers) {
  if (lureOffers.empty()) return;
  // CreateLureOfferShopModels takes a mutable list, so it works on a copy of the event's records.
  auto records = lureOffers;
  // Index counts from 1 and the insert position from 0: a first record with Index 4 goes in at 3.
  // The first record as received decides, not the lowest.
  const int32_t index = static_cast<int32_t>(lureOffers.front().Index) - 1;
  _offersModel->InsertLureOfferShopItems(index, CreateLureOfferShopModels(records));
  // Brings back items pruned earlier that the model still lists; the next pass disables and drops
  // them again.
  _trackedItems = _offersModel->ShopItems;
}

void OffersService::UpdateLureOffers(const std::vector<Data::LureOfferDTO>& lureOffers) {
  _offersModel->LureOffers = lureOffers;
  std::vector<std::shared_ptr<OfferShopItemModel>> items;
  // Keeps the other offers in their order; the new lures are then added at the end.
  for (const auto& item : _offersModel->ShopItems)
    if (item->Category != ShopItemType::Lures) items.push_back(item);
  auto lures = CreateLureOfferShopModels(_offersModel->LureOffers);
  items.insert(items.end(), lures.begin(), lures.end());
  _offersModel->ShopItems = std::move(items);
  _trackedItems = _offersModel->ShopItems;
}

Task<> OffersService::FetchOffers() {
  platform::engine::EngineLog::Log(std::string(DebugPrefix) + " Fetching the up to date offers");
  std::vector<Data::UserOfferDTO> userOffers;
  std::vector<Data::LureOfferDTO> lureOffers;
  std::exception_ptr failure;
  try {
    userOffers = co_await _shopNetworking->GetUserOffers();
    lureOffers = co_await _shopNetworking->GetLureOffers();
  } catch (...) {
    // The failure is kept and handled after the catch block, then rethrown so that whoever awaits
    // the task sees it.
    failure = std::current_exception();
  }
  if (failure) {
    _gameSession->InvalidateSession(failure);
    std::rethrow_exception(failure);
  }
  // Reached only when both requests succeeded, so a failure of the second one leaves the current
  // offers as they were.
  SaveOffers(std::move(userOffers), std::move(lureOffers));
}

}  // namespace game::features::shop

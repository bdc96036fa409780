/*
 * Turns daily maxima and purchase periods from the balance data into live counters that are
 * lowered by server figures and renewed as time passes. OnStorageSynced loads the maxima,
 * Initialise copies them into the current entries and lays the user's start-up figures over them,
 * and OnPostProcess does the same with later deltas. The sync has to come before Initialise, or
 * there are no maxima to copy. Placements renew by calendar day and shop items by a period counted
 * from the last purchase, in both cases when they are read, not by a timer.
 */
#include "game/services/ads/advertisement_limit_service.h"

#include <utility>

#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/log_utils.h"
#include "libs/game_utils/time_formatter.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "shared_model/protocol/data/change_properties_dto.h"
#include "shared_model/storage/shop_tables_1.h"

namespace game::services::ads {

using Orvendal::Common::CustomDate;
using Orvendal::Logger::Log;
namespace Enums = ::Common::Base::Types::Enums;

namespace {
// The Ad currency's item id.
constexpr int16_t AdCurrencyId = 5;
}  // namespace

AdvertisementLimitService::AdvertisementLimitService(
    std::shared_ptr<networking::ApiOperationHandlerBinding> apiOperationHandlerBinding,
    std::shared_ptr<balancing::IAdsLimitBalancingProvider> adsLimitBalancingProvider,
    std::shared_ptr<startup::AppEventsData> appEventsData)
    : _apiOperationHandlerBinding(std::move(apiOperationHandlerBinding)),
      _adsLimitBalancingProvider(std::move(adsLimitBalancingProvider)),
      _appEventsData(std::move(appEventsData)),
      _postProcess(this, &AdvertisementLimitService::OnPostProcess),
      _alive(std::make_shared<AdvertisementLimitService*>(this)) {
  // The handler holds only a weak pointer to _alive, which dies with the service, so a sync
  // arriving later finds nothing to lock and does nothing.
  _appEventsData->OnStorageSynced.SubscribeOrCall(
      [alive = std::weak_ptr<AdvertisementLimitService*>(_alive)] {
        if (const auto self = alive.lock()) (*self)->OnStorageSynced();
      },
      true);
}

// _postProcess points back at this object, so the binding must let go of it before the members are
// destroyed.
AdvertisementLimitService::~AdvertisementLimitService() { Dispose(); }

void AdvertisementLimitService::OnStorageSynced() {
  // A placement without a line here gets no default entry, and GetAvailableLimit then answers
  // Unlimited until UpdatePlacementLimit stores one.
  _placementLimits[AdvertisementPlacements::ChestOpeningTimerSkip] = _adsLimitBalancingProvider->ChestSpeedUpLimit();
  _placementLimits[AdvertisementPlacements::DoubleChest] = _adsLimitBalancingProvider->ChestDoublingLimit();
  _placementLimits[AdvertisementPlacements::DailyLureUpdate] = _adsLimitBalancingProvider->DailyLureUpdate();

  namespace Grids = ::Common::Storage::GridStorageItems;
  // Kept local so that duplicates are detected within one run only; a repeated sync overwrites the
  // entries.
  std::map<int32_t, ::Common::Base::Types::Structs::ShopItemKey> keptKeys;
  for (const auto& [key, row] : Grids::ShopConfigGSI::Instance()->Values()) {
    const auto price = row->Price();
    if (price.Id != AdCurrencyId) continue;
    // The index alone keys the limits: of two sections' rows with one index the first is kept.
    const auto [kept, added] = keptKeys.emplace(key.Index, key);
    if (!added) {
      Log::Warn("Ad-paid shop items {0} and {1} share the index {2}; the limits of {0} are kept", kept->second.ToString(),
                key.ToString(), static_cast<int32_t>(key.Index));
      continue;
    }
    // Nothing counts as bought yet, and the period in hours becomes whole seconds: 1.5 hours gives
    // 5400.
    _shopItemPruchaseLimits[key.Index] =
        ShopItemsLimits{0, row->AllowedPurchaseNumberPerTimePeriod(), CustomDate::Now(),
                        static_cast<int32_t>(row->TimePeriodInHours() * 3600.0)};
  }
}

void AdvertisementLimitService::Initialise(const std::shared_ptr<UserAdsDTO>& userAds,
                                           const std::optional<std::vector<ResourcesItemDTO>>& resourcesItems) {
  if (_initialised) throw platform::InvalidOperationException("Already initialised");
  _initialised = true;
  // Defaults go in first so that the user's figures below can replace them. The loop walks a copy
  // because each update calls the listener, which must not disturb the iteration.
  for (const auto& [placement, limit] : std::map(_placementLimits)) SetDefaultPlacementLimit(placement);
  if (userAds) {
    // Writes into the caller's DTO, and has to run before UpdateFromDto reads the lure fields.
    FixLuresRefreshed(*userAds, resourcesItems);
    UpdateFromDto(*userAds);
  }
  // Subscribed last, so a delta is applied on top of the start-up figures and not overwritten by
  // them.
  _apiOperationHandlerBinding->PostProcessHandlerSubscribe(_postProcess);
  _subscribed = true;
}

void AdvertisementLimitService::SetDefaultPlacementLimit(const AdPlacement& placement) {
  UpdatePlacementLimit(placement, std::nullopt, CustomDate::Now());
}

// A given attempt count wins; with only a time the placement returns to its daily maximum; with
// neither nothing changes. For a maximum of 5, (3, now) stores 3 and (none, now) stores 5. The
// entry is replaced whole, so a count without a time also drops the earlier time, and
// GetAvailableLimit then no longer renews it.
void AdvertisementLimitService::UpdatePlacementLimit(const AdPlacement& placement, std::optional<int32_t> attemptsLeft,
                                                     std::optional<int32_t> lastAttempt) {
  AdLimitInformation entry;
  if (attemptsLeft) {
    entry.Limit = *attemptsLeft;
  } else if (lastAttempt) {
    // A placement with no known maximum falls to 0 here, not to Unlimited.
    const auto daily = _placementLimits.find(placement);
    entry.Limit = daily == _placementLimits.end() ? 0 : daily->second;
  } else {
    return;
  }
  if (lastAttempt) entry.AtDateTime = CustomDate::DateTimeFromSeconds(*lastAttempt);
  _currentAdLimits[placement] = entry;
  // Called after the entry is stored, so a listener that reads the limits back sees the new value.
  if (_shopItemsLimitsUpdated) _shopItemsLimitsUpdated();
}

// Reading can write: an entry of 0 dated yesterday, with a maximum of 3, is reset to 3, stamped
// with the current time and reported to the listener before 3 is returned.
int32_t AdvertisementLimitService::GetAvailableLimit(const AdPlacement& placement) {
  auto found = _currentAdLimits.find(placement);
  if (found == _currentAdLimits.end()) return Unlimited;
  if (found->second.AtDateTime && !Quellbay::Utils::CustomDateTimeUtils::CheckDateIsToday(*found->second.AtDateTime)) {
    // A new day has begun.
    SetDefaultPlacementLimit(placement);
    found = _currentAdLimits.find(placement);
    if (found == _currentAdLimits.end()) return Unlimited;
  }
  return found->second.Limit;
}

// With a maximum of 5 and a counter of 2, LuresRefreshed becomes 3. Without a matching counter the
// DTO keeps its own figures. A counter above the maximum gives a negative number, which callers
// testing for less than 1 treat as used up.
void AdvertisementLimitService::FixLuresRefreshed(UserAdsDTO& userAds,
                                                  const std::optional<std::vector<ResourcesItemDTO>>& resources) const {
  if (!resources || resources->empty()) return;
  for (const auto& item : *resources) {
    if (item.StorageItemId.ItemType != Enums::ItemType::Counter ||
        item.StorageItemId.ItemId != static_cast<int16_t>(Enums::CounterItemType::LureOfferRefresh))
      continue;
    // The server counts the refreshes used today; the limits keep those left.
    userAds.LuresRefreshed = _adsLimitBalancingProvider->DailyLureUpdate() - item.Value;
    // The entry needs a time, since GetAvailableLimit renews only dated entries.
    userAds.LastLureRefresh = CustomDate::Now();
    return;
  }
}

void AdvertisementLimitService::UpdateFromDto(const UserAdsDTO& userAds) {
  // The count is tested first because UpdatePlacementLimit, given a time alone, would refill the
  // placement to its daily maximum.
  if (userAds.ChestSpeedupsLeft)
    UpdatePlacementLimit(AdvertisementPlacements::ChestOpeningTimerSkip, userAds.ChestSpeedupsLeft, userAds.LastChestSpeedupAt);
  if (userAds.DoubleRewardsLeft)
    UpdatePlacementLimit(AdvertisementPlacements::DoubleChest, userAds.DoubleRewardsLeft, userAds.LastDoubleRewardsAt);
  if (userAds.LuresRefreshed)
    UpdatePlacementLimit(AdvertisementPlacements::DailyLureUpdate, userAds.LuresRefreshed, userAds.LastLureRefresh);
}

void AdvertisementLimitService::OnPostProcess(const networking::ChangePropertiesDTO& delta) {
  // Works on a copy, as the delta is const. An empty DTO stands in when no ads data came, so that
  // a lure counter arriving alone is still applied.
  UserAdsDTO userAds = delta.UserAdsChanged && !delta.UserAdsChanged->empty() ? delta.UserAdsChanged->back() : UserAdsDTO{};
  FixLuresRefreshed(userAds, delta.ResourcesItemsChanged);
  UpdateFromDto(userAds);
  if (delta.ShopItemsChanged && !delta.ShopItemsChanged->empty()) UpdateWatchedShopItems(*delta.ShopItemsChanged);
  if (delta.ShopItemsAdded && !delta.ShopItemsAdded->empty()) UpdateWatchedShopItems(*delta.ShopItemsAdded);
}

void AdvertisementLimitService::UpdateWatchedShopItems(const std::vector<ShopItemDTO>& items) {
  for (const auto& item : items) {
    const auto found = _shopItemPruchaseLimits.find(item.Index);
    // Items that are not paid for with ads have no entry and are passed over.
    if (found == _shopItemPruchaseLimits.end()) continue;
    found->second.BoughtTimes = item.PurchasedQuantity;
    found->second.LastUpdate = item.LastPurchaseAt;
  }
}

// The period runs from LastUpdate: with 1000 and a period of 86400, the purchases still count at
// 87400 and are cleared from 87401 on. The stored entry stays as it is; GetLimits is what writes
// the renewal back.
ShopItemsLimits AdvertisementLimitService::GetAvailableShopItemLimit(int32_t itemIndex) const {
  const auto found = _shopItemPruchaseLimits.find(itemIndex);
  if (found == _shopItemPruchaseLimits.end()) {
    Quellbay::Utils::LogUtils::LogConsoleErrorAndCrashReporterNonError(
        platform::FormatText("cant find shop item limit for itemindex {0}", itemIndex));
    return {};
  }
  auto limits = found->second;
  const auto now = CustomDate::Now();
  if (limits.LastUpdate + limits.Period < now) {
    limits.BoughtTimes = 0;
    limits.LastUpdate = now;
  }
  return limits;
}

// The returned reference is to the member, whose contents the next call replaces, so iterators
// into it must not be kept across calls.
const std::map<int32_t, ShopItemsLimits>& AdvertisementLimitService::GetLimits() {
  std::map<int32_t, ShopItemsLimits> renewed;
  for (const auto& [index, limits] : _shopItemPruchaseLimits) renewed[index] = GetAvailableShopItemLimit(index);
  _shopItemPruchaseLimits = std::move(renewed);
  return _shopItemPruchaseLimits;
}

void AdvertisementLimitService::Dispose() {
  // Makes a second call, or one without a completed Initialise, do nothing.
  if (!std::exchange(_subscribed, false)) return;
  _apiOperationHandlerBinding->PostProcessHandlerUnsubscribe(_postProcess);
}

}  // namespace game::services::ads

/*
 * Derives live views from the single dictionary of rod cards. A change to a rod arrives as a new
 * record, passes through the current area's filter and from there reaches the equipped rod and the
 * upgradeable rods; the best rod is taken from the full dictionary, whatever the area. Changing
 * the area re-evaluates that filter, so the views behind it follow without listening to the
 * location themselves. The upgradeable view also listens to inventory amounts.
 */
#include "game/features/cards/rod_card_sets.h"

#include "game/player_state/locations_data.h"
#include "game/player_state/user_inventory.h"

namespace game::features::cards {

LocationRodCardsData::LocationRodCardsData(std::shared_ptr<RodCardsData> rodCardsData,
                                           std::shared_ptr<player_state::ILocationsData> locationsData)
    : _rodCardsData(std::move(rodCardsData)) {
  // Created before the location subscription, whose callback dereferences it and may run during
  // Subscribe. Its predicate reads _currentLocation at each evaluation, and area 0 applies until a
  // location arrives.
  _currentLocationRodsFilter = std::make_unique<RodFilter>(
      _rodCardsData->Rods(), [this](const int16_t&, const RodCardPtr& rod) { return rod->UsableIn(_currentLocation); });
  _locationTracker = locationsData->CurrentLocation().Subscribe([this](int16_t location) {
    // Must be set before Reevaluate, since the filter's predicate reads it.
    _currentLocation = location;
    _currentLocationRodsFilter->Reevaluate();
  });
}

const RodDictionary& LocationRodCardsData::GetLocationRods(int16_t location) {
  // The index operator leaves an empty slot on the first request, and the filter is then built
  // into it. The area is captured by value, so this view stays on its own area when the player
  // moves. Filters are not erased, which keeps the returned reference valid while this object
  // lives.
  auto& filter = _locationsRodsFilters[location];
  if (!filter)
    filter = std::make_unique<RodFilter>(_rodCardsData->Rods(),
                                         [location](const int16_t&, const RodCardPtr& rod) { return rod->UsableIn(location); });
  return filter->FilteredDictionary();
}

void LocationRodCardsData::Dispose() {
  // The container and the destructor may both call Dispose; the flag makes the second call do
  // nothing.
  if (_disposed) return;
  _disposed = true;
  _currentLocationRodsFilter->Dispose();
  if (_locationTracker) _locationTracker->Dispose();
  // The dictionaries handed out stay alive with this object; only their
  // subscriptions end.
  for (auto& [location, filter] : _locationsRodsFilters) filter->Dispose();
}

EquippedRodCardsData::EquippedRodCardsData(std::shared_ptr<LocationRodCardsData> locationRodCardsData)
    : _locationRodCardsData(std::move(locationRodCardsData)) {
  _equippedRodsFilter = std::make_unique<RodFilter>(_locationRodCardsData->CurrentLocationRods(),
                                                    [](const int16_t&, const RodCardPtr& rod) { return rod->Equipped; });
  _locationRodsTracker = std::make_unique<RodObserver>(
      _equippedRodsFilter->FilteredDictionary(), [this](const int16_t&, const RodCardPtr& rod) { _equippedRod.SetValue(rod); },
      [this](const int16_t& id, const RodCardPtr&) {
        // Clears the property only if the rod that left is the one held. When rod 7 is equipped
        // before rod 4 drops out, the property already holds 7, so the removal of 4 must not reset
        // it.
        const auto& current = _equippedRod.Get();
        if (current && current->ItemId == id) _equippedRod.SetValue(nullptr);
      },
      [this](const int16_t&, const RodCardPtr&, const RodCardPtr& rod) { _equippedRod.SetValue(rod); });
  // Rods already equipped when the view is made.
  _equippedRodsFilter->FilteredDictionary().ForEach([this](const int16_t&, const RodCardPtr& rod) { _equippedRod.SetValue(rod); });
}

void EquippedRodCardsData::Dispose() {
  if (_equippedRodsFilter) _equippedRodsFilter->Dispose();
  if (_locationRodsTracker) _locationRodsTracker->Dispose();
}

BestRodCardsData::BestRodCardsData(std::shared_ptr<RodCardsData> rodCardsData) : _rodCardsData(std::move(rodCardsData)) {
  // The scan covers rods already present, and the observer takes over for later changes.
  Scan();
  _bestRodsObserver = std::make_unique<RodObserver>(
      _rodCardsData->Rods(), [this](const int16_t&, const RodCardPtr& rod) { OnAddedOrReplaced(rod); },
      [this](const int16_t&, const RodCardPtr& rod) { OnRemoved(rod); },
      [this](const int16_t&, const RodCardPtr&, const RodCardPtr& rod) { OnAddedOrReplaced(rod); });
}

// A full pass over the unlocked rods. The strict comparison keeps the earlier of two equals:
// points of 50, 50 and 40 select the first rod. With no unlocked rod the property becomes null.
void BestRodCardsData::Scan() {
  RodCardPtr candidate;
  _rodCardsData->Rods().ForEach([&candidate](const int16_t&, const RodCardPtr& rod) {
    if (rod->ItemLocked) return;
    if (!candidate || Points(*rod) > Points(*candidate)) candidate = rod;
  });
  _bestRod.SetValue(candidate);
}

void BestRodCardsData::OnAddedOrReplaced(const RodCardPtr& rod) {
  if (rod->ItemLocked) return;
  const auto& best = _bestRod.Get();
  // Avoids a rescan by comparing with the current best alone. Against a best of 80 points, another
  // rod with 80 is ignored and one with 81 takes over.
  if (!best || best->ItemId == rod->ItemId || Points(*rod) > Points(*best)) _bestRod.SetValue(rod);
}

void BestRodCardsData::OnRemoved(const RodCardPtr& rod) {
  if (rod->ItemLocked) return;
  const auto& best = _bestRod.Get();
  // Losing any other rod cannot change the maximum, so only the best one's removal costs a scan.
  if (best && best->ItemId == rod->ItemId) Scan();
}

void BestRodCardsData::Dispose() {
  if (_bestRodsObserver) _bestRodsObserver->Dispose();
}

namespace {

// The next step of each part, in the order the affordability check tries
// them: pole, reel, line, handle.
std::vector<std::optional<player_state::RodPartUpgrade>> NextSteps(const RodCardData& rod) {
  // Each part's step has its own type; this lifts it into the common one so that callers can loop
  // over the parts. A part without a next step stays as an empty entry, which callers skip.
  const auto wrap = [](const auto& step) -> std::optional<player_state::RodPartUpgrade> {
    if (!step) return std::nullopt;
    return player_state::RodPartUpgrade(*step);
  };
  return {wrap(rod.GetNextPoleUpgrade()), wrap(rod.GetNextReelUpgrade()), wrap(rod.GetNextLineUpgrade()),
          wrap(rod.GetNextHandleUpgrade())};
}

}  // namespace

// One view per price item of each part's next step; a part is affordable
// while every one of its views holds at least its price.
struct UpgradeableRodsData::PriceTracker {
  struct Part {
    std::vector<std::pair<std::shared_ptr<player_state::ItemValueView>, int32_t>> prices;
    // An empty price list counts as not affordable, the same rule as CanPurchaseRodPartUpgrade.
    // With a price of 100 of one item and 2 of another, holding 150 and 1 fails; a second unit of
    // the latter makes it pass.
    bool Affordable() const {
      if (prices.empty()) return false;
      for (const auto& [view, price] : prices)
        if (!view->HasValue() || view->Value().Value < price) return false;
      return true;
    }
  };
  RodCardPtr rod;
  std::vector<Part> parts;
  std::vector<platform::DisposablePtr> subscriptions;
  bool Any() const {
    for (const auto& part : parts)
      if (part.Affordable()) return true;
    return false;
  }
  // The callbacks hold a raw pointer to this tracker, so they have to end before its members are
  // destroyed.
  ~PriceTracker() {
    for (auto& subscription : subscriptions) subscription->Dispose();
  }
};

UpgradeableRodsData::UpgradeableRodsData(std::shared_ptr<LocationRodCardsData> locationRodCardsData,
                                         std::shared_ptr<player_state::IUserInventoryReader> userInventoryReader)
    : _userInventoryReader(std::move(userInventoryReader)) {
  // Subscribed before the dictionary is first filled, so the flag follows those additions too.
  _countSubscription = _locationUpgradeableRods.ObserveCountChanged().Subscribe(
      [this](size_t count) { _locationHasUpgradeableRod.SetValue(count > 0); });
  const auto& current = locationRodCardsData->CurrentLocationRods();
  current.ForEach([this](const int16_t&, const RodCardPtr& rod) {
    StartTracking(rod);
    // StartTracking may already have added the rod if a view calls back on subscription; the
    // lookup avoids writing it a second time.
    if (CanPurchaseAnyRodPartUpgrade(*rod) && !_locationUpgradeableRods.Find(rod->ItemId))
      _locationUpgradeableRods.Set(rod->ItemId, rod);
  });
  _locationRodsTracker = std::make_unique<RodObserver>(
      current,
      [this](const int16_t&, const RodCardPtr& rod) {
        StartTracking(rod);
        if (CanPurchaseAnyRodPartUpgrade(*rod) && !_locationUpgradeableRods.Find(rod->ItemId))
          _locationUpgradeableRods.Set(rod->ItemId, rod);
      },
      [this](const int16_t& id, const RodCardPtr&) {
        StopTracking(id);
        _locationUpgradeableRods.Remove(id);
      },
      [this](const int16_t& id, const RodCardPtr&, const RodCardPtr& rod) {
        // The old tracker goes first, since its callbacks would write the outdated record. Write
        // then stores the new record even if the rod was already listed, which the price callbacks
        // would not do.
        StopTracking(id);
        Write(rod, CanPurchaseAnyRodPartUpgrade(*rod));
        StartTracking(rod);
      });
}

UpgradeableRodsData::~UpgradeableRodsData() {
  // Ends the rod observer first, so no new tracker can start while the existing ones are being
  // dropped.
  if (_locationRodsTracker) _locationRodsTracker->Dispose();
  if (_countSubscription) _countSubscription->Dispose();
  _rodPricesTrackers.clear();
}

bool UpgradeableRodsData::CanPurchaseRodPartUpgrade(const player_state::RodPartData* step) const {
  if (!step || step->Price.empty()) return false;
  for (const auto& item : step->Price) {
    int32_t held = 0;
    // An item whose amount cannot be read counts as not held. One short item is enough to refuse
    // the whole step.
    if (!_userInventoryReader->TryGetItemAmount(item.Type, item.Id, held) || held < item.Value) return false;
  }
  return true;
}

bool UpgradeableRodsData::CanPurchaseAnyRodPartUpgrade(const RodCardData& rod) const {
  for (const auto& step : NextSteps(rod))
    if (step && CanPurchaseRodPartUpgrade(&player_state::PartData(*step))) return true;
  return false;
}

void UpgradeableRodsData::Write(const RodCardPtr& rod, bool affordable) {
  if (affordable)
    _locationUpgradeableRods.Set(rod->ItemId, rod);
  else
    _locationUpgradeableRods.Remove(rod->ItemId);
}

void UpgradeableRodsData::StartTracking(const RodCardPtr& rod) {
  auto tracker = std::make_unique<PriceTracker>();
  tracker->rod = rod;
  for (const auto& step : NextSteps(*rod)) {
    if (!step) continue;
    PriceTracker::Part part;
    for (const auto& item : player_state::PartData(*step).Price)
      part.prices.emplace_back(_userInventoryReader->GetReactive({item.Type, item.Id}), item.Value);
    tracker->parts.push_back(std::move(part));
  }
  // The parts are complete before the first subscription, so a callback that runs at once sees all
  // the prices. The raw pointer stays valid when the owning pointer moves into the map.
  auto* raw = tracker.get();
  for (const auto& part : raw->parts)
    for (const auto& [view, price] : part.prices)
      raw->subscriptions.push_back(view->Subscribe([this, raw](const player_state::ItemValue&) {
        const bool affordable = raw->Any();
        const bool present = _locationUpgradeableRods.Find(raw->rod->ItemId) != nullptr;
        // Writes only when the rod enters or leaves the affordable state. For a single price of
        // 100, going from 120 to 110 changes nothing, while dropping to 90 removes the rod.
        if (affordable && !present) _locationUpgradeableRods.Set(raw->rod->ItemId, raw->rod);
        if (!affordable && present) _locationUpgradeableRods.Remove(raw->rod->ItemId);
      }));
  _rodPricesTrackers[rod->ItemId] = std::move(tracker);
}

void UpgradeableRodsData::StopTracking(int16_t rodId) { _rodPricesTrackers.erase(rodId); }

}  // namespace game::features::cards

/*
 * Chains live filters so that one card written to LureCardsData reaches every view.
 * LocationLureCardsData narrows the cards by area, and the equipped and upgradeable views each
 * filter its current-area dictionary again. Inputs that are not part of a card, namely the current
 * location and the currency balances, come through subscriptions that trigger Reevaluate. The
 * callbacks capture this, so each class ends its subscriptions in Dispose, which its destructor
 * also calls.
 */
#include "game/features/cards/lure_card_sets.h"

#include "game/player_state/inventory_trackers.h"
#include "game/player_state/locations_data.h"

namespace game::features::cards {

LocationLureCardsData::LocationLureCardsData(std::shared_ptr<LureCardsData> lureCardsData,
                                             std::shared_ptr<player_state::ILocationsData> locationsData)
    : _lureCardsData(std::move(lureCardsData)), _locationsData(std::move(locationsData)) {
  // Built before the subscription below, whose callback dereferences it.
  _currentLocationLuresFilter = std::make_unique<LureFilter>(
      _lureCardsData->Lures(), [this](const int16_t&, const LureCardPtr& lure) { return lure->LocationId == _currentLocation; });
  _locationTracker = _locationsData->CurrentLocation().Subscribe([this](int16_t location) {
    // Assigned before Reevaluate because the predicate reads this member; in the other order the
    // filter would select the previous area's lures.
    _currentLocation = location;
    _currentLocationLuresFilter->Reevaluate();
  });
}

LocationLureCardsData::~LocationLureCardsData() { Dispose(); }

const LureDictionary& LocationLureCardsData::GetLocationLures(int32_t location) {
  // Creates an empty slot on first request, filled just below. The filter lives on the heap, so
  // the returned reference stays valid as the map grows.
  auto& filter = _locationsLuresFilters[location];
  if (!filter)
    filter = std::make_unique<LureFilter>(
        _lureCardsData->Lures(), [location](const int16_t&, const LureCardPtr& lure) { return lure->LocationId == location; });
  return filter->FilteredDictionary();
}

void LocationLureCardsData::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _currentLocationLuresFilter->Dispose();
  if (_locationTracker) _locationTracker->Dispose();
  // The dictionaries handed out stay alive with this object; only their
  // subscriptions end.
  for (auto& [location, filter] : _locationsLuresFilters) filter->Dispose();
}

EquippedLureCardsData::EquippedLureCardsData(std::shared_ptr<LocationLureCardsData> locationLureCardsData)
    : _locationLureCardsData(std::move(locationLureCardsData)) {
  _equippedLuresFilter = std::make_unique<LureFilter>(_locationLureCardsData->CurrentLocationLures(),
                                                      [](const int16_t&, const LureCardPtr& lure) { return lure->Equipped; });
  _locationLuresTracker = std::make_unique<Quellbay::Utils::ReactiveDictionaryObserver<int16_t, LureCardPtr>>(
      _equippedLuresFilter->FilteredDictionary(), [this](const int16_t&, const LureCardPtr& lure) { _equippedLure.SetValue(lure); },
      [this](const int16_t& id, const LureCardPtr&) {
        // Clears the property only if the removed lure is still the current one. When 5 replaces 3
        // and its addition arrives first, the later removal of 3 leaves 5 in place.
        const auto& current = _equippedLure.Get();
        if (current && current->ItemId == id) _equippedLure.SetValue(nullptr);
      },
      [this](const int16_t&, const LureCardPtr&, const LureCardPtr& lure) { _equippedLure.SetValue(lure); });
}

void EquippedLureCardsData::Dispose() {
  if (_equippedLuresFilter) _equippedLuresFilter->Dispose();
  if (_locationLuresTracker) _locationLuresTracker->Dispose();
}

UpgradeableLocationLureCardsData::UpgradeableLocationLureCardsData(
    std::shared_ptr<LocationLureCardsData> locationLureCardsData,
    std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
    std::shared_ptr<player_state::IInventoryCurrencyTracker> inventoryCurrencyTracker)
    : _locationLureCardsData(std::move(locationLureCardsData)),
      _cardsUpgradeSystem(std::move(cardsUpgradeSystem)),
      _currencyTracker(std::move(inventoryCurrencyTracker)) {
  _upgradeableLocationLures = std::make_unique<LureFilter>(
      _locationLureCardsData->CurrentLocationLures(),
      [this](const int16_t&, const LureCardPtr& lure) { return _cardsUpgradeSystem->CanPurchaseUpgrade(*lure); });
  // The predicate depends on balances the card dictionary does not carry, so a change in either
  // currency must test every lure again; card changes arrive through the source dictionary.
  const auto reevaluate = [this](int32_t) { _upgradeableLocationLures->Reevaluate(); };
  _disposables.push_back(_currencyTracker->SoftCurrency().Subscribe(reevaluate));
  _disposables.push_back(_currencyTracker->HardCurrency().Subscribe(reevaluate));
}

void UpgradeableLocationLureCardsData::Dispose() {
  if (_upgradeableLocationLures) _upgradeableLocationLures->Dispose();
  for (auto& disposable : _disposables) disposable->Dispose();
  // Emptying the list leaves a second call, such as the destructor's, no subscription to dispose
  // again.
  _disposables.clear();
}

}  // namespace game::features::cards

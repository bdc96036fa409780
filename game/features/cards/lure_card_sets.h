#pragma once
// The player's lure cards in one reactive dictionary (insertion order: the
// card table's order, which is also the automatic upgrade's order) and the
// live views over it: the current area's lures (and any area's), the lure
// equipped in the current area, and the current area's lures the player can
// upgrade now. Nothing here computes a card; the lure cards system writes
// finished records and every view follows. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/player_state/cards/cards_faces.h"
#include "libs/game_utils/reactive_dictionary_filter.h"
#include "libs/game_utils/reactive_dictionary_observer.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_dictionary.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class ILocationsData;
class IInventoryCurrencyTracker;
}  // namespace game::player_state

namespace game::features::cards {

using player_state::LureCardData;
using player_state::LureCardPtr;
using LureDictionary = player_state::LureCardDictionary;
using LureFilter = Quellbay::Utils::ReactiveDictionaryFilter<int16_t, LureCardPtr>;

class LureCardsData final : public player_state::ILureCardsData {
 public:
  using Interfaces = platform::di::Contracts<player_state::ILureCardsData>;
  const LureDictionary& Lures() const override { return _lures; }
  void Initialise(const std::vector<LureCardPtr>& lures) {
    for (const auto& lure : lures) AddOrUpdateLure(lure);
  }
  // An addition for a new id, a replacement (announced even when equal) otherwise.
  void AddOrUpdateLure(const LureCardPtr& lure) { _lures.Set(lure->ItemId, lure); }
  void RemoveLure(int16_t lureId) { _lures.Remove(lureId); }

 private:
  platform::reactive::ReactiveDictionary<int16_t, LureCardPtr> _lures;
};

class LocationLureCardsData final : public player_state::ILocationLureCardsData, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<LureCardsData, player_state::ILocationsData>;
  using Interfaces = platform::di::Contracts<player_state::ILocationLureCardsData, platform::IDisposable>;
  LocationLureCardsData(std::shared_ptr<LureCardsData> lureCardsData, std::shared_ptr<player_state::ILocationsData> locationsData);
  ~LocationLureCardsData() override;

  const LureDictionary& CurrentLocationLures() const { return _currentLocationLuresFilter->FilteredDictionary(); }
  // The same live dictionary for every request of one area.
  const LureDictionary& GetLocationLures(int32_t location) override;
  void Dispose() override;

 private:
  const std::shared_ptr<LureCardsData> _lureCardsData;
  const std::shared_ptr<player_state::ILocationsData> _locationsData;
  int16_t _currentLocation = 0;
  std::unique_ptr<LureFilter> _currentLocationLuresFilter;
  std::map<int32_t, std::unique_ptr<LureFilter>> _locationsLuresFilters;
  platform::DisposablePtr _locationTracker;
  bool _disposed = false;
};

// Equal records count as no change of the equipped lure.
struct SameLureCard {
  bool operator()(const LureCardPtr& a, const LureCardPtr& b) const { return player_state::SameCard(a, b); }
};

class EquippedLureCardsData final : public player_state::IEquippedLureCardsData, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<LocationLureCardsData>;
  using Interfaces = platform::di::Contracts<player_state::IEquippedLureCardsData, platform::IDisposable>;
  explicit EquippedLureCardsData(std::shared_ptr<LocationLureCardsData> locationLureCardsData);
  ~EquippedLureCardsData() override { Dispose(); }

  const platform::reactive::IReadOnlyReactiveProperty<LureCardPtr>& EquippedLure() const override { return _equippedLure; }
  void Dispose() override;

 private:
  const std::shared_ptr<LocationLureCardsData> _locationLureCardsData;
  platform::reactive::ReactiveProperty<LureCardPtr, SameLureCard> _equippedLure{nullptr};
  std::unique_ptr<LureFilter> _equippedLuresFilter;
  std::unique_ptr<Quellbay::Utils::ReactiveDictionaryObserver<int16_t, LureCardPtr>> _locationLuresTracker;
};

class UpgradeableLocationLureCardsData final : public player_state::IUpgradeableLocationLureCardsData, public platform::IDisposable {
 public:
  using Interfaces = platform::di::Contracts<player_state::IUpgradeableLocationLureCardsData, platform::IDisposable>;
  using Dependencies =
      platform::di::Deps<LocationLureCardsData, player_state::ICardsUpgradeSystem, player_state::IInventoryCurrencyTracker>;
  UpgradeableLocationLureCardsData(std::shared_ptr<LocationLureCardsData> locationLureCardsData,
                                   std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem,
                                   std::shared_ptr<player_state::IInventoryCurrencyTracker> inventoryCurrencyTracker);
  ~UpgradeableLocationLureCardsData() override { Dispose(); }

  const LureDictionary& UpgradeableLocationLures() const override { return _upgradeableLocationLures->FilteredDictionary(); }
  void Dispose() override;

 private:
  const std::shared_ptr<LocationLureCardsData> _locationLureCardsData;
  const std::shared_ptr<player_state::ICardsUpgradeSystem> _cardsUpgradeSystem;
  const std::shared_ptr<player_state::IInventoryCurrencyTracker> _currencyTracker;
  std::unique_ptr<LureFilter> _upgradeableLocationLures;
  std::vector<platform::DisposablePtr> _disposables;
};

}  // namespace game::features::cards

#pragma once
// The rod cards in one reactive dictionary (insertion order: the rod table's
// order, which breaks best-rod ties) and the live views over it: the current
// area's rods (and any area's), the rod equipped in the current area and the
// player's best rod. The rods system writes finished records; every view
// follows. Main thread only.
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
class IUserInventoryReader;
}

namespace game::features::cards {

using player_state::RodCardData;
using player_state::RodCardPtr;
using RodDictionary = platform::reactive::IReadOnlyReactiveDictionary<int16_t, RodCardPtr>;
using RodFilter = Quellbay::Utils::ReactiveDictionaryFilter<int16_t, RodCardPtr>;
using RodObserver = Quellbay::Utils::ReactiveDictionaryObserver<int16_t, RodCardPtr>;

class RodCardsData final : public player_state::IRodCardsData {
 public:
  using Interfaces = platform::di::Contracts<player_state::IRodCardsData>;
  const RodDictionary& Rods() const override { return _rods; }
  void Initialise(const std::vector<RodCardPtr>& rods) {
    for (const auto& rod : rods) AddOrUpdateRod(rod);
  }
  // An addition for a new id, a replacement (announced even when equal) otherwise.
  void AddOrUpdateRod(const RodCardPtr& rod) { _rods.Set(rod->ItemId, rod); }
  void RemoveRod(int16_t rodId) { _rods.Remove(rodId); }

 private:
  platform::reactive::ReactiveDictionary<int16_t, RodCardPtr> _rods;
};

class LocationRodCardsData final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<RodCardsData, player_state::ILocationsData>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  LocationRodCardsData(std::shared_ptr<RodCardsData> rodCardsData, std::shared_ptr<player_state::ILocationsData> locationsData);
  ~LocationRodCardsData() override { Dispose(); }

  const RodDictionary& CurrentLocationRods() const { return _currentLocationRodsFilter->FilteredDictionary(); }
  // The same live dictionary for every request of one area.
  const RodDictionary& GetLocationRods(int16_t location);
  void Dispose() override;

 private:
  const std::shared_ptr<RodCardsData> _rodCardsData;
  int16_t _currentLocation = 0;
  std::unique_ptr<RodFilter> _currentLocationRodsFilter;
  std::map<int16_t, std::unique_ptr<RodFilter>> _locationsRodsFilters;
  platform::DisposablePtr _locationTracker;
  bool _disposed = false;
};

// Equal records count as no change of the equipped rod.
struct SameRodCard {
  bool operator()(const RodCardPtr& a, const RodCardPtr& b) const { return player_state::SameCard(a, b); }
};

class EquippedRodCardsData final : public player_state::IEquippedRodCardsData, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<LocationRodCardsData>;
  using Interfaces = platform::di::Contracts<player_state::IEquippedRodCardsData, platform::IDisposable>;
  explicit EquippedRodCardsData(std::shared_ptr<LocationRodCardsData> locationRodCardsData);
  ~EquippedRodCardsData() override { Dispose(); }

  const platform::reactive::IReadOnlyReactiveProperty<RodCardPtr>& EquippedRod() const override { return _equippedRod; }
  void Dispose() override;

 private:
  const std::shared_ptr<LocationRodCardsData> _locationRodCardsData;
  platform::reactive::ReactiveProperty<RodCardPtr, SameRodCard> _equippedRod{nullptr};
  std::unique_ptr<RodFilter> _equippedRodsFilter;
  std::unique_ptr<RodObserver> _locationRodsTracker;
};

// The unlocked rod with the most points of its best catch; ties keep the rod
// met first, and the best rod's own newer record always replaces it.
class BestRodCardsData final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<RodCardsData>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  explicit BestRodCardsData(std::shared_ptr<RodCardsData> rodCardsData);
  ~BestRodCardsData() override { Dispose(); }

  const platform::reactive::IReadOnlyReactiveProperty<RodCardPtr>& BestRod() const { return _bestRod; }
  void Dispose() override;

  // A rod's points: its best catch's, 0 without statistics.
  static double Points(const RodCardData& rod) { return rod.RodStatistics ? rod.RodStatistics->BestFishPoint : 0; }

 private:
  void Scan();
  void OnAddedOrReplaced(const RodCardPtr& rod);
  void OnRemoved(const RodCardPtr& rod);

  const std::shared_ptr<RodCardsData> _rodCardsData;
  platform::reactive::ReactiveProperty<RodCardPtr, SameRodCard> _bestRod{nullptr};
  std::unique_ptr<RodObserver> _bestRodsObserver;
};

// The current area's rods with a next part step the player can pay for now,
// kept current by one subscription per rod to the inventory amounts of its
// next steps' prices (no polling). Not disposed by the container: its
// subscriptions end with it.
class UpgradeableRodsData final {
 public:
  using Dependencies = platform::di::Deps<LocationRodCardsData, player_state::IUserInventoryReader>;
  UpgradeableRodsData(std::shared_ptr<LocationRodCardsData> locationRodCardsData,
                      std::shared_ptr<player_state::IUserInventoryReader> userInventoryReader);
  ~UpgradeableRodsData();
  UpgradeableRodsData(const UpgradeableRodsData&) = delete;
  UpgradeableRodsData& operator=(const UpgradeableRodsData&) = delete;

  const RodDictionary& LocationUpgradeableRods() const { return _locationUpgradeableRods; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& LocationHasUpgradeableRod() const { return _locationHasUpgradeableRod; }
  // A step that exists, has a price, and every price item held in full.
  bool CanPurchaseRodPartUpgrade(const player_state::RodPartData* step) const;
  bool CanPurchaseAnyRodPartUpgrade(const RodCardData& rod) const;

 private:
  struct PriceTracker;
  void StartTracking(const RodCardPtr& rod);
  void StopTracking(int16_t rodId);
  void Write(const RodCardPtr& rod, bool affordable);

  const std::shared_ptr<player_state::IUserInventoryReader> _userInventoryReader;
  platform::reactive::ReactiveDictionary<int16_t, RodCardPtr> _locationUpgradeableRods;
  platform::reactive::ReactiveProperty<bool> _locationHasUpgradeableRod{false};
  std::map<int16_t, std::unique_ptr<PriceTracker>> _rodPricesTrackers;
  std::unique_ptr<RodObserver> _locationRodsTracker;
  platform::DisposablePtr _countSubscription;
};

}  // namespace game::features::cards

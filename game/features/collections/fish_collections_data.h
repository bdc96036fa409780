#pragma once
// The fish collections: one record per area in build order, the area the
// album shows, and the selected fish with its caught neighbours. Every screen
// reads it; only the collections model writes.
#include <cstdint>
#include <vector>

#include "game/features/collections/collections_location_data.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_collection.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::collections {

template <class T>
using ReadOnlyProperty = platform::reactive::IReadOnlyReactiveProperty<T>;

class IFishCollectionsData {
 public:
  virtual ~IFishCollectionsData() = default;
  virtual const platform::reactive::ReactiveCollection<CollectionsLocationData>& CollectionsData() const = 0;
  virtual const ReadOnlyProperty<CollectionsLocationData>& CurrentLocation() const = 0;
  virtual const ReadOnlyProperty<CollectionsFishData>& CurrentSelectedFish() const = 0;
  virtual const ReadOnlyProperty<CollectionsFishData>& PreviousFish() const = 0;
  virtual const ReadOnlyProperty<CollectionsFishData>& NextFish() const = 0;
};

class FishCollectionsData final : public IFishCollectionsData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<IFishCollectionsData>;

  FishCollectionsData() = default;
  FishCollectionsData(const FishCollectionsData&) = delete;
  FishCollectionsData& operator=(const FishCollectionsData&) = delete;

  const platform::reactive::ReactiveCollection<CollectionsLocationData>& CollectionsData() const override { return _collectionData; }
  const ReadOnlyProperty<CollectionsLocationData>& CurrentLocation() const override { return _currentLocation; }
  const ReadOnlyProperty<CollectionsFishData>& CurrentSelectedFish() const override { return _currentSelectedFish; }
  const ReadOnlyProperty<CollectionsFishData>& PreviousFish() const override { return _previousFish; }
  const ReadOnlyProperty<CollectionsFishData>& NextFish() const override { return _nextFish; }

  // Null when the collection has no area of that id.
  const CollectionsLocationData* FindLocation(int32_t locationId) const;

  void UpdateCollectionsData(const std::vector<CollectionsLocationData>& records);
  // Writes an equal record again in its place (a replacement notice), else
  // appends it.
  void UpdateCollectionItem(const CollectionsLocationData& record);
  void TryUpdateCurrenLocation(int32_t locationId);
  // Another area clears the selection first. An id without a record keeps
  // the current area, with a warning.
  void UpdateCurrentLocation(int32_t locationId);
  void ResetCurrentFish();
  void UpdateUncollectedRewards(int32_t locationId, int32_t newRewardsCount);
  // The selection is not recomputed.
  void UpdateFishInLocation(int32_t locationId, const CollectionsFishData& fish);
  void TryUpdateCurrentFish();
  // Selects a fish of the current area and its nearest caught neighbours,
  // wrapping around the ends. An id that is not one of the area's fish
  // changes nothing, with a warning.
  void UpdateCurrentFish(int16_t fishID);

 private:
  std::optional<size_t> IndexOf(int32_t locationId) const;

  platform::reactive::ReactiveCollection<CollectionsLocationData> _collectionData;
  platform::reactive::ReactiveProperty<CollectionsLocationData> _currentLocation;
  platform::reactive::ReactiveProperty<CollectionsFishData> _currentSelectedFish;
  platform::reactive::ReactiveProperty<CollectionsFishData> _previousFish;
  platform::reactive::ReactiveProperty<CollectionsFishData> _nextFish;
};

}  // namespace game::features::collections

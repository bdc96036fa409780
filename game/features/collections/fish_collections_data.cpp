/*
 * Holds the area records, a copy of the one on show, and the selected fish with its two
 * neighbours. A change goes to the list first; the shown area is then copied again if its id
 * matches, and the selection is rebuilt from that copy. The order matters, because
 * UpdateCurrentFish searches the shown area and not the list. A change that leaves out the last
 * step leaves the three fish properties as they were.
 */
#include "game/features/collections/fish_collections_data.h"

#include "libs/foundation/log.h"

namespace game::features::collections {

using Orvendal::Logger::Log;

namespace {

enum class Direction { Next = 1, Previous = -1 };

// The nearest caught fish from `i` in `direction`, wrapping; the fish at `i`
// when no other is caught.
const CollectionsFishData& FindFish(const std::vector<CollectionsFishData>& fish, size_t i, Direction direction) {
  // `i` must be a valid index; that also rules out an empty list, for which the remainder below
  // would divide by zero.
  const auto n = static_cast<std::ptrdiff_t>(fish.size());
  const auto step = static_cast<std::ptrdiff_t>(direction);
  auto j = static_cast<std::ptrdiff_t>(i);
  while (true) {
    // Adding n keeps the sum from going negative: with four fish, Previous from 0 gives (0 - 1 +
    // 4) % 4 = 3.
    j = (j + step + n) % n;
    if (fish[static_cast<size_t>(j)].CaughtNum >= 1) return fish[static_cast<size_t>(j)];
    // True only after a full circle in which nothing was caught, the start included; without it
    // the loop would not end.
    if (j == static_cast<std::ptrdiff_t>(i)) return fish[i];
  }
}

}  // namespace

std::optional<size_t> FishCollectionsData::IndexOf(int32_t locationId) const {
  for (size_t i = 0; i < _collectionData.Count(); ++i)
    if (_collectionData[i].ID == locationId) return i;
  return std::nullopt;
}

const CollectionsLocationData* FishCollectionsData::FindLocation(int32_t locationId) const {
  const auto index = IndexOf(locationId);
  return index ? &_collectionData[*index] : nullptr;
}

void FishCollectionsData::UpdateCollectionsData(const std::vector<CollectionsLocationData>& records) {
  for (const auto& record : records) UpdateCollectionItem(record);
}

void FishCollectionsData::UpdateCollectionItem(const CollectionsLocationData& record) {
  if (const auto index = _collectionData.IndexOf(record)) _collectionData.Set(*index, record);
  else _collectionData.Add(record);
  TryUpdateCurrenLocation(record.ID);
}

void FishCollectionsData::TryUpdateCurrenLocation(int32_t locationId) {
  if (locationId == _currentLocation.Get().ID) UpdateCurrentLocation(locationId);
}

void FishCollectionsData::UpdateCurrentLocation(int32_t locationId) {
  const auto index = IndexOf(locationId);
  if (!index) {
    Log::Warn("[FishCollectionsData] No collection of location {0}; the current one is kept", locationId);
    return;
  }
  // A refresh of the area already shown skips the reset, so the selected fish survives it.
  if (locationId != _currentLocation.Get().ID) ResetCurrentFish();
  _currentLocation.SetValue(_collectionData[*index]);
}

void FishCollectionsData::ResetCurrentFish() {
  _nextFish.SetValue({});
  _previousFish.SetValue({});
  _currentSelectedFish.SetValue({});
}

void FishCollectionsData::UpdateUncollectedRewards(int32_t locationId, int32_t newRewardsCount) {
  const auto index = IndexOf(locationId);
  if (!index) return;
  _collectionData.Set(*index, _collectionData[*index].WithRewardCount(newRewardsCount));
  TryUpdateCurrenLocation(locationId);
  // Runs even when the changed area is not the shown one; the same fish is then selected again
  // from an unchanged list.
  TryUpdateCurrentFish();
}

void FishCollectionsData::UpdateFishInLocation(int32_t locationId, const CollectionsFishData& fish) {
  const auto index = IndexOf(locationId);
  if (!index) return;
  _collectionData.Set(*index, _collectionData[*index].WithFishData(fish));
  TryUpdateCurrenLocation(locationId);
}

void FishCollectionsData::TryUpdateCurrentFish() {
  if (!_currentSelectedFish.Get().IsEmpty()) UpdateCurrentFish(_currentSelectedFish.Get().ID);
}

void FishCollectionsData::UpdateCurrentFish(int16_t fishID) {
  const CollectionsLocationData& location = _currentLocation.Get();
  const auto* list = location.FishData.get();
  std::optional<size_t> index;
  if (list)
    for (size_t i = 0; i < list->size() && !index; ++i)
      if ((*list)[i].ID == fishID) index = i;
  if (!index) {
    Log::Warn("[FishCollectionsData] No fish {0} in location {1}; the selection is kept", fishID, location.ID);
    return;
  }
  // Held here: the list outlives the writes below even if the area is replaced meanwhile.
  const CollectionsFishList keep = location.FishData;
  // Neighbours go first, so that whoever reacts to the selected fish finds them already matching
  // it. With fish 5, 6 and 7, of which 5 and 7 are caught, selecting 6 gives 7 as next and 5 as
  // previous.
  _nextFish.SetValue(FindFish(*keep, *index, Direction::Next));
  _previousFish.SetValue(FindFish(*keep, *index, Direction::Previous));
  _currentSelectedFish.SetValue((*keep)[*index]);
}

}  // namespace game::features::collections

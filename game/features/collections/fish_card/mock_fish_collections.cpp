/*
 * Stands in for the player's collections with random records, keeping a current area, a selected
 * fish and that fish's two neighbours. The calls build on each other: SetLocations fills the
 * areas, SelectLocation or ResetLocation makes one current, and only then can SelectFish find a
 * fish in it. Selecting goes through SetCurrentFish, which works out the neighbours anew, so next
 * and previous simply select a stored neighbour. The private setters pair each property with its
 * display copy.
 */
#include "game/features/collections/fish_card/mock_fish_collections.h"

#if ORV_DEVELOPER_TOOLS
#include <utility>

#include "game/ui/view_entry_systems.h"
#include "libs/foundation/log.h"
#include "platform/engine/engine_random.h"
#include "shared_model/storage/fish_tables_1.h"
#include "shared_model/storage/item_tables_2.h"

namespace game::features::collections {

namespace {

using Orvendal::Logger::Log;
using platform::engine::Random;
namespace Grids = ::Common::Storage::GridStorageItems;

constexpr const char* MockLogPrefix = "[MockFishCollections]";

// Drawn in field order; the integer ranges include both ends as the records
// are described, the engine's range leaving out its maximum.
CollectionsFishData MadeUpFish(int16_t id, std::string name, ItemRarity rarity) {
  CollectionsFishData fish;
  fish.ID = id;
  fish.Name = std::move(name);
  fish.ItemRarity = rarity;
  // True in about half of the draws.
  fish.HasReward = Random::value() > 0.5f;
  // With the maximum left out, this gives 0 to 12 stars.
  fish.Stars = Random::Range(0, 13);
  fish.BestLenght = Random::Range(1, 300);
  fish.BestWeight = Random::Range(100, 10000);
  fish.BestScore = Random::Range(1, 500);
  fish.CaughtNum = Random::Range(1, 100);
  return fish;
}

}  // namespace

void MockFishCollections::Construct(std::shared_ptr<ui::FishDemonstrationViewEntrySystem> fishDemonstrationViewEntrySystem) {
  _fishDemonstrationViewEntrySystem = std::move(fishDemonstrationViewEntrySystem);
}

// Goes through the fish table once per area, so the list is grouped by area and a fish whose area
// is not in the location table is left out. Each call draws new records and makes no area current.
void MockFishCollections::SetLocations() {
  auto fishes = std::make_shared<std::vector<CollectionsFishData>>();
  for (const auto& [areaId, area] : Grids::Location::LocationGSI::Instance()->Values())
    for (const auto& [key, row] : Grids::FishGSI::Instance()->Values())
      if (row->LocationId() == areaId) fishes->push_back(MadeUpFish(key.ItemId, row->Name(), row->Rarity()));
  CollectionsLocationData all;
  all.ID = 1;
  all.LocationName = "All locations";
  all.IsOpened = true;
  // The size has to be read before the list is moved away on the next line.
  all.UncollectedFirstCatchRewardsCount = static_cast<int32_t>(fishes->size());
  all.FishData = std::move(fishes);
  SetLocationsData({std::move(all)});
}

// Replaces the whole list but leaves the current area and the selected fish as they were until
// they are selected again.
void MockFishCollections::SetLocationsData(const std::vector<CollectionsLocationData>& locations) {
  _locationsData.Clear();
  for (const auto& location : locations) _locationsData.Add(location);
  _locationsDataDisplay = _locationsData.Items();
}

void MockFishCollections::SelectLocation(int32_t) { UseLocationAtIndex(); }

void MockFishCollections::ResetLocation() { UseLocationAtIndex(); }

void MockFishCollections::UseLocationAtIndex() {
  // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
  // With the single area of SetLocations only index 0 passes.
  if (_locationIndex < 0 || static_cast<size_t>(_locationIndex) >= _locationsData.Count()) {
    Log::Error("{0} No area at index {1} of {2}", MockLogPrefix, _locationIndex, static_cast<int32_t>(_locationsData.Count()));
    return;
  }
  SetCurrentLocation(_locationsData[static_cast<size_t>(_locationIndex)]);
}

void MockFishCollections::SelectFish(int16_t) {
  const auto& fishes = _currentLocation.Get().FishData;
  // An area with a null list counts as having no fish, so any index ends in the error line.
  const size_t count = fishes ? fishes->size() : 0;
  if (_fishIndex < 0 || static_cast<size_t>(_fishIndex) >= count) {
    Log::Error("{0} No fish at index {1} of the {2} of the current area", MockLogPrefix, _fishIndex, static_cast<int32_t>(count));
    return;
  }
  SetCurrentFish((*fishes)[static_cast<size_t>(_fishIndex)]);
}

void MockFishCollections::SelectNextFish() { SetCurrentFish(_nextFish.Value()); }

void MockFishCollections::SelectPreviousFish() { SetCurrentFish(_previousFish.Value()); }

void MockFishCollections::ClearSelectedFish() {
  SetNextFish({});
  SetPreviousFish({});
  SetSelectedFish({});
}

// Selects nothing itself, and does nothing until Construct has supplied the entry system.
void MockFishCollections::Open() {
  if (_fishDemonstrationViewEntrySystem) _fishDemonstrationViewEntrySystem->Open();
}

// By value: the fish may be one of the neighbours written below.
void MockFishCollections::SetCurrentFish(CollectionsFishData fish) {
  const auto fishes = _currentLocation.Get().FishData;
  if (!fishes || fishes->empty()) {
    Log::Error("{0} The current area has no fish to select", MockLogPrefix);
    return;
  }
  const auto n = static_cast<int64_t>(fishes->size());
  int64_t i = -1;
  // Matches by ID alone; if an ID occurs twice, the first one sets the position.
  for (int64_t at = 0; at < n; ++at)
    if ((*fishes)[static_cast<size_t>(at)].ID == fish.ID) {
      i = at;
      break;
    }
  // The remainder wraps around the ends: of 5 fish, the last (i = 4) gets next 0 and previous 3,
  // and the first gets previous 4. Adding n keeps the sum from going negative at i = 0, where %
  // would give a negative index. A single fish is its own neighbour on both sides.
  const auto next = (*fishes)[static_cast<size_t>((i + n + 1) % n)];
  const auto previous = (*fishes)[static_cast<size_t>((i + n - 1) % n)];
  SetNextFish(next);
  SetPreviousFish(previous);
  // Set last, so an observer of the selected fish already finds the matching neighbours.
  SetSelectedFish(fish);
}

void MockFishCollections::SetCurrentLocation(CollectionsLocationData location) {
  // The property is set first because the next line moves the value away. The selected fish and
  // its neighbours stay those of the previous area until a fish is selected.
  _currentLocation.SetValue(location);
  _currentLocationDisplay = std::move(location);
}

void MockFishCollections::SetSelectedFish(const CollectionsFishData& fish) {
  _currentSelectedFish.SetValue(fish);
  _currentSelectedFishDisplay = fish;
}

void MockFishCollections::SetPreviousFish(const CollectionsFishData& fish) {
  _previousFish.SetValue(fish);
  _previousFishDisplay = fish;
}

void MockFishCollections::SetNextFish(const CollectionsFishData& fish) {
  _nextFish.SetValue(fish);
  _nextFishDisplay = fish;
}

}  // namespace game::features::collections
#endif

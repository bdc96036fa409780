#pragma once
// A made-up collection for trying the fish card on any fish: one area that
// holds every fish of the balance data with random records. With its flag
// set, the collections installer gives it to the card's model in place of
// the player's collections; nothing else reads it. A developer runs its
// operations by hand and reads the display copies. Developer builds only.
#if ORV_DEVELOPER_TOOLS
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/collections/fish_collections_data.h"
#include "game/features/collections/fish_collections_model.h"

namespace game::ui {
class FishDemonstrationViewEntrySystem;
}

namespace game::features::collections {

class MockFishCollections final : public IFishCollectionsModel, public IFishCollectionsData {
 public:
  // Developer-set.
  bool _enabled = false;
  // The area SelectLocation and ResetLocation make current, and the fish
  // SelectFish selects in it.
  int32_t _locationIndex = 0;
  int32_t _fishIndex = 0;

  // Copies of the state, for reading.
  std::vector<CollectionsLocationData> _locationsDataDisplay;
  CollectionsLocationData _currentLocationDisplay;
  CollectionsFishData _currentSelectedFishDisplay;
  CollectionsFishData _previousFishDisplay;
  CollectionsFishData _nextFishDisplay;

  MockFishCollections() = default;
  MockFishCollections(const MockFishCollections&) = delete;
  MockFishCollections& operator=(const MockFishCollections&) = delete;

  bool Enabled() const { return _enabled; }
  void Construct(std::shared_ptr<ui::FishDemonstrationViewEntrySystem> fishDemonstrationViewEntrySystem);

  // One area, "All locations", with every fish of every area in table order.
  void SetLocations();
  void SetLocationsData(const std::vector<CollectionsLocationData>& locations);
  // The arguments are not used: the indices above choose. An index outside
  // the areas or the area's fish, or an area without fish, changes nothing
  // and writes an error line.
  void SelectFish(int16_t id) override;
  void SelectLocation(int32_t id) override;
  void ResetLocation() override;
  // Plain neighbours, wrapping around the area's ends; no fish is skipped.
  void SelectNextFish() override;
  void SelectPreviousFish() override;
  void ClearSelectedFish();
  // Opens the fish card.
  void Open();

  const platform::reactive::ReactiveCollection<CollectionsLocationData>& CollectionsData() const override { return _locationsData; }
  const ReadOnlyProperty<CollectionsLocationData>& CurrentLocation() const override { return _currentLocation; }
  const ReadOnlyProperty<CollectionsFishData>& CurrentSelectedFish() const override { return _currentSelectedFish; }
  const ReadOnlyProperty<CollectionsFishData>& PreviousFish() const override { return _previousFish; }
  const ReadOnlyProperty<CollectionsFishData>& NextFish() const override { return _nextFish; }

 private:
  void UseLocationAtIndex();
  void SetCurrentFish(CollectionsFishData fish);
  void SetCurrentLocation(CollectionsLocationData location);
  void SetSelectedFish(const CollectionsFishData& fish);
  void SetPreviousFish(const CollectionsFishData& fish);
  void SetNextFish(const CollectionsFishData& fish);

  std::shared_ptr<ui::FishDemonstrationViewEntrySystem> _fishDemonstrationViewEntrySystem;
  platform::reactive::ReactiveCollection<CollectionsLocationData> _locationsData;
  platform::reactive::ReactiveProperty<CollectionsLocationData> _currentLocation;
  platform::reactive::ReactiveProperty<CollectionsFishData> _currentSelectedFish;
  platform::reactive::ReactiveProperty<CollectionsFishData> _previousFish;
  platform::reactive::ReactiveProperty<CollectionsFishData> _nextFish;
};

}  // namespace game::features::collections
#endif

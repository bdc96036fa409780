/*
 * Declares the presenter that joins the album's view, the state of its entry and the collection
 * and reward services. Control comes in two ways: entry state changes go to one handler, and the
 * player's choices go to handlers that each take the option or fish concerned. The handles of what
 * it listens to are kept in two lists, so their lifetime is tied to this object. Services are held
 * by shared pointers, and the header therefore needs only their names, while code that calls them
 * must include their definitions.
 */
#pragma once
// Fills the album each time its entry opens: the title, the areas with the
// current one selected, the current area's fish and the star progress; then
// answers the player's choices. The album does not follow data changes
// while it is shown. A fill that fails stops where it failed and reports
// the failure; what was filled stays.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/fish_album_faces.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace Quellbay::Utils {
class CoroutineManager;
}
namespace game::fishing {
class FishingGameUiAudioSystem;
}
namespace game::services::collection_rewards {
class ICollectionRewardsData;
class ICollectionRewardsModel;
}  // namespace game::services::collection_rewards
namespace game::services::dynamic_assets {
class AddressableSpriteFactory;
class AddressablesCollectionFishRarityMaterialFactory;
class ILureCardAddressablesLoadDataProvider;
}  // namespace game::services::dynamic_assets
namespace game::services::localisation {
class LocalisationDataProvider;
}
namespace game::ui {
class FishAlbumViewEntryData;
// A forward declaration is enough because the state is only taken by reference here; code that
// reads its fields needs the full type.
struct FishAlbumViewEntryState;
class IHintService;
}  // namespace game::ui

namespace game::features::collections {
struct CollectionsFishData;
class FishCollectionsPageSystem;
class IFishCollectionsData;
class IFishCollectionsModel;
}  // namespace game::features::collections

namespace game::features::collections::album {

class FishAlbumHints;
class FishAlbumView;

class FishAlbumPresenter final : public platform::IDisposable {
 public:
  static constexpr const char* TitleKey = "FishAlbumTitle";
  static constexpr const char* RewardButtonKey = "FishAlbumRewardButton";
  // Two numbered slots parted by a full stop and a space: with positional filling, the arguments 3
  // and "Lake" give "3. Lake".
  static constexpr const char* LocationOptionFormat = "{0}. {1}";

  using Dependencies =
      platform::di::Deps<ui::FishAlbumViewEntryData, FishAlbumView, IFishCollectionsData,
                         services::localisation::LocalisationDataProvider, IFishCollectionsModel,
                         services::collection_rewards::ICollectionRewardsModel, services::collection_rewards::ICollectionRewardsData,
                         services::dynamic_assets::AddressableSpriteFactory,
                         services::dynamic_assets::ILureCardAddressablesLoadDataProvider,
                         services::dynamic_assets::AddressablesCollectionFishRarityMaterialFactory, FishCollectionsPageSystem,
                         ui::IHintService, Quellbay::Utils::CoroutineManager, fishing::FishingGameUiAudioSystem>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  // The parameters follow the order of the Dependencies list, type by type, so a service added to
  // one belongs at the same place in the other. Of the fourteen, the hint service and the
  // coroutine manager have no field of their own below; the other twelve do.
  FishAlbumPresenter(std::shared_ptr<ui::FishAlbumViewEntryData> fishAlbumViewEntryData, std::shared_ptr<FishAlbumView> fishAlbumView,
                     std::shared_ptr<IFishCollectionsData> data,
                     std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
                     std::shared_ptr<IFishCollectionsModel> fishCollectionsModel,
                     std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel,
                     std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
                     std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
                     std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> lureLoadDataProvider,
                     std::shared_ptr<services::dynamic_assets::AddressablesCollectionFishRarityMaterialFactory> rarityMaterialFactory,
                     std::shared_ptr<FishCollectionsPageSystem> fishCollecionsPageSystem, std::shared_ptr<ui::IHintService> hintService,
                     std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                     std::shared_ptr<fishing::FishingGameUiAudioSystem> uiAudioSystem);
  // The base destructor is virtual, so deleting the presenter through an IDisposable pointer also
  // runs this one.
  ~FishAlbumPresenter() override;
  // One object owns the subscriptions and view handlers. Deleting the copy operations also
  // suppresses the implicit moves, so the presenter keeps one address for its whole life.
  FishAlbumPresenter(const FishAlbumPresenter&) = delete;
  FishAlbumPresenter& operator=(const FishAlbumPresenter&) = delete;

  void Dispose() override;
  // Returns a reference to the member itself, not a new owner: copy the pointer to keep the hints
  // beyond the presenter's life.
  const std::shared_ptr<FishAlbumHints>& Hints() const { return _hints; }

 private:
  // Returns void in spite of its name, so a caller has nothing to await and cannot tell from the
  // call when the work is done.
  void FishAlbumViewEntryStateChangeAsyncHandler(const ui::FishAlbumViewEntryState& state);
  void Fill();
  // The cells of the current area's fish, their pictures from `locationId`'s atlas.
  std::vector<ui::FishAlbumItemViewData> PrepareFishesForLocation(int32_t locationId);
  // Takes an option, while PrepareFishesForLocation takes a location id. Both are int32_t, so the
  // compiler would not notice one passed in place of the other.
  void LocationChangedHandler(int32_t option);
  void FishPressedHandler(const CollectionsFishData& fish);
  // The flag lets one handler serve both cases, holding and not holding, for the same fish.
  void FishHeldHandler(const CollectionsFishData& fish, bool holding);
  void OpenCard(const CollectionsFishData& fish);
  void ClosePressedHandler();
  void RewardPressedHandler();
  void OnClose();

  std::shared_ptr<ui::FishAlbumViewEntryData> _fishAlbumViewEntryData;
  std::shared_ptr<FishAlbumView> _fishAlbumView;
  std::shared_ptr<IFishCollectionsData> _data;
  std::shared_ptr<services::localisation::LocalisationDataProvider> _localisationDataProvider;
  std::shared_ptr<IFishCollectionsModel> _fishCollectionsModel;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> _collectionRewardsModel;
  std::shared_ptr<services::collection_rewards::ICollectionRewardsData> _collectionRewardsData;
  std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> _spriteFactory;
  std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> _lureLoadDataProvider;
  std::shared_ptr<services::dynamic_assets::AddressablesCollectionFishRarityMaterialFactory> _addressablesRarityMaterialFactory;
  std::shared_ptr<FishCollectionsPageSystem> _fishCollecionsPageSystem;
  std::shared_ptr<fishing::FishingGameUiAudioSystem> _uiAudioSystem;
  std::shared_ptr<FishAlbumHints> _hints;
  // Members are destroyed in reverse order of declaration, so both lists go before the hints and
  // the service pointers above. Keep them last, so that what they hold is let go while this object
  // still owns its services.
  std::vector<platform::DisposablePtr> _subscriptions;
  std::vector<platform::DisposablePtr> _viewHandlers;
};

}  // namespace game::features::collections::album

/*
 * Connects the album view with the collection data, the model and the page system. An enabled
 * entry state makes Fill push titles, areas, fish cells and star progress into the view. The
 * view's events then come back here: choosing an area changes the model and rebuilds the cells,
 * pressing or holding a caught fish opens its card, and doing so on an uncaught one drives the
 * hint. The handlers hold a plain pointer to this object, so Dispose has to drop them before it
 * goes, which the destructor sees to.
 */
#include "game/features/collections/album/fish_album_presenter.h"

#include <exception>
#include <string>
#include <utility>

#include "game/features/collections/album/fish_album_hints.h"
#include "game/features/collections/album/fish_album_view.h"
#include "game/features/collections/fish_collections_data.h"
#include "game/features/collections/fish_collections_model.h"
#include "game/features/collections/fish_collections_page.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/services/collection_rewards/collection_rewards_data.h"
#include "game/services/collection_rewards/collection_rewards_model.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/asset_factories.h"
#include "game/services/dynamic_assets/card_load_data.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/ui/view_entries.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/async/error_sink.h"
#include "platform/system/format.h"

namespace game::features::collections::album {

namespace {

using Orvendal::Logger::Log;
using ItemTypeItemId = ::Common::Base::Types::Structs::ItemTypeItemId;

constexpr const char* LogPrefix = "[FishAlbumPresenter]";

// Either sign is enough: a fish with CaughtNum 0 and Stars 2 counts as caught.
bool Caught(const CollectionsFishData& fish) { return fish.CaughtNum > 0 || fish.Stars > 0; }

}  // namespace

FishAlbumPresenter::FishAlbumPresenter(
    std::shared_ptr<ui::FishAlbumViewEntryData> fishAlbumViewEntryData, std::shared_ptr<FishAlbumView> fishAlbumView,
    std::shared_ptr<IFishCollectionsData> data, std::shared_ptr<services::localisation::LocalisationDataProvider> localisationDataProvider,
    std::shared_ptr<IFishCollectionsModel> fishCollectionsModel,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsModel> collectionRewardsModel,
    std::shared_ptr<services::collection_rewards::ICollectionRewardsData> collectionRewardsData,
    std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
    std::shared_ptr<services::dynamic_assets::ILureCardAddressablesLoadDataProvider> lureLoadDataProvider,
    std::shared_ptr<services::dynamic_assets::AddressablesCollectionFishRarityMaterialFactory> rarityMaterialFactory,
    std::shared_ptr<FishCollectionsPageSystem> fishCollecionsPageSystem, std::shared_ptr<ui::IHintService> hintService,
    std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager, std::shared_ptr<fishing::FishingGameUiAudioSystem> uiAudioSystem)
    : _fishAlbumViewEntryData(std::move(fishAlbumViewEntryData)),
      _fishAlbumView(std::move(fishAlbumView)),
      _data(std::move(data)),
      _localisationDataProvider(std::move(localisationDataProvider)),
      _fishCollectionsModel(std::move(fishCollectionsModel)),
      _collectionRewardsModel(std::move(collectionRewardsModel)),
      _collectionRewardsData(std::move(collectionRewardsData)),
      _spriteFactory(std::move(spriteFactory)),
      _lureLoadDataProvider(std::move(lureLoadDataProvider)),
      _addressablesRarityMaterialFactory(std::move(rarityMaterialFactory)),
      _fishCollecionsPageSystem(std::move(fishCollecionsPageSystem)),
      _uiAudioSystem(std::move(uiAudioSystem)) {
  // Built from the members because the parameters of the same names have been moved from by now.
  // It comes before the subscriptions since the handlers use _hints without a null check.
  _hints = std::make_shared<FishAlbumHints>(_fishAlbumView, _localisationDataProvider, std::move(hintService),
                                            std::move(coroutineManager));
  _viewHandlers.push_back(_fishAlbumView->OnLocationChanged.Add([this](int32_t option) { LocationChangedHandler(option); }));
  _viewHandlers.push_back(_fishAlbumView->OnClosePressed.Add([this] { ClosePressedHandler(); }));
  _viewHandlers.push_back(_fishAlbumView->OnRewardPressed.Add([this] { RewardPressedHandler(); }));
  _viewHandlers.push_back(_fishAlbumView->OnClose().Add([this] { OnClose(); }));
  // Subscribed last, so that a state delivered during the call would find the hints and view
  // handlers in place.
  _subscriptions.push_back(_fishAlbumViewEntryData->State().Subscribe(
      [this](const ui::FishAlbumViewEntryState& state) { FishAlbumViewEntryStateChangeAsyncHandler(state); }));
}

FishAlbumPresenter::~FishAlbumPresenter() { Dispose(); }

// May run more than once: both lists are emptied, so the destructor finds nothing left to drop
// after an explicit call.
void FishAlbumPresenter::Dispose() {
  if (_hints) _hints->ClearHints();
  for (auto& subscription : _subscriptions) platform::DisposeOf(subscription);
  _subscriptions.clear();
  for (auto& handler : _viewHandlers) platform::DisposeOf(handler);
  _viewHandlers.clear();
}

void FishAlbumPresenter::FishAlbumViewEntryStateChangeAsyncHandler(const ui::FishAlbumViewEntryState& state) {
  if (!state.Enabled) return;
  // An exception is reported instead of passing into the state's notification. What Fill had
  // already sent to the view before it stays there.
  try {
    Fill();
  } catch (...) {
    platform::async::ReportError(std::current_exception());
  }
}

void FishAlbumPresenter::Fill() {
  _fishAlbumView->UpdateGeneralData(_localisationDataProvider->GetTutorialText(TitleKey),
                                    _localisationDataProvider->GetTutorialText(RewardButtonKey));

  const CollectionsLocationData current = _data->CurrentLocation().Value();
  std::vector<std::string> options;
  std::vector<int32_t> locationsWithRewards;
  int32_t currentOption = -1;
  // Options are added in the collection's order, one per area, because LocationChangedHandler
  // turns an option back into an area by that index. If the current area is the third,
  // currentOption becomes 2; with a repeated ID the first match wins.
  for (const auto& location : _data->CollectionsData()) {
    options.push_back(platform::FormatText(LocationOptionFormat, location.ID, location.LocationName));
    const auto option = static_cast<int32_t>(options.size()) - 1;
    if (location.UncollectedFirstCatchRewardsCount >= 1) locationsWithRewards.push_back(option);
    if (currentOption < 0 && location.ID == current.ID) currentOption = option;
  }
  if (currentOption < 0) {
    Log::Warn("{0} The current area {1} is not in the collection; the first one is selected", LogPrefix, current.ID);
    currentOption = 0;
  }
  _fishAlbumView->UpdateLocations(options, locationsWithRewards, currentOption);
  _fishAlbumView->UpdateFishes(PrepareFishesForLocation(current.ID));

  const int32_t milestone = _collectionRewardsModel->GetStarsToLastClaimedMilestone();
  const int32_t stars = _collectionRewardsData->StarsCount().Value();
  const std::string text = _localisationDataProvider->GetLocalisedStarsAmount(stars, milestone, "");
  const bool ready = _collectionRewardsData->HasPendingStarStepReward();
  const auto next = _collectionRewardsModel->GetNextStarProgressionReward();
  // With no next reward the view gets a default ItemTypeItemId.
  const ItemTypeItemId reward = next ? static_cast<ItemTypeItemId>(*next) : ItemTypeItemId{};
  // Without a milestone (no track) the ratio has no meaning: an empty bar.
  const float progress = milestone > 0 ? static_cast<float>(stars) / static_cast<float>(milestone) : 0.0f;
  _fishAlbumView->UpdateStarData(text, progress, reward, ready);
}

// The fish come from the data's current location, while locationId serves to pick the icons.
// Callers therefore have to make that area current first. A location without fish data gives an
// empty list.
std::vector<ui::FishAlbumItemViewData> FishAlbumPresenter::PrepareFishesForLocation(int32_t locationId) {
  std::vector<ui::FishAlbumItemViewData> cells;
  const CollectionsLocationData current = _data->CurrentLocation().Value();
  if (!current.FishData) return cells;
  for (const CollectionsFishData& fish : *current.FishData) {
    ui::FishAlbumItemViewData cell;
    cell.FishId = fish.ID;
    cell.IsActive = Caught(fish);
    // The factories are optional: without them the cell keeps its default icon or rarity and is
    // still listed.
    if (_spriteFactory && _lureLoadDataProvider)
      cell.Icon = _spriteFactory->Create(_lureLoadDataProvider->GetData(locationId, fish.ID, true));
    // An uncaught fish gets the material for None, so its true rarity is not shown.
    if (_addressablesRarityMaterialFactory)
      cell.Rarity = _addressablesRarityMaterialFactory->Create(cell.IsActive ? fish.ItemRarity : ItemRarity::None);
    cell.Stars = fish.Stars;
    // The callbacks copy the fish, as they outlive this loop and the local location data. They act
    // on the state at this moment, so a fish caught later needs the cells rebuilt before a press
    // opens its card.
    cell.ClickCallback = [this, fish] { FishPressedHandler(fish); };
    cell.HoldCallback = [this, fish](bool holding) { FishHeldHandler(fish, holding); };
    cell.HasReward = fish.HasReward;
    cells.push_back(std::move(cell));
  }
  return cells;
}

void FishAlbumPresenter::LocationChangedHandler(int32_t option) {
  // An option stands for the area at its place in the collection.
  const auto& locations = _data->CollectionsData();
  // An option outside the list is logged and leaves the selected area and the cells as they were.
  if (option < 0 || static_cast<size_t>(option) >= locations.Count()) {
    Log::Warn("{0} No area at option {1}", LogPrefix, option);
    return;
  }
  const int32_t locationId = locations[static_cast<size_t>(option)].ID;
  // Selecting comes before the rebuild because PrepareFishesForLocation reads the fish from the
  // data's current location, not from the ID it is given.
  _fishCollectionsModel->SelectLocation(locationId);
  _fishAlbumView->UpdateFishes(PrepareFishesForLocation(locationId));
}

// Shared by press and hold. Hints waiting to hide are removed first, and the fish is selected
// before the screen is requested, so the choice is already in the model by then.
void FishAlbumPresenter::OpenCard(const CollectionsFishData& fish) {
  _hints->ClearHints();
  _fishCollectionsModel->SelectFish(fish.ID);
  _fishCollecionsPageSystem->ShowDemonstrationScreen();
}

void FishAlbumPresenter::FishPressedHandler(const CollectionsFishData& fish) {
  if (!Caught(fish)) {
    _hints->TriggerHintExclusive(fish.ID);
    return;
  }
  OpenCard(fish);
}

// Called for both the start and the end of a hold. On an uncaught fish the start shows the hint
// and the end schedules its hiding.
void FishAlbumPresenter::FishHeldHandler(const CollectionsFishData& fish, bool holding) {
  if (!Caught(fish)) {
    if (holding)
      _hints->TriggerHintExclusive(fish.ID);
    else
      _hints->HideHint(fish.ID);
    return;
  }
  // The release is ignored for a caught fish, otherwise one hold would open the card twice.
  if (!holding) return;
  OpenCard(fish);
  // The hold plays the tap sound itself; FishPressedHandler plays none.
  if (_uiAudioSystem) _uiAudioSystem->PlayButtonTap();
}

void FishAlbumPresenter::ClosePressedHandler() {
  // The area is reset in the model before the page changes, so the main screen is asked for with
  // the reset already made.
  _fishCollectionsModel->ResetLocation();
  _fishCollecionsPageSystem->ReturnToMainScreen();
}

void FishAlbumPresenter::RewardPressedHandler() { _fishCollecionsPageSystem->ShowStarsProgressScreen(); }

// Tied to the view's close event rather than to the close button, so hints also go when the view
// closes for another reason, such as a change of page.
void FishAlbumPresenter::OnClose() { _hints->HideAllHits(); }

}  // namespace game::features::collections::album

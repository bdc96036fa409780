/*
 * Shows the album from data pushed in through the Update methods and turns widget events into the
 * view's own events. Construct supplies the cell pool and the red dot service, so it has to run
 * before the grid can grow or a dot can appear. UpdateLocations stores the indexes of the areas
 * with rewards, and that one list drives both the dot on the closed dropdown and the dots on its
 * rows while it is open. Listeners are attached in Awake and released in OnDestroy or, failing
 * that, in the destructor.
 */
#include "game/features/collections/album/fish_album_view.h"

#include <algorithm>
#include <utility>

#include "game/features/collections/album/album_star_progress_view.h"
#include "game/features/collections/album/fish_album_item_view_pool.h"
#include "game/features/collections/album/fish_album_location_item_view.h"
#include "game/features/collections/album/rewards_button_view.h"
#include "game/ui/collections/fish_album_item_view.h"
#include "game/ui/red_dots/red_dot_interfaces.h"
#include "game/ui/widgets/small_widgets.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::collections::album {

namespace engine = platform::engine;

namespace {

// Each call makes a new model, so no two dots made here share one.
std::shared_ptr<ui::RedDotModel> ManualDot() {
  return std::make_shared<ui::RedDotModel>(ui::RedDotAnimatingShakeType::Manual);
}

void ShowDot(const std::shared_ptr<ui::IRedDotController>& dot) {
  if (dot) dot->Activate();
}

void HideDot(const std::shared_ptr<ui::IRedDotController>& dot) {
  if (dot) dot->Deactivate();
}

}  // namespace

// Cells, dots, services and listeners start empty in the copy. The copied pointers still name the
// source's parts until OnCloned remaps them.
FishAlbumView::FishAlbumView(const FishAlbumView& other)
    : BaseViewController(other),
      _locationHeader(other._locationHeader),
      _closeButton(other._closeButton),
      _rewardsButtonView(other._rewardsButtonView),
      _starsProgessView(other._starsProgessView),
      _locationsDropdown(other._locationsDropdown),
      _locationsDropdownRedDotParent(other._locationsDropdownRedDotParent),
      _fishHolder(other._fishHolder),
      _locationsRedDotDelta(other._locationsRedDotDelta),
      _locationItemsRedDotDelta(other._locationItemsRedDotDelta),
      _fishItemRedDotDelta(other._fishItemRedDotDelta),
      _rewardButtonRedDotDelta(other._rewardButtonRedDotDelta) {}

FishAlbumView::~FishAlbumView() {
  // The listeners capture this, so none may outlive the view. After OnDestroy the list is already
  // empty and the loop does nothing.
  for (auto& subscription : _subscriptions) platform::DisposeOf(subscription);
}

void FishAlbumView::OnCloned(const engine::CloneMap& map) {
  // Each layout pointer taken by the copy constructor needs a line here, or the clone would go on
  // driving the source's widget. The offsets are plain values and need none.
  map.Remap(_locationHeader);
  map.Remap(_closeButton);
  map.Remap(_rewardsButtonView);
  map.Remap(_starsProgessView);
  map.Remap(_locationsDropdown);
  map.Remap(_locationsDropdownRedDotParent);
  map.Remap(_fishHolder);
}

void FishAlbumView::Awake() {
  // The handlers only run while their tokens are held in _subscriptions, which is how teardown
  // finds them all.
  if (_closeButton) _subscriptions.push_back(_closeButton->onClick.Add([this] { OnClosePressed(); }));
  if (_locationsDropdown) {
    _subscriptions.push_back(_locationsDropdown->onValueChanged.Add([this](int32_t location) { OnLocationChangedHandler(location); }));
    _subscriptions.push_back(
        _locationsDropdown->OnDropdownOpen.Add([this](engine::Transform& list) { OnDropdownOpenHandler(list); }));
    _subscriptions.push_back(_locationsDropdown->OnDropdownClose.Add([this] { OnDropdownCloseHandler(); }));
  }
  if (_rewardsButtonView) _subscriptions.push_back(_rewardsButtonView->OnRewardsPressed.Add([this] { OnRewardPressed(); }));
}

void FishAlbumView::OnDestroy() {
  for (auto& subscription : _subscriptions) platform::DisposeOf(subscription);
  _subscriptions.clear();
}

void FishAlbumView::Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) {
  engine::InjectMethod(*this, &FishAlbumView::Construct, container, arguments);
}

void FishAlbumView::Construct(std::shared_ptr<FishAlbumItemViewPool> pool, std::shared_ptr<ui::IRedDotService> redDotService) {
  _fishItemMemoryPool = std::move(pool);
  _redDotService = std::move(redDotService);
  // The pool is already stored, so the grid can be filled without the service. Both controllers
  // then stay null, which ShowDot and HideDot accept.
  if (!_redDotService) return;
  // The controller check keeps a repeated Construct from marking the same place with a second dot.
  if (_rewardsButtonView && !_rewardRedDotController) {
    _rewardRedDotController = ui::IRedDotServiceUtils::MarkRectTransform(
        *_redDotService, _rewardsButtonView->RedDotParent().get(), _rewardButtonRedDotDelta, std::nullopt, ManualDot());
    HideDot(_rewardRedDotController);
  }
  if (!_locationsDropdownRedDotController) {
    _locationsDropdownRedDotController = ui::IRedDotServiceUtils::MarkRectTransform(
        *_redDotService, _locationsDropdownRedDotParent.get(), _locationsRedDotDelta, std::nullopt, ManualDot());
    HideDot(_locationsDropdownRedDotController);
  }
}

void FishAlbumView::UpdateGeneralData(const std::string& popupTitle, const std::string& rewardButtonText) {
  if (_locationHeader) _locationHeader->SetText(popupTitle);
  if (_rewardsButtonView) _rewardsButtonView->SetText(rewardButtonText);
}

// The area on show does not count: with rewards in {2} and location 2 the result is false, with
// {2, 5} it is true. An empty list gives false.
bool FishAlbumView::OtherLocationHasRewards(int32_t location) const {
  return std::any_of(_locationsWithRewards.begin(), _locationsWithRewards.end(),
                     [location](int32_t index) { return index != location; });
}

void FishAlbumView::UpdateLocations(const std::vector<std::string>& options, const std::vector<int32_t>& locationsWithRewards,
                                    int32_t currentLocation) {
  // Stored even without a dropdown, since later selections and openings read it.
  _locationsWithRewards = locationsWithRewards;
  if (_locationsDropdown) {
    _locationsDropdown->ClearOptions();
    _locationsDropdown->AddOptions(options);
    // The options must be in place before an index into them is selected. Setting it without
    // notifying keeps this refresh from reaching OnLocationChangedHandler as if the player had
    // chosen.
    _locationsDropdown->SetValueWithoutNotify(currentLocation);
  }
  if (OtherLocationHasRewards(currentLocation)) ShowDot(_locationsDropdownRedDotController);
}

void FishAlbumView::UpdateStarData(const std::string& starsProgressText, float progressValue, ItemTypeItemId reward,
                                   bool anyReadyReward) {
  if (_starsProgessView) _starsProgessView->Initialize(starsProgressText, progressValue, anyReadyReward);
  if (_rewardsButtonView) _rewardsButtonView->Initialize(reward);
  if (anyReadyReward) ShowDot(_rewardRedDotController);
}

void FishAlbumView::UpdateFishes(std::vector<ui::FishAlbumItemViewData> fishes) {
  UpdateFishItemsCount(fishes.size());
  // Cells kept from the last call are simply filled again. The second bound matters when there is
  // no pool: the grid cannot grow, so with five fishes and two cells only the first two are shown.
  for (size_t i = 0; i < fishes.size() && i < _fishItems.size(); ++i) _fishItems[i]->Initialize(std::move(fishes[i]));
}

// At most one of the loops does any work. Going from 6 cells to 4 removes index 5, then 4, so the
// remaining cells keep their places. Shrinking does not test the pool, as a cell can only have
// come from one.
void FishAlbumView::UpdateFishItemsCount(size_t newSize) {
  while (_fishItems.size() > newSize) RemoveFishItem(_fishItems.size() - 1);
  while (_fishItems.size() < newSize && _fishItemMemoryPool) AddFishItem();
}

void FishAlbumView::AddFishItem() {
  auto cell = _fishItemMemoryPool->Spawn();
  _fishItems.push_back(cell);
  // Passing false keeps the cell's local placement instead of its world one under the new parent;
  // the scale is then reset so that a reused cell starts at full size.
  cell->transform().SetParent(_fishHolder.get(), false);
  cell->transform().SetLocalScale({1, 1, 1});
  cell->gameObject().SetActive(true);
  cell->TrySetRedDotController(_redDotService, _fishItemRedDotDelta);
}

void FishAlbumView::RemoveFishItem(size_t index) {
  // This has to be a copy of the pointer, not a reference: erase destroys or overwrites the
  // vector's element, and the cell is still needed for Despawn.
  const auto cell = _fishItems[index];
  _fishItems.erase(_fishItems.begin() + static_cast<std::ptrdiff_t>(index));
  _fishItemMemoryPool->Despawn(cell);
}

// A linear search; when no cell matches, view is left as the caller passed it.
bool FishAlbumView::TryGetFishItemViewById(int16_t fishId, std::shared_ptr<ui::FishAlbumItemView>& view) const {
  for (const auto& cell : _fishItems) {
    if (cell->FishId == fishId) {
      view = cell;
      return true;
    }
  }
  return false;
}

void FishAlbumView::OnLocationChangedHandler(int32_t location) {
  // Listeners run before the dot is decided, so if one of them calls UpdateLocations, the test
  // below already uses the new list. Unlike UpdateLocations, this path also hides the dot.
  OnLocationChanged(location);
  if (OtherLocationHasRewards(location))
    ShowDot(_locationsDropdownRedDotController);
  else
    HideDot(_locationsDropdownRedDotController);
}

void FishAlbumView::OnDropdownOpenHandler(engine::Transform& list) {
  if (_locationsWithRewards.empty() || !_redDotService) return;
  // Inactive rows are included, and row order is taken to be option order: index 3 marks the
  // fourth row found.
  const auto rows = list.gameObject().GetComponentsInChildren<FishAlbumLocationItemView>(true);
  for (const int32_t index : _locationsWithRewards) {
    // An index with no row is skipped. With three rows and rewards in {1, 3}, only the second row
    // gets a dot.
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) continue;
    auto dot = ui::IRedDotServiceUtils::MarkRectTransform(*_redDotService, rows[static_cast<size_t>(index)]->RedDotParent().get(),
                                                          _locationItemsRedDotDelta, std::nullopt, ManualDot());
    ShowDot(dot);
    _dropdownItemsRedDotControllers.push_back(std::move(dot));
  }
}

void FishAlbumView::OnDropdownCloseHandler() {
  // Row dots last for one opening of the list: they are handed back here and made anew next time,
  // whereas the two standing dots are only switched off.
  for (const auto& dot : _dropdownItemsRedDotControllers)
    if (_redDotService) _redDotService->DotDespawn(dot);
  _dropdownItemsRedDotControllers.clear();
}

void FishAlbumView::Hide(bool skipAnimation) {
  // Switching the dots off here gives the next showing a clean start, because UpdateLocations and
  // UpdateStarData only switch them on. Their controllers are kept for reuse. The options are gone
  // afterwards, so UpdateLocations has to run again before the list is used.
  BaseViewController::Hide(skipAnimation);
  HideDot(_rewardRedDotController);
  HideDot(_locationsDropdownRedDotController);
  if (_locationsDropdown) _locationsDropdown->ClearOptions();
}

}  // namespace game::features::collections::album

/*
 * Drives the wheel of rods from its presenter's calls and turns presses back into events.
 * SetRodsAsync stores the list whose positions the rest relies on: sector i draws rod i, and a
 * clicked carousel index is looked up in that same list. SetSelectedRodAsync keeps the selection
 * that the equip and favorite presses act on. ShowAsync activates the view, which connects the
 * handlers, before it plays the opening animation; Deactivate drops them. The coroutines hold a
 * shared pointer to the view, so it outlives their awaits.
 */
#include "game/features/rod_selector/views/rod_selector_view.h"

#include <string>
#include <utility>

#include "game/features/rod_selector/views/carousel_view.h"
#include "game/features/rod_selector/views/follow_object_overlay.h"
#include "game/features/rod_selector/views/rod_details_views.h"
#include "game/features/rod_selector/views/rod_selector_item_view.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "game/ui/animations/async_animation_state.h"
#include "libs/foundation/log.h"
#include "platform/async/when_all.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"
#include "platform/system/format.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::rod_selector {

namespace async = platform::async;
using Orvendal::Logger::Log;

// The copy constructor takes over the template's pointers as they are, and OnCloned then calls
// this to turn them to the instance's own objects. A part added to the struct needs a line here,
// or the instance would go on driving the template's object.
void RodSelectorViewParts::RemapParts(const platform::engine::CloneMap& map) {
  map.Remap(_asyncAnimationStateAggregator);
  map.Remap(_rodDetailsBackgroundView);
  map.Remap(_rodDetailsView);
  map.Remap(_carouselView);
  for (auto& item : _selectorItems) map.Remap(item);
  for (auto& overlay : _followObjectOverlays) map.Remap(overlay);
  map.Remap(_animator);
  map.Remap(_closeButton);
  map.Remap(_closeButtonAlt);
  map.Remap(_rodsButton);
  map.Remap(_equipButton);
  map.Remap(_equipFishingButton);
}

platform::engine::RectTransform* RodSelectorView::RedDotTarget() const {
  return _rodsButton ? _rodsButton->gameObject().GetComponent<platform::engine::RectTransform>().get() : nullptr;
}

// A null point is valid and hands the overlays a null target. They get a raw pointer, while the
// view keeps the shared one.
void RodSelectorView::SetPointOfInterest(std::shared_ptr<fishing::IGameRodPointOfInterest> rodPointOfInterest) {
  _rodPointOfInterest = std::move(rodPointOfInterest);
  auto* target = _rodPointOfInterest ? _rodPointOfInterest->CenterPointOfInterest() : nullptr;
  for (const auto& overlay : _followObjectOverlays)
    if (overlay) overlay->SetTarget(target);
}

// isAnimated matters for closing only; opening takes the same path whatever its value.
void RodSelectorView::SetState(bool isOpened, bool isAnimated) {
  Log::Debug("{0} {1} isOpened: {2} / isAnimated: {3}", "RodSelectorView", "SetState", isOpened, isAnimated);
  if (isOpened)
    Show();
  else
    Hide(!isAnimated);
}

void RodSelectorView::SetDuelUIActive(bool isInDuel) {
  if (_equipFishingButton) _equipFishingButton->gameObject().SetActive(isInDuel);
  if (_equipButton) _equipButton->gameObject().SetActive(!isInDuel);
  if (_rodsButton) _rodsButton->gameObject().SetActive(!isInDuel);
}

// Both buttons are set, so the state stays right whichever of them SetDuelUIActive shows.
void RodSelectorView::SetEquipEnabled(bool isEquipEnabled) {
  if (_equipButton) _equipButton->SetInteractable(isEquipEnabled);
  if (_equipFishingButton) _equipFishingButton->SetInteractable(isEquipEnabled);
}

async::Task<> RodSelectorView::SetRodsAsync(std::vector<RodCardPtr> rods, async::CancellationToken token) {
  const auto self = platform::engine::SharedOf(*this);
  std::string ids;
  for (const auto& rod : rods) ids += (ids.empty() ? "" : ", ") + platform::FormatText("#{0}", rod->ItemId);
  Log::Debug("RodSelectorView SetRodsAsync " + ids);
  // Stored before the first await, so clicks and MoveToRodAsync work with the new list while its
  // sectors are still being drawn.
  _rods = rods;
  const auto drawings = _selectorItems.size();
  std::vector<async::Task<>> drawn;
  for (size_t i = 0; i < rods.size(); ++i) {
    // With 7 rods and 5 sectors, rods 5 and 6 are logged and not drawn, yet they stay in _rods.
    if (i >= drawings) {
      Log::Error("Can not render rod idx {0}, view supports only {1} items", i, drawings);
      continue;
    }
    // Collected rather than awaited here, so that one slow sector does not hold up the start of
    // the next.
    drawn.push_back(_selectorItems[i]->SetRodAsync(rods[i]));
  }
  // Sectors beyond the list lose what an earlier, longer list drew: with 3 rods and 5 sectors, 3
  // and 4 are cleared.
  for (size_t i = rods.size(); i < drawings; ++i) {
    Log::Warn("Can not render view idx {0}, have only {1} rods", i, rods.size());
    _selectorItems[i]->Clear();
  }
  // Stays null when no rod is equipped, and the details window is told so as well.
  RodCardPtr equipped;
  for (const auto& rod : rods)
    if (rod->Equipped) {
      equipped = rod;
      break;
    }
  if (_rodDetailsView) co_await _rodDetailsView->SetEquippedRodAsync(std::move(equipped));
  co_await async::WhenAll(std::move(drawn));
  // The sectors' drawings take no token, so a cancellation shows only here, after they have
  // finished.
  token.ThrowIfCancellationRequested();
}

async::Task<> RodSelectorView::SetSelectedRodAsync(RodCardPtr rod, async::CancellationToken token) {
  const auto self = platform::engine::SharedOf(*this);
  Log::Debug("RodSelectorView SetSelectedRodAsync " + (rod ? platform::FormatText("#{0}", rod->ItemId) : std::string("null")));
  if (player_state::SameCard(rod, _selectedRod)) co_return;
  // Set before any await, so an equip or favorite press during the drawing already acts on the new
  // rod.
  _selectedRod = rod;
  if (!rod) {
    if (_rodDetailsView) _rodDetailsView->Clear();
    co_return;
  }
  auto details = _rodDetailsView ? _rodDetailsView->SetRodAsync(rod, token) : async::Task<>::CompletedTask();
  // The change animation needs a different item id and an earlier selection since Activate. Going
  // from id 12 to 15 plays it; going from 12 to none and back to 12 does not, because clearing
  // leaves _currentId at 12.
  if (!_firstLaunch && _currentId != rod->ItemId && _animator) _animator->SetTrigger(AnimChangeRod);
  _firstLaunch = false;
  _currentId = rod->ItemId;
  co_await details;
  // Checked before the background is touched, so a cancelled selection does not go on to draw its
  // background.
  token.ThrowIfCancellationRequested();
  if (_rodDetailsBackgroundView) co_await _rodDetailsBackgroundView->SetRodAsync(rod, token);
  token.ThrowIfCancellationRequested();
}

async::Task<> RodSelectorView::MoveToRodAsync(RodCardPtr rod, async::CancellationToken token) {
  const auto self = platform::engine::SharedOf(*this);
  Log::Debug("{0} {1} {2}", "RodSelectorView", "MoveToRodAsync", rod ? rod->ItemId : int16_t{0});
  // Stays -1 when the rod is not listed, and the carousel is then called with -1.
  int32_t index = -1;
  for (size_t i = 0; i < _rods.size(); ++i)
    if (player_state::SameCard(_rods[i], rod)) {
      index = static_cast<int32_t>(i);
      break;
    }
  co_await _carouselView->MoveToItemAsync(index, token);
  token.ThrowIfCancellationRequested();
}

void RodSelectorView::MoveToRod(RodCardPtr rod) {
  Log::Debug("{0} {1} {2}", "RodSelectorView", "MoveToRod", rod ? rod->ItemId : int16_t{0});
  throw platform::NotImplementedException("Use Async method for now");
}

// Relies on the carousel's Items having the same order as _rods. The first rod with the id
// decides: if the carousel has no item at its position, the search ends with a null item and
// false.
bool RodSelectorView::TryGetSelectorItemByRodId(int16_t rodId, std::shared_ptr<CarouselViewItem>& item) const {
  for (size_t i = 0; i < _rods.size(); ++i) {
    if (!_rods[i] || _rods[i]->ItemId != rodId) continue;
    if (!_carouselView || i >= _carouselView->Items.size()) break;
    item = _carouselView->Items[i];
    return true;
  }
  item = nullptr;
  return false;
}

void RodSelectorView::Activate() {
  BaseViewController::Activate();
  // The first rod selected after each activation appears without the change animation.
  _firstLaunch = true;
  // Makes a repeated Activate harmless: without it the old handlers would stay connected and one
  // press would raise its event twice.
  Disconnect();
  const auto connect = [this](const std::shared_ptr<platform::ui::Button>& button, auto handler) {
    if (button) _connections.push_back(button->onClick.Add(std::move(handler)));
  };
  connect(_closeButton, [this] { OnClosedEvent(); });
  connect(_closeButtonAlt, [this] { OnClosedEvent(); });
  connect(_rodsButton, [this] { RodsClickedEvent(); });
  connect(_equipButton, [this] { OnEquipClicked(); });
  connect(_equipFishingButton, [this] { OnEquipClicked(); });
  if (_carouselView)
    _connections.push_back(_carouselView->OnCarouselItemClickedEvent.Add([this](int32_t index) { OnCarouselItemClicked(index); }));
  if (_rodDetailsView) _connections.push_back(_rodDetailsView->OnFavoriteToggleClickedEvent.Add([this] { OnFavoriteToggleClicked(); }));
}

void RodSelectorView::Deactivate() {
  Disconnect();
  BaseViewController::Deactivate();
}

// Can be called at any time, since an empty list leaves nothing to do. The handlers capture a
// plain `this`, so they must not stay connected beyond the view's life.
void RodSelectorView::Disconnect() {
  for (auto& connection : _connections) platform::DisposeOf(connection);
  _connections.clear();
}

void RodSelectorView::StartShowAnimation() { ShowAsync().Forget(); }

void RodSelectorView::StartHideAnimation(bool skipAnimation) { HideAsync(skipAnimation).Forget(); }

async::Task<> RodSelectorView::ShowAsync() {
  const auto self = platform::engine::SharedOf(*this);
  Activate();
  Log::Debug("RodSelectorView StartShowAnimation");
  _animator->SetTrigger(AnimShow);
  async::CancellationTokenSource timeout(AnimationWaitMilliseconds);
  try {
    // The wait ends after 10 seconds at the latest. An InvalidOperationException is logged and the
    // view still reports itself shown; a timeout returns before TriggerShown.
    co_await _asyncAnimationStateAggregator->GetAsyncAnimation(AnimStateOpened)->WaitForStateEnter(timeout.Token());
  } catch (const platform::InvalidOperationException& e) {
    Log::Error(e);
  } catch (const platform::OperationCanceledException&) {
    Log::Warn("RodSelectorView StartShowAnimation was cancelled");
    co_return;
  }
  TriggerShown();
}

async::Task<> RodSelectorView::HideAsync(bool skipAnimation) {
  const auto self = platform::engine::SharedOf(*this);
  Log::Debug("{0} {1} skipAnimation: {2}", "RodSelectorView", "StartHideAnimation", skipAnimation);
  if (!skipAnimation) {
    _animator->SetTrigger(AnimHide);
    async::CancellationTokenSource timeout(AnimationWaitMilliseconds);
    try {
      // Waits for the closing state to be left, not entered, so the hide is completed after that
      // state has played.
      co_await _asyncAnimationStateAggregator->GetAsyncAnimation(AnimStateClosed)->WaitForStateExit(timeout.Token());
    } catch (const platform::InvalidOperationException& e) {
      Log::Error(e);
    } catch (const platform::OperationCanceledException&) {
      // A wheel left open after its close timed out would take no more
      // presses and never report itself hidden.
      Log::Warn("RodSelectorView StartHideAnimation was cancelled");
    }
  }
  // Reached with the animation skipped, played, failed or timed out; the base class then completes
  // the hide.
  BaseViewController::StartHideAnimation(skipAnimation);
}

void RodSelectorView::OnCarouselItemClicked(int32_t index) {
  if (!OnRodSelectedEvent.HasSubscribers()) return;
  try {
    // A carousel may have more sectors than there are rods: with 5 rods, index 5 ends up in the
    // log. The catch also keeps a subscriber's exception from reaching the carousel.
    if (index < 0 || static_cast<size_t>(index) >= _rods.size()) throw platform::IndexOutOfRangeException();
    OnRodSelectedEvent(_rods[static_cast<size_t>(index)]);
  } catch (const std::exception& e) {
    Log::Error(e);
  }
}

// Serves both equip buttons and acts on the selected rod, not on the sector last clicked. Without
// a selection, or with a locked rod, it only logs a warning.
void RodSelectorView::OnEquipClicked() {
  if (!_selectedRod) {
    Log::Warn("There is no selected rod, can not equip");
    return;
  }
  if (_selectedRod->ItemLocked) {
    Log::Warn("Attempted to equip locked rod, can not equip");
    return;
  }
  OnRodEquippedEvent(_selectedRod);
}

void RodSelectorView::OnFavoriteToggleClicked() {
  if (!_selectedRod) {
    Log::Warn("There is no selected rod, can not toggle favorite");
    return;
  }
  if (_selectedRod->ItemLocked) {
    Log::Warn("Attempted to toggle favorite on locked rod, can not toggle favorite");
    return;
  }
  OnRodFavoriteToggledEvent(_selectedRod);
}

}  // namespace game::features::rod_selector

/*
 * Drives the floating button that opens the rod selector. The open button's click is connected on
 * activation and passed on as OnClickedEvent, while the presenter's calls decide which rod is
 * followed and whether the view is shown.
 */
#include "game/features/rod_selector/button/rod_selector_button_view.h"

#include "game/features/rod_selector/views/follow_object_overlay.h"
#include "game/fishing/rod/game_rod_interfaces.h"
#include "libs/foundation/log.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::rod_selector {

using Orvendal::Logger::Log;

// The pointer is borrowed from the overlay's object; it is null when the layout has no overlay.
platform::engine::RectTransform* RodSelectorButtonView::FloatingChild() const {
  return _followObjectOverlay ? _followObjectOverlay->gameObject().GetComponent<platform::engine::RectTransform>().get() : nullptr;
}

void RodSelectorButtonView::SetPointOfInterest(std::shared_ptr<fishing::IGameRodPointOfInterest> rodPointOfInterest) {
  // Kept as a member because the overlay is handed only a raw pointer obtained from it.
  _rodPointOfInterest = std::move(rodPointOfInterest);
  auto* centre = _rodPointOfInterest ? _rodPointOfInterest->CenterPointOfInterest() : nullptr;
  if (!_followObjectOverlay) return;
  _followObjectOverlay->SetTarget(centre);
  _followObjectOverlay->gameObject().SetActive(centre != nullptr);
}

void RodSelectorButtonView::SetState(bool isRodSelectorOpened) {
  Log::Debug("{0} {1} isOpened: {2}", "RodSelectorButtonView", "SetState", isRodSelectorOpened);
  if (isRodSelectorOpened)
    Hide();
  else
    Show();
}

void RodSelectorButtonView::Activate() {
  BaseViewController::Activate();
  // Drops an earlier handler first, so activating twice does not raise the event twice for one
  // press.
  platform::DisposeOf(_click);
  if (_openButton)
    _click = _openButton->onClick.Add([this] {
      // Tested at each press, so SetInteractable takes effect without connecting the button again.
      if (_interactable) OnClickedEvent();
    });
}

void RodSelectorButtonView::Deactivate() {
  platform::DisposeOf(_click);
  BaseViewController::Deactivate();
}

// The copy constructor takes over the original's pointers; this turns them to the clone's own
// parts.
void RodSelectorButtonView::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_followObjectOverlay);
  map.Remap(_openButton);
  map.Remap(_redDot);
}

}  // namespace game::features::rod_selector

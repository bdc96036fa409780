/*
 * Turns swipes on the screen into SpinTriggered calls that carry the swipe's direction. The layout
 * fields come first, then Construct stores the wheel and the localisation and subscribes to
 * whatever tracker the layout has set. Hide also hides the wheel and switches off the countdown
 * and the tracker, while Show brings back only the participants' info, so the swipe area needs its
 * own activation call.
 */
#include "game/features/duels/screens/simple_lure_selection_screen.h"

#include <cmath>
#include <utility>

#include "game/features/duels/screens/participants_info.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {

// Copies only the layout fields. The injected services and the swipe subscription stay empty, so a
// clone answers no swipes until its own Construct has run.
SimpleLureSelectionScreenController::SimpleLureSelectionScreenController(const SimpleLureSelectionScreenController& other)
    : BaseViewController(other),
      _participantsInfo(other._participantsInfo),
      _locationText(other._locationText),
      _countdownController(other._countdownController),
      _swipeTracker(other._swipeTracker),
      _selectedCardSpot(other._selectedCardSpot) {}

// The swipe callback holds a raw this and the tracker is shared, so the subscription must end
// before the controller does.
SimpleLureSelectionScreenController::~SimpleLureSelectionScreenController() {
  if (_swipeSubscription) _swipeSubscription->Dispose();
}

// After the copy the fields still point at the original's parts; without the remap a clone would
// drive the original's label, countdown and tracker.
void SimpleLureSelectionScreenController::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(_participantsInfo);
  map.Remap(_locationText);
  map.Remap(_countdownController);
  map.Remap(_swipeTracker);
  map.Remap(_selectedCardSpot);
}

void SimpleLureSelectionScreenController::Inject(platform::di::DiContainer& container,
                                                 platform::di::detail::Arguments& arguments) {
  // The null pointer only carries the dependency list as a type; there is no object behind it.
  platform::engine::InjectMethodWith(*this, static_cast<Dependencies*>(nullptr), &SimpleLureSelectionScreenController::Construct,
                                     container, arguments);
}

void SimpleLureSelectionScreenController::Construct(std::shared_ptr<LureSelectionCardsSelectController> cardsSelect,
                                                    std::shared_ptr<Localisation> localisation) {
  _cardsSelect = std::move(cardsSelect);
  _localisation = std::move(localisation);
  Subscribe();
}

void SimpleLureSelectionScreenController::Subscribe() {
  // Dropping the earlier subscription first keeps a repeated Construct from triggering two spins
  // for one swipe.
  if (_swipeSubscription) _swipeSubscription->Dispose();
  _swipeSubscription = nullptr;
  if (_swipeTracker)
    _swipeSubscription = _swipeTracker->SwipeDetected.Add([this](platform::engine::Vector2 direction) { SpinTriggered(direction); });
}

void SimpleLureSelectionScreenController::Show() {
  BaseViewController::Show();
  if (_participantsInfo) _participantsInfo->Show();
}

void SimpleLureSelectionScreenController::Hide(bool skipAnimation) {
  BaseViewController::Hide(skipAnimation);
  // The wheel is null until Construct has run, and hiding before that is allowed.
  if (_cardsSelect) _cardsSelect->Hide(skipAnimation);
  if (_countdownController) _countdownController->Deactivate();
  if (_swipeTracker) _swipeTracker->Deactivate();
}

void SimpleLureSelectionScreenController::SetLocationName(int32_t locationId) {
  // Before Construct there is no localisation, so the call does nothing and the name is not
  // remembered for later.
  if (_locationText && _localisation) _locationText->SetText(_localisation->GetLocalisedLocationName(locationId));
}

void SimpleLureSelectionScreenController::ShowSwipeEngageMessage() {
  if (_swipeTracker) _swipeTracker->Activate();
}

void SimpleLureSelectionScreenController::HideSwipeEngageMessage() {
  if (_swipeTracker) _swipeTracker->Deactivate();
}

}  // namespace game::features::duels

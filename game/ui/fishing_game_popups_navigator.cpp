/*
 * Shows popups and keeps the fishing state machine in step with them. ShowPopup may first clear
 * the stack, then shows the popup, stores its navigation record and opens the machine's Screen
 * state; when the events manager reports a close, PopupClosed looks the record up and decides
 * whether the machine leaves Screen. Records are keyed by popup address and dropped on close. The
 * _skipStateSwitching flag is shared by the clearing code and the close handler, so popups closed
 * in bulk leave the machine alone.
 */
#include "game/ui/fishing_game_popups_navigator.h"

#include "game/ui/popup_convenience.h"
#include "libs/foundation/log.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::ui {

namespace sm = game::state_machine;
using Orvendal::Logger::Log;

namespace {

using ClosedHandler = platform::Delegate<void(QuellbayPopups, std::shared_ptr<IPopup>)>;

// Suppresses state switching while the stack is closed, unless it already is.
template <class Close>
void CloseWithNoStateTriggering(bool& suppressed, Close close) {
  // Here close is not called at all. A popup closed by the outer call can reach PopupClosed and
  // ask for the same clearing again; this return ends that recursion.
  if (suppressed) return;
  suppressed = true;
  try {
    close();
  } catch (...) {
    // Without the reset, a throwing close would leave state switching suppressed for later popups.
    suppressed = false;
    throw;
  }
  suppressed = false;
}

}  // namespace

FishingGamePopupsNavigator::FishingGamePopupsNavigator(std::shared_ptr<MachineProvider> stateMachineCrossSceneProvider,
                                                       std::shared_ptr<IPopupStackManager> stackManager,
                                                       std::shared_ptr<IPopupEventsManager<QuellbayPopups>> eventsManager,
                                                       std::shared_ptr<IPopupShower<QuellbayPopups>> popupShower)
    : _stateMachineCrossSceneProvider(std::move(stateMachineCrossSceneProvider)),
      _stackManager(std::move(stackManager)),
      _eventsManager(std::move(eventsManager)),
      _popupShower(std::move(popupShower)) {
  // The destructor removes an equal delegate, so both must name the same object and method.
  _eventsManager->OnPopupClosed() += ClosedHandler(this, &FishingGamePopupsNavigator::PopupClosed);
}

// The events manager is shared and can outlive the navigator; a handler left behind would be
// called on a destroyed object.
FishingGamePopupsNavigator::~FishingGamePopupsNavigator() {
  _eventsManager->OnPopupClosed() -= ClosedHandler(this, &FishingGamePopupsNavigator::PopupClosed);
}

void FishingGamePopupsNavigator::CloseAllPopupsWithNoStateTriggering() {
  CloseWithNoStateTriggering(_skipStateSwitching, [this] { IPopupStackExtensions::CloseAllPopups(*_stackManager); });
}

std::shared_ptr<IPopup> FishingGamePopupsNavigator::ShowPopup(QuellbayPopups id,
                                                              std::shared_ptr<const FishingPopupNavigation> navigationData,
                                                              const std::any& model) {
  // Clearing comes before the new popup is shown, or it would be closed with the others.
  if (navigationData->ClearPopupStackOnShow()) CloseAllPopupsWithNoStateTriggering();
  auto machine = _stateMachineCrossSceneProvider->Instance();
  bool skip = navigationData->SkipStateSwitching();
  if (!skip && !machine) {
    Log::Warn("[FishingGamePopupsNavigator] No fishing state machine: {0} is shown without switching states", ToString(id));
    skip = true;
  }
  auto popup = _popupShower->ShowPopup(id, !skip, model, navigationData->Layer());
  if (!skip) {
    // Only a state-switching popup gets a record here; for one without, PopupClosed stops at the
    // lookup. Storing it before OpenScreen means the record exists even if the machine raises an
    // error.
    BindCustomNavigation(popup, navigationData);
    auto state = machine->State();
    // With a popup already open the machine is in Screen, which is no state to return to. The
    // second popup therefore passes on the state recorded for the first.
    if (state == sm::FishingGameStates::Screen) state = machine->BackFromScreenState;
    machine->OpenScreen(state);
  }
  return popup;
}

void FishingGamePopupsNavigator::BindCustomNavigation(const std::shared_ptr<IPopup>& popup,
                                                      std::shared_ptr<const FishingPopupNavigation> navigation) {
  // Binding the same popup again replaces its earlier record.
  _customPopupNavigations[popup.get()] = std::move(navigation);
}

void FishingGamePopupsNavigator::PopupClosed(QuellbayPopups /*id*/, std::shared_ptr<IPopup> popup) {
  auto machine = _stateMachineCrossSceneProvider->Instance();
  auto found = _customPopupNavigations.find(popup.get());
  if (found == _customPopupNavigations.end()) return;
  // A copy of the shared pointer, because the clearing below can close popups and change the map
  // while the record is still in use.
  const auto navigation = found->second;
  // With two such popups open, closing one leaves the machine in Screen and closing the other
  // releases it, unless the record forces the switch.
  if (machine && !_skipStateSwitching && !navigation->SkipStateSwitching() &&
      (navigation->ForceStateSwitchingWhenNextPopupAvailable() ||
       !IPopupStackExtensions::HasAnyPopupsThatAffectStateMachineOpened(*_stackManager))) {
    // The override must be set before CloseScreen, which uses it. An empty value keeps the state
    // recorded on opening.
    if (auto returnState = navigation->ReturnBackStates()) machine->SetBackFromScreenState(*returnState);
    machine->CloseScreen();
  }
  if (navigation->ClearPopupStackOnClose()) CloseAllPopupsWithNoStateTriggering();
  // Erased by key, not through the iterator found above, so it does no harm if a nested close has
  // already removed the record.
  _customPopupNavigations.erase(popup.get());
}

std::shared_ptr<IPopup> IQbPopupNavigatorUtils::SetupAndShowIPopup(IQbPopupNavigator& navigator, QuellbayPopups popupType,
                                                                   std::optional<sm::FishingGameStates> returnBackState,
                                                                   const std::any& model, bool clearPopupStackOnClose,
                                                                   bool clearPopupStackOnShow, int layer,
                                                                   bool skipStateSwitching) {
  // The final false is ForceStateSwitchingWhenNextPopupAvailable, which this helper does not offer
  // to its callers.
  auto navigation = std::make_shared<CustomPopupNavigation>(PopupNavigationValues{
      returnBackState, clearPopupStackOnClose, clearPopupStackOnShow, layer, skipStateSwitching, false});
  return navigator.ShowPopup(popupType, std::move(navigation), model);
}

}  // namespace game::ui

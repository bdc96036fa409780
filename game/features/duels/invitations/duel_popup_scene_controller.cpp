/*
 * Turns changes in the player's situation into start and stop calls on the invitation service.
 * Register fills in the service's two questions, subscribes to its requests and to the game's
 * models, and ends with one check of the present state. From then on a change either stops the
 * tracking outright or goes through TryStartTracking, which starts it only if AllowedToShowPopup
 * agrees. Unregister undoes this and can run from the unloading event as well as from the
 * destructor.
 */
#include "game/features/duels/invitations/duel_popup_scene_controller.h"

#include <utility>

#include "game/features/chests/chests_service.h"
#include "game/features/duels/invitations/duel_popup_service.h"
#include "game/features/duels/invitations/duel_popup_view.h"
#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/ui/duel_faces.h"
#include "game/ui/toolkit/input_lock.h"
#include "game/ui/view_entries.h"
#include "libs/game_utils/app_events_data.h"

namespace game::features::duels {

namespace Enums = ::Common::Base::Types::Enums;

DuelPopupSceneController::DuelPopupSceneController(
    std::shared_ptr<DuelPopupService> service, std::shared_ptr<IDuelPopupView> popupView,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel, std::shared_ptr<ui::IDuelUnlockStates> unlockStates,
    std::shared_ptr<ui::IDuelFlowManager> duelFlowManager, std::shared_ptr<chests::ChestsService> chestsService,
    std::shared_ptr<player_state::ICardsUpgradeSystem> cardsUpgradeSystem, std::shared_ptr<player_state::UserInventory> inventory,
    std::shared_ptr<startup::AppEventsData> appEvents, std::shared_ptr<ui::RodSelectorViewEntryData> rodSelectorEntry,
    std::shared_ptr<ui::InputLockController> inputLock, std::shared_ptr<services::balancing::GameBalancingProvider> balancing)
    : _service(std::move(service)),
      _popupView(std::move(popupView)),
      _duelStateModel(std::move(duelStateModel)),
      _unlockStates(std::move(unlockStates)),
      _duelFlowManager(std::move(duelFlowManager)),
      _chestsService(std::move(chestsService)),
      _cardsUpgradeSystem(std::move(cardsUpgradeSystem)),
      _inventory(std::move(inventory)),
      _appEvents(std::move(appEvents)),
      _rodSelectorEntry(std::move(rodSelectorEntry)),
      _inputLock(std::move(inputLock)),
      _trackingFishings(balancing->DuelPopupTrackingFishings()) {
  // The start-up subscription is not kept, so the destructor cannot dispose it; the weak pointer
  // lets a late call find out that the controller is gone.
  const std::weak_ptr<bool> alive = _alive;
  _appEvents->OnFinishStartupFlow.SubscribeOrCall(
      [this, alive] {
        if (!alive.expired()) Register();
      },
      true);
  _subscriptions.push_back(_appEvents->OnLocationSceneUnloadingStart.Add([this] { Unregister(); }));
}

DuelPopupSceneController::~DuelPopupSceneController() {
  *_alive = false;
  // Does nothing if the unloading event has already unregistered; otherwise it clears the hooks
  // that capture `this` before the object goes.
  Unregister();
  for (auto& subscription : _subscriptions) subscription->Dispose();
}

bool DuelPopupSceneController::MainButtonUnlocked() const {
  // No tracker for the button counts as locked.
  const auto tracker = _unlockStates->GetUnlockState(Enums::ButtonType::MainButton);
  return tracker && tracker->IsUnlocked();
}

bool DuelPopupSceneController::AllowedToShowPopup() const {
  // The service asks this again before it shows a queued popup, so a condition that no
  // subscription watches, such as an unfinished last duel, still holds it back. A missing input
  // lock controller counts as no lock.
  return _inventory->GetFishingSuccessCount() >= _trackingFishings && _inventory->GetDuelWinsCount() >= 1 && MainButtonUnlocked() &&
         !_duelFlowManager->IsInDuelStates().Value() && !_duelStateModel->LastDuelWasNotFinished &&
         _chestsService->GetEmptySlotsCount() > 0 && !_rodSelectorEntry->State().Value().Enabled &&
         !(_inputLock && _inputLock->IsActive());
}

// Only starts. A handler whose own condition fails has to call StopTracking itself, because a
// refusal here leaves running tracking alone.
void DuelPopupSceneController::TryStartTracking() {
  if (AllowedToShowPopup()) _service->StartTracking();
}

void DuelPopupSceneController::OnSuccessfulFishingsChanged(int32_t count) {
  // With a threshold of 5, a count of 4 sets one idle time and stops the tracking, and the
  // TryStartTracking below is refused because the count is too low; a count of 5 offers the other
  // idle time and may start.
  if (count < _trackingFishings) {
    _service->UpdateTrackingTimes(false);
    _service->StopTracking();
  } else {
    _service->UpdateTrackingTimes(true);
  }
  TryStartTracking();
}

void DuelPopupSceneController::Register() {
  if (_registered) return;
  _registered = true;
  _service->AllowedToShowPopupRequested = [this] { return AllowedToShowPopup(); };
  _service->AllowedToShowInStateRequested = [this](state_machine::FishingGameStates state) {
    return _popupView->AllowedStates().contains(state);
  };
  auto& s = _subscriptions;
  s.push_back(_service->StartTrackingRequested.Add([this] { TryStartTracking(); }));
  s.push_back(_service->StopTrackingRequested.Add([this] { _service->StopTracking(); }));
  s.push_back(_service->PopupShowRequested.Add([this](std::shared_ptr<DuelPopupData> data) {
    // Data goes in before Show and is cleared only after Hide, as it carries the callbacks for the
    // player's answer and for hiding.
    _popupView->AssignData(std::move(data));
    _popupView->Show();
  }));
  s.push_back(_service->PopupHideRequested.Add([this] {
    _popupView->Hide();
    _popupView->ClearData();
  }));
  const player_state::ItemTypeItemId successes{player_state::ItemType::Counter,
                                               static_cast<int16_t>(player_state::CounterItemType::FishingSuccess)};
  // The inventory keeps its views only while someone holds them.
  _successfulFishings = _inventory->GetReactive(successes);
  if (_successfulFishings) {
    // Skip(1) drops the value a reactive property sends on subscribing; the call that ends
    // Register makes the first check instead. The new value is ignored and the count read afresh,
    // so it is the number AllowedToShowPopup uses.
    s.push_back(_successfulFishings->Skip(1).Subscribe(
        [this](const player_state::ItemValue&) { OnSuccessfulFishingsChanged(_inventory->GetFishingSuccessCount()); }));
  }
  s.push_back(_inventory->LocationChanged.Add([this](int32_t) {
    if (MainButtonUnlocked()) {
      TryStartTracking();
    } else {
      _service->StopTracking();
    }
  }));
  s.push_back(_chestsService->OnChestUpdated.Add([this](const player_state::ChestData&) {
    if (_chestsService->GetEmptySlotsCount() == 0) {
      _service->StopTracking();
    } else {
      TryStartTracking();
    }
  }));
  s.push_back(_cardsUpgradeSystem->OnCardUpgraded.Add([this] { TryStartTracking(); }));
  s.push_back(_duelFlowManager->IsInDuelStates().Skip(1).Subscribe([this](bool inDuel) {
    if (inDuel) {
      _service->StopTracking();
    } else {
      TryStartTracking();
    }
  }));
  // A false value is ignored: the end of an entry request does not restart the tracking by itself.
  s.push_back(_duelFlowManager->DuelEntryRequested().Skip(1).Subscribe([this](bool requested) {
    if (requested) _service->StopTracking();
  }));
  s.push_back(_rodSelectorEntry->State().Skip(1).Subscribe([this](const ui::RodSelectorViewEntryState& state) {
    if (state.Enabled) {
      _service->StopTracking();
    } else {
      TryStartTracking();
    }
  }));
  OnSuccessfulFishingsChanged(_inventory->GetFishingSuccessCount());
}

void DuelPopupSceneController::Unregister() {
  if (!_registered) return;
  _registered = false;
  // The first entry is the unloading subscription, kept for the next scene start.
  for (size_t i = 1; i < _subscriptions.size(); ++i) _subscriptions[i]->Dispose();
  _subscriptions.resize(1);
  _successfulFishings.reset();
  // With the state question unset the service refuses to show, and StopTracking also drops a popup
  // that was already queued.
  _service->AllowedToShowPopupRequested = nullptr;
  _service->AllowedToShowInStateRequested = nullptr;
  _service->StopTracking();
}

}  // namespace game::features::duels

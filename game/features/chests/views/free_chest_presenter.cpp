/*
 * Drives the free chest button and its details popup from the free chest model. Initialize
 * subscribes to the model and takes in the current offer; after that Tick refreshes readiness, the
 * button and an open popup, all from the shared _chestData. A click either opens a ready chest or
 * shows the popup, whose button leads to one of the opening routes. An opening comes back as the
 * model's event, which reports it and asks for the next timer. The popup's flags and subscriptions
 * are reset as it starts to hide, so the order of steps around HidePopup matters.
 */
#include "game/features/chests/views/free_chest_presenter.h"

#include <exception>
#include <string>
#include <utility>

#include "game/features/chests/free_chest/free_chest_model.h"
#include "game/features/chests/views/chest_details_popup.h"
#include "game/player_state/user_inventory.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/state_machine/fishing_game_states.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/main_screen/free_chest_timer_button_view.h"
#include "game/ui/popup_ids.h"
#include "game/ui/view_controllers.h"
#include "libs/foundation/custom_date.h"
#include "libs/foundation/log.h"
#include "platform/di/di_container.h"

// Names the constructor's dependencies in the order of its parameters, so a change to one has to
// be made in the other.
ORV_DI_DEFINE_CONSTRUCTION(::game::features::chests::FreeChestPresenter, ::game::features::chests::FreeChestModel, ::game::ui::FreeChestTimerButtonView, ::game::services::localisation::LocalisationDataProvider, ::game::ui::IQbPopupNavigator, ::game::services::dynamic_assets::ChestSpriteProvider, ::game::player_state::IUserInventoryReader);

namespace game::features::chests {

namespace ps = player_state;
using Orvendal::Common::CustomDate;
using Orvendal::Logger::Log;
using services::dynamic_assets::ChestVariation;

FreeChestPresenter::FreeChestPresenter(std::shared_ptr<FreeChestModel> model, std::shared_ptr<ui::FreeChestTimerButtonView> button,
                                       std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
                                       std::shared_ptr<ui::IQbPopupNavigator> popupNavigator,
                                       std::shared_ptr<services::dynamic_assets::ChestSpriteProvider> chestSpriteProvider,
                                       std::shared_ptr<ps::IUserInventoryReader> inventory)
    : _model(std::move(model)),
      _button(std::move(button)),
      _localisation(std::move(localisation)),
      _popupNavigator(std::move(popupNavigator)),
      _chestSpriteProvider(std::move(chestSpriteProvider)),
      _inventory(std::move(inventory)) {}

FreeChestPresenter::~FreeChestPresenter() { Dispose(); }

// The handlers capture this, so the subscriptions are kept for Dispose to end. The direct call at
// the end covers an offer that was available before subscribing.
void FreeChestPresenter::Initialize() {
  _modelSubscriptions.push_back(_model->OnChestAvailable.Add([this] { ChestInitialization().Forget(); }));
  _modelSubscriptions.push_back(_model->OnChestOpened.Add([this] { OnChestOpened(); }));
  ChestInitialization().Forget();
}

// Runs from the destructor as well, so it may be called twice; the lists and handles are emptied
// as they are disposed, and a second call finds nothing to do.
void FreeChestPresenter::Dispose() {
  for (auto& subscription : std::exchange(_modelSubscriptions, {})) subscription->Dispose();
  // The popup outlives the scene's presenter only in a teardown; it must not call back.
  DropPopupSubscriptions();
  if (_popupHiddenSubscription) std::exchange(_popupHiddenSubscription, nullptr)->Dispose();
}

platform::async::Task<> FreeChestPresenter::ChestInitialization() {
  if (!_model->IsChestAvailable()) {
    _button->Hide();
    co_return;
  }
  // Stays false until the picture has loaded and the price is checked, so the popup's purchase
  // button isn't offered as payable before that.
  _isPurchaseAvailable = false;
  _isChestInitialized = true;
  // A separate copy of the model's record: Tick and DrawPopup write the state and the price flag
  // here without touching the model.
  _chestData = std::make_shared<ps::ChestData>(_model->ChestData());
  // Keeps this offer's record alive during the load, even if a newer offer replaces the member.
  const auto chest = _chestData;
  // If a second offer arrives while the first picture loads, the counter goes from 1 to 2, and the
  // first load then sees 1 against 2 and stops.
  const auto generation = ++_initialisations;
  auto sprite = co_await _chestSpriteProvider->GetAssetAsync(*chest, ChestVariation::Default);
  // Overlapping loads: the newest offer's picture wins.
  if (generation != _initialisations) co_return;
  _button->SetChestSprite(std::move(sprite));
  _button->Show();
  _isPurchaseAvailable = CanPurchase(_model->Price());
}

// No price or an empty one counts as affordable. Otherwise each item must be held in at least the
// asked amount: for a price of 50, holding 50 passes, while 49 or no entry at all fails.
bool FreeChestPresenter::CanPurchase(const std::optional<std::vector<ItemValue>>& price) const {
  if (!price || price->empty()) return true;
  for (const auto& item : *price) {
    int32_t amount = 0;
    if (!_inventory->TryGetItemAmount(item.Type, item.Id, amount) || amount < item.Value) return false;
  }
  return true;
}

void FreeChestPresenter::SetIsChestReadyToOpen(bool value) {
  // Tick calls this on every frame, so without this check the event would fire each time and not
  // just on a change.
  if (_isChestReadyToOpen == value) return;
  _isChestReadyToOpen = value;
  _onIsChestReadyToOpenChanged();
}

void FreeChestPresenter::Tick() {
  if (!_isChestInitialized) return;
  // The chest is ready once less than one second is left; ShowFreeChestWindow uses the same limit,
  // so the button's look and the click agree.
  const bool ready = _chestData->SecondsLeft() < 1;
  // Has to come before DrawPopup, which picks between "Open" and "Ok" by this flag.
  SetIsChestReadyToOpen(ready);
  _button->SetChestReadyToOpen(ready);
  _chestData->State = ready ? ps::ChestState::ReadyToOpen : ps::ChestState::Waiting;
  if (_button->gameObject().activeSelf()) _button->SetTimerText(ready ? _localisation->GetLocalisedKey("FREE") : std::string());
  if (_isChestPopupShowed && _chestPopupController) DrawPopup();
}

void FreeChestPresenter::DrawPopup() {
  auto& popup = *_chestPopupController;
  const auto openType = _model->GetFreeChestOpenType();
  // Set before UpdateTimer, since the popup reads this flag from the same record.
  _chestData->IgnoreAcceleratePrice = openType == FreeChestOpenType::ByTime;
  popup.UpdateTimer(*_chestData);
  popup.UpdateAdsAcceleration(false, false, 0);
  switch (openType) {
    case FreeChestOpenType::ByTime:
      popup.SetOpenButtonInteractable(true);
      popup.SetOpenButtonText(_localisation->GetLocalisedKey(_isChestReadyToOpen ? "Open" : "Ok"));
      break;
    case FreeChestOpenType::ByAds: {
      // Not ByTime, so the price has an item.
      const auto text = _localisation->GetLocalisedKeyAndPrice("Open Now", _model->Price()->front(), "<size=60%>{0}</size>",
                                                               "<size=75%>{0}</size>", true);
      // Ad availability is read again on each draw, so a change shows up in the open popup on the
      // next frame.
      popup.CustomiseOpenButton(text, _model->IsAdAvailable().Value());
      break;
    }
    case FreeChestOpenType::ByPurchase: {
      const auto text = _localisation->GetLocalisedKeyAndPrice("Open Now", _model->Price()->front(), "<size=60%>{0}</size>\n",
                                                               "<size=75%>{0}</size> {1}", false);
      // This answer dates from the latest ChestInitialization, not from this frame;
      // ShowFreeChestWindow starts one before it shows the popup.
      popup.CustomiseOpenButton(text, _isPurchaseAvailable);
      break;
    }
  }
}

// The button is disabled for the whole call and enabled again whether or not it fails. That is why
// an error is held until the end and rethrown only then; with throwException false it is just
// logged.
platform::async::Task<> FreeChestPresenter::ShowFreeChestWindow(bool throwException) {
  _button->SetButtonInteractable(false);
  std::exception_ptr failure;
  try {
    ChestInitialization().Forget();
    if (_isChestInitialized) {
      if (_chestData->SecondsLeft() >= 1) {
        // Must be set before ShowPopup, which subscribes to the popup's buttons only when it is
        // true.
        _isChestPopupShowed = true;
        ShowPopup();
      } else {
        co_await _model->FreeChestOpenAsync(false);
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) Log::Error("{0} Fail! error: {1}", "ShowFreeChestWindow", failure);
  _button->SetButtonInteractable(true);
  if (failure && throwException) std::rethrow_exception(failure);
}

void FreeChestPresenter::ShowPopup() {
  auto popup = ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*_popupNavigator, ui::QuellbayPopups::ChestPopup,
                                                              state_machine::FishingGameStates::PreFishingCeremonies, _chestData);
  // A popup closed from elsewhere kept the last one's subscriptions.
  DropPopupSubscriptions();
  if (_popupHiddenSubscription) std::exchange(_popupHiddenSubscription, nullptr)->Dispose();
  _chestPopup = popup;
  _chestPopupController = ui::CastView<IChestDetailsPopup>(popup);
  // If the popup shown lacks the details interface, nothing is subscribed and Tick doesn't draw
  // into it.
  if (!_chestPopupController) return;
  if (_isChestPopupShowed) {
    _popupButtonSubscriptions.push_back(_chestPopupController->OpenButtonPressed().Add([this] { OnOpenButtonPressed(); }));
    _popupButtonSubscriptions.push_back(_chestPopupController->OnCloseButtonPressed().Add([this] { HidePopup(); }));
  }
  _popupHiddenSubscription = _chestPopup->OnStartHide().Add([this] { OnPopupHidden(); });
}

void FreeChestPresenter::HidePopup() {
  if (!_chestPopup) return;
  // Keeps the popup while its start of hiding runs the handler.
  const auto popup = _chestPopup;
  // Hiding comes before the subscription is dropped, because OnPopupHidden has to run to reset the
  // flags and release the button handlers. Disposing first would leave _isChestPopupShowed set.
  popup->Hide(false);
  if (_popupHiddenSubscription) std::exchange(_popupHiddenSubscription, nullptr)->Dispose();
  _chestPopup = nullptr;
  _chestPopupController = nullptr;
}

void FreeChestPresenter::OnPopupHidden() {
  if (_isChestPopupShowed) {
    // Reports a ready chest that the player looked at but left closed. An opened one is reported
    // by OnChestOpened, and _isChestOpened prevents a second report here.
    if (_isChestReadyToOpen && !_isChestOpened) RaiseChestViewed(false);
    DropPopupSubscriptions();
  }
  _isChestPopupShowed = false;
  _isChestOpened = false;
}

void FreeChestPresenter::DropPopupSubscriptions() {
  // The member is emptied before the disposals, so a repeated call has nothing left to dispose.
  for (auto& subscription : std::exchange(_popupButtonSubscriptions, {})) subscription->Dispose();
}

void FreeChestPresenter::OnOpenButtonPressed() {
  // Readiness goes before the open type: once the time is up, a chest that could be had early by
  // ad or purchase opens without either.
  if (_isChestReadyToOpen) {
    OpenReadyChest().Forget();
    return;
  }
  switch (_model->GetFreeChestOpenType()) {
    case FreeChestOpenType::ByTime:
      // The chest can only be waited for, so the button reads "Ok" and just closes the popup.
      HidePopup();
      break;
    case FreeChestOpenType::ByAds:
      OpenWithAds().Forget();
      break;
    case FreeChestOpenType::ByPurchase:
      OpenWithPurchase().Forget();
      break;
  }
}

platform::async::Task<> FreeChestPresenter::OpenReadyChest() {
  // Set before the popup hides, so that OnPopupHidden doesn't report the chest as left unopened.
  _isChestOpened = true;
  _chestPopupController->LockPopupInput();
  std::exception_ptr failure;
  try {
    co_await _model->FreeChestOpenAsync(false);
  } catch (...) {
    failure = std::current_exception();
  }
  UnlockPopupInputIfShown();
  // Rethrowing ahead of HidePopup leaves the popup on screen, unlocked, after a failed opening.
  if (failure) std::rethrow_exception(failure);
  HidePopup();
}

platform::async::Task<> FreeChestPresenter::OpenWithAds() {
  _chestPopupController->LockPopupInput();
  std::exception_ptr failure;
  try {
    // A false result opens nothing: the popup stays up and only its input is unlocked.
    if (co_await _model->FreeChesAccelerateWIthAdsAsync()) {
      co_await _model->FreeChestOpenAsync(false);
      // Has to be set before HidePopup, whose handler reads it and then clears it.
      _isChestOpened = true;
      UnlockPopupInputIfShown();
      HidePopup();
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // Serves the false result and the failure. After a successful opening HidePopup has cleared the
  // controller, so this call does nothing.
  UnlockPopupInputIfShown();
  if (failure) std::rethrow_exception(failure);
}

// Follows the same order as the ad route: open, set the flag, unlock, hide. A failed opening skips
// to the unlock below and leaves the popup up.
platform::async::Task<> FreeChestPresenter::OpenWithPurchase() {
  _chestPopupController->LockPopupInput();
  std::exception_ptr failure;
  try {
    // The server takes the price.
    co_await _model->FreeChestOpenAsync(false);
    _isChestOpened = true;
    UnlockPopupInputIfShown();
    HidePopup();
  } catch (...) {
    failure = std::current_exception();
  }
  UnlockPopupInputIfShown();
  if (failure) std::rethrow_exception(failure);
}

void FreeChestPresenter::UnlockPopupInputIfShown() {
  // The popup may have been hidden during an await, which clears the controller, so it is checked
  // on each use.
  if (_chestPopupController) _chestPopupController->UnlockPopupInput();
}

void FreeChestPresenter::OnChestOpened() {
  // Reported before the new timer is requested, so the chest id and last opening time are read
  // from the model ahead of that request.
  RaiseChestViewed(true);
  _model->FreeChestGetTimerAsync(false).Forget();
}

void FreeChestPresenter::RaiseChestViewed(bool opened) {
  ChestViewed(opened, _model->ChestId(), CustomDate::Now() - _model->LastOpenTime(), _model->OpensTotal());
}

}  // namespace game::features::chests

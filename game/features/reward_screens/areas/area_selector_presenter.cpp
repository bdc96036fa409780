/*
 * Drives the area popup from button models that are built once and then rewritten in place. A
 * press either records a lures choice and moves to the cards menu, or starts a coroutine that asks
 * the server to change the location and then loads it; an area that still needs downloading goes
 * through a prompt first. Closing is asked of the view entry system, and the popup itself is
 * hidden when the entry state reports it disabled. Callbacks that can outlive the presenter test a
 * lifetime token first, and one flag blocks a second switch while the first is pending.
 */
#include "game/features/reward_screens/areas/area_selector_presenter.h"

#include <exception>
#include <string>

#include "game/features/cards/boosters/boosters_service.h"
#include "game/features/reward_screens/areas/area_selector_data.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/networking/feature_network_handlers.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/services/area_progression/area_unlock_progress_service_face.h"
#include "game/services/balancing/game_balancing_provider.h"
#include "game/services/dynamic_assets/addressable_sprite_factory.h"
#include "game/services/dynamic_assets/sprite_load_data_providers.h"
#include "game/services/localisation/localisation_data_provider.h"
#include "game/services/location_loading/location_dependencies_loader.h"
#include "game/services/location_loading/screen_location_loader.h"
#include "game/ui/cards/card_menu_shared_data.h"
#include "game/ui/cards_menu_faces.h"
#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_convenience.h"
#include "game/ui/popup_service.h"
#include "game/ui/popups/generic_popup.h"
#include "game/ui/screens_model.h"
#include "game/ui/view_entry_systems.h"
#include "libs/foundation/log.h"
#include "platform/async/frame_awaitables.h"

namespace game::features::reward_screens {

namespace {
using Orvendal::Logger::Log;
}  // namespace

AreaSelectorPresenter::AreaSelectorPresenter(
    std::shared_ptr<services::localisation::LocalisationDataProvider> localisation,
    std::shared_ptr<services::location_loading::LocationDependeciesLoader> dependenciesLoader,
    std::shared_ptr<services::location_loading::IScreenLocationLoaderStrategy> screenLocationLoader,
    std::shared_ptr<player_state::PlayerStateModel> playerStateModel, std::shared_ptr<player_state::UserInventory> userInventory,
    std::shared_ptr<services::balancing::GameBalancingProvider> balancing,
    std::shared_ptr<networking::LocationNetworkOperations> locationNetworkOperations,
    std::shared_ptr<services::area_progression::IAreaUnlockProgressService> areaUnlockProgressService,
    std::shared_ptr<ui::IQbPopupService> popupService, std::shared_ptr<cards::BoostersService> boostersService,
    std::shared_ptr<AreaSelectorModel> areaSelectorModel,
    std::shared_ptr<services::dynamic_assets::AddressableSpriteFactory> spriteFactory,
    std::shared_ptr<fishing::FishingGameInterfaceController> fishingGameInterface, std::shared_ptr<ui::IScreensModel> screensModel,
    std::shared_ptr<ui::LuresMenuViewEntrySystem> luresMenuViewEntrySystem,
    std::shared_ptr<ui::IAreaSelectorDataAccess> areaSelectorDataAccess,
    std::shared_ptr<ui::AreaSelectorViewEntrySystem> areaSelectorViewEntrySystem,
    std::shared_ptr<ui::AreaSelectorViewEntryData> areaSelectorViewEntryData,
    std::shared_ptr<services::dynamic_assets::AreasSpriteLoadDataFactory> areaSpriteKeys,
    std::shared_ptr<ui::CardMenuSharedData> cardMenuSharedData)
    : _localisation(std::move(localisation)),
      _dependenciesLoader(std::move(dependenciesLoader)),
      _screenLocationLoader(std::move(screenLocationLoader)),
      _playerStateModel(std::move(playerStateModel)),
      _userInventory(std::move(userInventory)),
      _balancing(std::move(balancing)),
      _locationNetworkOperations(std::move(locationNetworkOperations)),
      _areaUnlockProgressService(std::move(areaUnlockProgressService)),
      _popupService(std::move(popupService)),
      _boostersService(std::move(boostersService)),
      _areaSelectorModel(std::move(areaSelectorModel)),
      _spriteFactory(std::move(spriteFactory)),
      _fishingGameInterface(std::move(fishingGameInterface)),
      _screensModel(std::move(screensModel)),
      _luresMenuViewEntrySystem(std::move(luresMenuViewEntrySystem)),
      _areaSelectorDataAccess(std::move(areaSelectorDataAccess)),
      _areaSelectorViewEntrySystem(std::move(areaSelectorViewEntrySystem)),
      _areaSelectorViewEntryData(std::move(areaSelectorViewEntryData)),
      _areaSpriteKeys(std::move(areaSpriteKeys)),
      _cardMenuSharedData(std::move(cardMenuSharedData)) {
  // Subscribed in the body, when the members are already built, because the handler reads several
  // of them. It captures the bare pointer, so the subscription has to end before the presenter
  // does.
  _subscription = _areaSelectorViewEntryData->State().Subscribe(
      [this](const ui::AreaSelectorViewEntryState& state) { HandleAreaSelectorRequest(state); });
}

// The view handlers hold a bare pointer to the presenter and Dispose drops only the entry state
// subscription, so the view's are dropped here as well.
AreaSelectorPresenter::~AreaSelectorPresenter() {
  Dispose();
  UnsubscribeView();
}

// The reset makes a second call do nothing, which the destructor relies on when Dispose was called
// earlier.
void AreaSelectorPresenter::Dispose() {
  if (_subscription) _subscription->Dispose();
  _subscription.reset();
}

// The selection is reset first because UpdateAreaButtons reads it back to mark the selected
// button. Modes and progress are filled before the view gets the models, so the buttons are not
// created from default values. Clearing the list keeps a second call from doubling the models.
void AreaSelectorPresenter::Initialize() {
  _areaSelectorModel->ResetSelectedId();
  _areaButtonModels.clear();
  for (const auto& [id, spriteId] : _balancing->GetAllAreas()) {
    auto model = std::make_shared<AreaButtonModel>();
    model->AreaId = id;
    model->AreaName = _localisation->GetLocalisedLocationName(id);
    model->TextAreaId = spriteId;
    // Without the factory or the key source the model keeps its default sprite.
    if (_spriteFactory && _areaSpriteKeys) model->AreaSprite = _spriteFactory->Create(_areaSpriteKeys->GetData(id));
    model->UnlockStars = _balancing->GetStarsNeededToUnlockArea(id);
    _areaButtonModels.push_back(std::move(model));
  }
  UpdateAreaButtons();
  auto provider = ui::IPopupProvidersCollectionExtensions::GetProvider(*_popupService, ui::QuellbayPopups::AreaSelector);
  ui::CastView<AreaSelectorView>(provider->Provide())->CreateAreasButtons(_areaButtonModels);
}

// Rewrites the models in one pass, carrying the previous area's mode along, so the result depends
// on the order GetAllAreas gave. Starting from Available lets a closed first area count as in
// progress. With areas 1 and 2 unlocked, 3 and 4 closed and 5 unbuilt, the modes come out
// Available, Available, Inprogress, Locked, ComingSoon.
void AreaSelectorPresenter::UpdateAreaButtons() {
  const int32_t stars = _userInventory->GetStars();
  const int32_t selected = _areaSelectorDataAccess->SelectedAreaId().Value();
  auto previousMode = AreaButtonMode::Available;
  for (const auto& model : _areaButtonModels) {
    const int32_t id = model->AreaId;
    model->Selected = id == selected;
    model->AreaName = _localisation->GetLocalisedLocationName(id);
    // Area 3 gets the name of area 2, while area 1 has no predecessor and gets an empty string.
    model->PreviousAreaName = id >= 2 ? _localisation->GetLocalisedLocationName(id - 1) : std::string();
    // Tested before the unlock, so an unbuilt area shows as coming soon even if the player has it
    // unlocked. It also breaks the chain: an implemented but closed area right after it becomes
    // Locked, not Inprogress.
    if (!_balancing->GetIsAreaImplemented(id))
      model->Mode = AreaButtonMode::ComingSoon;
    else if (_userInventory->IsLocationUnlocked(static_cast<int16_t>(id)))
      model->Mode = AreaButtonMode::Available;
    else
      model->Mode = previousMode == AreaButtonMode::Available ? AreaButtonMode::Inprogress : AreaButtonMode::Locked;
    // Progress is worked out from the total star count, not from the area id, so it is asked for
    // only in the in-progress mode and stays zero otherwise.
    model->CurrentProgress =
        model->Mode == AreaButtonMode::Inprogress ? _areaUnlockProgressService->GetAreaUnlockProgress(stars).ProgressFrom : 0;
    model->ShowLuresButton = _luresMode;
    previousMode = model->Mode;
  }
}

// The lures mode is read before the refresh because UpdateAreaButtons copies it into the models,
// and the view is updated before it is shown. A null popup still reaches the base Start but
// nothing after it.
void AreaSelectorPresenter::Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks,
                                  std::shared_ptr<AreaSelectorView> popup) {
  PopupStatePresenter::Start(std::move(callbacks), popup);
  if (!popup) return;
  _luresMode = popup->ShowLuresMode();
  UpdateAreaButtons();
  popup->UpdateAreasButtons();
  popup->Show();
  // Drops handlers left from an earlier start, otherwise one press could be handled twice.
  UnsubscribeView();
  _viewSubscriptions.push_back(popup->OnLocationButtonPressed.Add([this](int32_t id) { ChangeLocationAndEquipLastLure(id); }));
  _viewSubscriptions.push_back(popup->OnLuresButtonPressed.Add([this](int32_t id) { OnLuresButtonPressed(id); }));
  _viewSubscriptions.push_back(popup->OnCloseButtonPressed.Add([this] { CloseAreaSelector(); }));
  // The handler has to end its own subscription, which exists only once Add has returned, so the
  // two share a slot that is filled afterwards. The token covers a popup that closes after the
  // presenter is gone.
  auto closed = std::make_shared<platform::DisposablePtr>();
  *closed = popup->OnClose().Add([this, alive = std::weak_ptr<char>(_alive), closed] {
    if (*closed) (*closed)->Dispose();
    if (!alive.expired()) UnsubscribeView();
  });
  // A switch that went through leaves the flag set, so a new start has to release it.
  _disableLocationSwitching = false;
}

void AreaSelectorPresenter::UnsubscribeView() {
  for (const auto& subscription : _viewSubscriptions)
    if (subscription) subscription->Dispose();
  _viewSubscriptions.clear();
}

void AreaSelectorPresenter::CloseAreaSelector() { _areaSelectorViewEntrySystem->HideAreaSelector(); }

// The order matters: a missing popup, a lost owner and a destroyed object are ruled out before the
// object is asked whether it is active.
bool AreaSelectorPresenter::PopupActive() const {
  return Popup && Popup->HasOwner() && !Popup->gameObject().IsDestroyed() && Popup->gameObject().activeInHierarchy();
}

// Only a disabled state acts here; an enabled one is logged and left alone, since showing happens
// in Start.
void AreaSelectorPresenter::HandleAreaSelectorRequest(const ui::AreaSelectorViewEntryState& state) {
  Log::Info("Area Selector state {{ Enabled:{0}, ShowLures:{1} }}", state.Enabled, state.ShowLures);
  if (state.Enabled) return;
  if (_fishingGameInterface) _fishingGameInterface->SkipLocationButtonShowAnimation = true;
  HidePopup(state.NoAnimation);
}

// Does nothing when the popup is not on screen, so a repeated close request has no effect. When
// the star count reports the last area, waiting for the area image animation is turned off before
// Hide runs.
void AreaSelectorPresenter::HidePopup(bool noAnimation) {
  if (!PopupActive()) return;
  if (_areaUnlockProgressService->GetAreaUnlockProgress(_userInventory->GetStars()).IsLastArea)
    Popup->DisableAreaImageAnimationWaiting();
  Popup->Hide(noAnimation);
}

// The flag goes up before any branch, so further presses are ignored until a new Start, a failed
// switch or a declined download clears it. Pressing the current area changes no location: in lures
// mode it goes on to that area's lures, otherwise it closes the selector.
void AreaSelectorPresenter::ChangeLocationAndEquipLastLure(int32_t id) {
  if (_disableLocationSwitching) return;
  _disableLocationSwitching = true;
  if (id == _playerStateModel->CurrentLocation()) {
    if (_luresMode)
      OnLuresButtonPressed(id);
    else
      CloseAreaSelector();
    return;
  }
  if (!_dependenciesLoader || !_dependenciesLoader->CheckSceneRequiresDownloading(id)) {
    StartSwitch(id);
    return;
  }
  // The proceed step can run long after this call, so it carries the token and does not count on
  // the presenter still being there.
  LoadLocationFlow(id, [this, alive = std::weak_ptr<char>(_alive), id] {
    if (!alive.expired()) StartSwitch(id);
  });
}

// The task is kept as a member so its outcome can be read through SwitchTask, while Forget lets it
// run with nobody awaiting it.
void AreaSelectorPresenter::StartSwitch(int32_t id) {
  _switchTask = SwitchSequence(id);
  _switchTask.Forget();
}

// Shows the new selection first, waits 300 ms and then asks the server, so a failure has to undo
// what the player already sees. After a wait the token is tested before a member is used, because
// the presenter may have been destroyed in between.
platform::async::Task<> AreaSelectorPresenter::SwitchSequence(int32_t id) {
  const std::weak_ptr<char> alive = _alive;
  std::exception_ptr failure;
  try {
    const int32_t lure = _userInventory->GetLastEquipedLure(static_cast<int16_t>(id));
    co_await _boostersService->DisableChanceBoosterIfRodAsync(lure);
    if (alive.expired()) co_return;
    _areaSelectorModel->SetSelectedAreaId(id);
    UpdateAreaButtons();
    if (Popup) Popup->UpdateAreasButtonsSelection();
    co_await platform::async::Delay(SwitchDelayMilliseconds);
    if (alive.expired()) co_return;
    co_await _locationNetworkOperations->ChangeLocation(static_cast<int16_t>(id));
  } catch (...) {
    failure = std::current_exception();
  }
  // The exception is carried out of the catch block so that this one test covers both outcomes; a
  // failure that arrives after the presenter is gone ends quietly.
  if (alive.expired()) co_return;
  if (failure) {
    // A refused switch must not look done: the selection goes back and the
    // player may choose again.
    Log::Error("[AreaSelectorPresenter] The switch to area {0} failed: {1}", id, failure);
    RestoreAfterRefusal();
    std::rethrow_exception(failure);
  }
  // Bound before the hide request, so the values are in place by the time the popup closes: the
  // stack is to be cleared and no state switch made, as the level load follows.
  if (Popup) {
    ui::PopupNavigationValues navigation;
    navigation.ClearPopupStackOnClose = true;
    navigation.SkipStateSwitching = true;
    _popupService->BindCustomNavigation(Popup->AsPopup(), std::make_shared<ui::CustomPopupNavigation>(navigation));
  }
  _areaSelectorViewEntrySystem->HideAreaSelectorWithoutAnimation();
  _screenLocationLoader->LoadLevel(id, nullptr, true);
}

// Takes the selection from CurrentLocation, not from a remembered id. The model is written first
// because UpdateAreaButtons reads the selected id, and the models must be right before the view is
// told to refresh.
void AreaSelectorPresenter::RestoreAfterRefusal() {
  _areaSelectorModel->SetSelectedAreaId(_playerStateModel->CurrentLocation());
  UpdateAreaButtons();
  if (Popup) {
    Popup->UpdateAreasButtons();
    Popup->UpdateAreasButtonsSelection();
    Popup->SetInteraction(true);
  }
  _disableLocationSwitching = false;
}

// The selected area opens its lures without a download check, and a missing loader is treated as
// nothing to download.
void AreaSelectorPresenter::OnLuresButtonPressed(int32_t id) {
  if (id == _areaSelectorDataAccess->SelectedAreaId().Value() || !_dependenciesLoader ||
      !_dependenciesLoader->CheckSceneRequiresDownloading(id)) {
    ShowLures(id);
    return;
  }
  LoadLocationFlow(id, [this, alive = std::weak_ptr<char>(_alive), id] {
    if (!alive.expired()) ShowLures(id);
  });
}

// The request is stored before the popup is checked, so the chosen area is kept even when the
// popup has closed during a download.
void AreaSelectorPresenter::ShowLures(int32_t id) {
  _cardMenuSharedData->SetRequestedLocation(static_cast<int16_t>(id));
  _areaSelectorModel->SetSelectedLuresAreaId(id);
  UpdateAreaButtons();
  if (!PopupActive()) return;
  _areaSelectorViewEntrySystem->HideAreaSelectorWithoutAnimation();
  _screensModel->ActivatePage(ui::ScreenPageType::CardsMenu);
  // Deactivated first so that Activate starts from the closed state even if the lures view was
  // already open.
  _luresMenuViewEntrySystem->Deactivate();
  _luresMenuViewEntrySystem->Activate();
}

// The buttons do not act on the answer themselves: Yes sets a flag, both hide the prompt, and the
// decision falls when hiding starts. Closing the prompt in another way therefore counts as No.
void AreaSelectorPresenter::LoadLocationFlow(int32_t id, std::function<void()> onProceed) {
  auto proceed = std::make_shared<bool>(false);
  auto yes = std::make_shared<ui::GenericButtonModel>();
  yes->Text = _localisation->GetLocalisedKey(YesKey);
  yes->ButtonType = ui::GenericButtonType::Green;
  auto no = std::make_shared<ui::GenericButtonModel>();
  no->Text = _localisation->GetLocalisedKey(NoKey);
  no->ButtonType = ui::GenericButtonType::Blue;
  auto model = std::make_shared<ui::GenericPopupModel>("", _localisation->GetLocalisedKey(DownloadText), true,
                                                       ui::GenericPopupModel::Buttons{yes, no});
  auto prompt = ui::IQbPopupNavigatorUtils::SetupAndShowPopup<ui::GenericPopupController>(*_popupService, ui::QuellbayPopups::Generic,
                                                                                          std::nullopt, model, false, false, 0, true);
  if (!prompt) return;
  std::weak_ptr<ui::GenericPopupController> weakPrompt = prompt;
  // Set only now because the callbacks need the prompt. They hold it weakly, so the buttons do not
  // keep the prompt alive.
  yes->Callback = [proceed, weakPrompt] {
    *proceed = true;
    if (auto shown = weakPrompt.lock()) shown->Hide();
  };
  no->Callback = [weakPrompt] {
    if (auto shown = weakPrompt.lock()) shown->Hide();
  };
  // Uses the same shared slot as Start to end its own subscription. Without a Yes the popup takes
  // input again and the switch flag is released, so the player can pick another area.
  auto hiding = std::make_shared<platform::DisposablePtr>();
  *hiding = prompt->OnStartHide().Add([this, alive = std::weak_ptr<char>(_alive), hiding, proceed, id,
                                       onProceed = std::move(onProceed)] {
    if (*hiding) (*hiding)->Dispose();
    if (alive.expired()) return;
    if (*proceed) {
      _screenLocationLoader->LoadLevelDependencies(id, onProceed);
      return;
    }
    if (Popup) Popup->SetInteraction(true);
    _disableLocationSwitching = false;
  });
}

}  // namespace game::features::reward_screens

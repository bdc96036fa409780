/*
 * Runs the page with the fish album, the fish card and the star progress popup. Activating it
 * subscribes to the three view states and shows the album; the handlers then open or hide the
 * popup that belongs to a state. `_previousShown` ties the views together: opening a different one
 * first resets the one remembered before. The subscriptions last until the page is deactivated.
 */
#include "game/features/collections/fish_collections_page.h"

#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_service.h"

namespace game::features::collections {

using P = ui::QuellbayPopups;
using state_machine::FishingGameStates;

FishCollectionsPageSystem::FishCollectionsPageSystem(
    std::shared_ptr<ui::IScreenDataLayer> screenDataLayer, std::shared_ptr<ui::IQbPopupService> popupService,
    std::shared_ptr<ui::FishAlbumViewEntrySystem> fishAlbum,
    std::shared_ptr<ui::FishDemonstrationViewEntrySystem> fishDemonstration,
    std::shared_ptr<ui::StarProgressViewEntrySystem> starProgress, std::shared_ptr<ui::IScreensModel> screensModel,
    std::shared_ptr<ui::ISceneMonoController> sceneMonoController)
    : ScreenPageSystemBase(std::move(screenDataLayer), std::move(popupService)),
      _fishAlbum(std::move(fishAlbum)),
      _fishDemonstration(std::move(fishDemonstration)),
      _starProgress(std::move(starProgress)),
      _screensModel(std::move(screensModel)),
      _sceneMonoController(std::move(sceneMonoController)) {}

void FishCollectionsPageSystem::ReturnToMainScreen() {
  ResetPrevious();
  // Forgotten before the page switch, so that a deactivation that follows does not reset the same
  // view a second time.
  _previousShown = nullptr;
  _screensModel->ActivatePage(ui::ScreenPageType::MainGame);
}

void FishCollectionsPageSystem::ResetPrevious() {
  if (_previousShown) _previousShown->Reset();
}

void FishCollectionsPageSystem::Remember(std::shared_ptr<ui::IViewEntrySystem> shown) {
  // The card opened again while open is heard again: it must not close itself.
  if (shown != _previousShown) ResetPrevious();
  _previousShown = std::move(shown);
}

void FishCollectionsPageSystem::ActivatePage(const std::shared_ptr<FishCollectionsPageData>& page) {
  // All three subscriptions come before Show, so that a state change it causes already has a
  // listener.
  _subscriptions.push_back(page->GetViewEntryData<ui::FishAlbumViewEntryState>()->State().Subscribe(
      [this](const ui::FishAlbumViewEntryState& state) { OnAlbum(state); }));
  _subscriptions.push_back(page->GetViewEntryData<ui::StarProgressViewEntryState>()->State().Subscribe(
      [this](const ui::StarProgressViewEntryState& state) { OnStarProgress(state); }));
  _subscriptions.push_back(page->GetViewEntryData<ui::FishDemonstrationViewEntryState>()->State().Subscribe(
      [this](const ui::FishDemonstrationViewEntryState& state) { OnDemonstration(state); }));
  _fishAlbum->Show();
}

void FishCollectionsPageSystem::DeactivatePage(const std::shared_ptr<FishCollectionsPageData>&) {
  // The reset comes while the subscriptions are still alive, so that a state change it causes can
  // still reach the handlers that hide the popups.
  ResetPrevious();
  ui::detail::DisposeAll(_subscriptions);
}

void FishCollectionsPageSystem::OnAlbum(const ui::FishAlbumViewEntryState& state) {
  if (!state.Enabled) {
    // Closing leaves `_previousShown` as it is, so the next different view to open still resets
    // this one.
    ui::detail::HideFirstOpen(*PopupService, P::FishAlbum);
    return;
  }
  Remember(_fishAlbum);
  ui::detail::ShowPopup(*PopupService, P::FishAlbum, FishingGameStates::ReadyToFishing);
}

void FishCollectionsPageSystem::OnStarProgress(const ui::StarProgressViewEntryState& state) {
  if (!state.Enabled) {
    ui::detail::HideFirstOpen(*PopupService, P::StarProgress);
    return;
  }
  // The report of the shown popup comes back here: nothing more to open.
  if (state.Shown) return;
  Remember(_starProgress);
  ui::detail::ShowPopup(*PopupService, P::StarProgress, FishingGameStates::Screen);
  // Comes after the popup is opened, because the reported state ends at the Shown test above and
  // opens nothing itself.
  _starProgress->ReportShown();
}

void FishCollectionsPageSystem::OnDemonstration(const ui::FishDemonstrationViewEntryState& state) {
  if (state.Enabled) {
    Remember(_fishDemonstration);
    // The game scene stays off while the card is open; the disabled state below is what turns it
    // on again.
    _sceneMonoController->SetGameSceneVisibility(false);
    ui::detail::ShowPopup(*PopupService, P::FishDemonstration, FishingGameStates::Screen);
    return;
  }
  // Done before the popup is looked up, so that the scene comes back even when no card popup is
  // open.
  _sceneMonoController->SetGameSceneVisibility(true);
  // Finding and hiding are separate steps here, unlike for the other two popups, because the
  // return to the hub has to be bound to this popup before it is hidden.
  auto popup = ui::detail::FirstOpen(*PopupService, P::FishDemonstration);
  if (!popup) return;
  // Going to the lures returns the fishing machine to its hub, not to Screen.
  if (state.ToLureMenu) {
    ui::PopupNavigationValues values;
    values.ReturnBackStates = FishingGameStates::ReadyToFishing;
    PopupService->BindCustomNavigation(popup, std::make_shared<ui::CustomPopupNavigation>(values));
  }
  popup->Hide(false);
}

}  // namespace game::features::collections

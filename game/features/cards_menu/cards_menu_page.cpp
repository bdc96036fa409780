/*
 * Runs the page that offers the lures and rods menus as alternative tabs. Activation subscribes to
 * the page's three entry states and then enables the lures entry; from then on, the tab whose
 * entry becomes enabled has the other one deactivated. The area selector's entry opens a popup on
 * top instead. The root view works from the same page data, binding each tab's entry to its popup
 * factory, so it and the system never call each other.
 */
#include "game/features/cards_menu/cards_menu_page.h"

#include "game/ui/fishing_game_popups_navigator.h"
#include "game/ui/popup_service.h"

namespace game::features::cards_menu {

CardsMenuPageSystem::CardsMenuPageSystem(std::shared_ptr<ui::IScreensModel> screensModel,
                                         std::shared_ptr<ui::IScreenDataLayer> screenDataLayer,
                                         std::shared_ptr<ui::LuresMenuViewEntrySystem> luresMenu,
                                         std::shared_ptr<ui::RodsMenuViewEntrySystem> rodsMenu,
                                         std::shared_ptr<ui::ResourcesGroupGenericViewEntrySystem> resourcesGroup,
                                         platform::di::DiContainer& container,
                                         std::shared_ptr<ui::IQbPopupService> popupService)
    : ScreenPageSystemBase(std::move(screenDataLayer), std::move(popupService)),
      _screensModel(std::move(screensModel)),
      _luresMenu(std::move(luresMenu)),
      _rodsMenu(std::move(rodsMenu)),
      _resourcesGroup(std::move(resourcesGroup)),
      _container(container) {}

ui::ISceneMonoController& CardsMenuPageSystem::Scene() {
  // Resolved once and kept, so hiding and showing the scene go through the same controller.
  if (!_scene) _scene = _container.Resolve<ui::ISceneMonoController>();
  return *_scene;
}

void CardsMenuPageSystem::ActivatePage(const std::shared_ptr<CardsMenuPageData>& page) {
  // A repeated activation must not leave earlier handlers in place, or a state change would be
  // handled twice.
  ui::detail::DisposeAll(_subscriptions);
  _subscriptions.push_back(
      page->GetViewEntryData<ui::LuresMenuViewEntryState>()->State().Subscribe([this](const ui::LuresMenuViewEntryState& state) {
        if (!state.Enabled) return;
        _rodsMenu->Deactivate();
        _resourcesGroup->Show();
      }));
  _subscriptions.push_back(
      page->GetViewEntryData<ui::RodsMenuViewEntryState>()->State().Subscribe([this](const ui::RodsMenuViewEntryState& state) {
        if (state.Enabled) _luresMenu->Deactivate();
      }));
  auto* popups = PopupService.get();
  _subscriptions.push_back(page->GetViewEntryData<ui::AreaSelectorViewEntryState>()->State().Subscribe(
      [popups](const ui::AreaSelectorViewEntryState& state) {
        if (!state.Enabled) return;
        ui::IQbPopupNavigatorUtils::SetupAndShowIPopup(*popups, ui::QuellbayPopups::AreaSelector, std::nullopt,
                                                       ui::AreaSelectorParams{state.ShowLures});
      }));
  // Comes after the subscriptions, so that the lures handler sees the entry become enabled and
  // shows the resources group.
  _luresMenu->Activate();
  Scene().SetGameSceneVisibility(false);
}

void CardsMenuPageSystem::DeactivatePage(const std::shared_ptr<CardsMenuPageData>&) {
  _resourcesGroup->Hide();
  // The handlers are still subscribed during both deactivations, but they ignore disabled states,
  // so closing one tab sets off nothing in the other.
  _luresMenu->Deactivate();
  _rodsMenu->Deactivate();
  Scene().SetGameSceneVisibility(true);
  ui::detail::DisposeAll(_subscriptions);
}

void CardsMenuPageSystem::Dispose() {
  ScreenPageSystemBase::Dispose();
  // The tab handlers capture this, so they have to go before the object does.
  ui::detail::DisposeAll(_subscriptions);
  _screensModel->RemovePage(ui::ScreenPageType::CardsMenu);
}

CardsMenuRootView::CardsMenuRootView(const std::shared_ptr<CardsMenuPageData>& pageData,
                                     std::shared_ptr<ILuresMenuVPFactory> luresFactory,
                                     std::shared_ptr<IRodsMenuVpFactory> rodsFactory) {
  auto lures = std::make_shared<ui::ViewToEntryStateBinder>(std::move(luresFactory));
  lures->BindViewEntryData(*pageData->GetViewEntryDataAs<ui::LuresMenuViewEntryData>());
  auto rods = std::make_shared<ui::ViewToEntryStateBinder>(std::move(rodsFactory));
  rods->BindViewEntryData(*pageData->GetViewEntryDataAs<ui::RodsMenuViewEntryData>());
  _binders = {lures, rods};
}

// The destructor calls this too and the list is not cleared, so a binder has to accept being
// disposed twice.
void CardsMenuRootView::Dispose() {
  for (const auto& binder : _binders) binder->Dispose();
}

}  // namespace game::features::cards_menu

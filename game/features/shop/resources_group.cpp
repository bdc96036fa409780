/*
 * Ties the resources bar to the state of its view entry. The root view gives its factory to a
 * binder and binds that to the entry's data; the binder then reports state changes to OnEnable and
 * OnDisable, which switch the bar's look. The presenter separately hooks the plus buttons, passing
 * the category to the shop model and opening the main game page. The installer registers these
 * parts.
 */
#include "game/features/shop/resources_group.h"

#include "game/ui/popup_service.h"
#include "platform/engine/game_object.h"

namespace game::features::shop {

namespace {

// The bar, unless its scene object was destroyed.
std::shared_ptr<ResourcesModelViewController> Alive(const std::shared_ptr<ui::IPopup>& view) {
  // The cast gives null for a null view or one of another type. HasOwner is asked before
  // gameObject(), so the scene object is only reached through a bar that has one.
  auto bar = std::dynamic_pointer_cast<ResourcesModelViewController>(view);
  if (!bar || bar->IsDestroyed() || !bar->HasOwner() || bar->gameObject().IsDestroyed()) return nullptr;
  return bar;
}

}  // namespace

void ResourcesGroupGenericPresenter::SetView(const std::shared_ptr<ResourcesModelViewController>& view) {
  view->PlusButtonClicked += OpenShopDelegate();
}

void ResourcesGroupGenericPresenter::ViewUnsubscribe(const std::shared_ptr<ResourcesModelViewController>& view) {
  // Builds a new delegate on the same object and method as SetView did; the removal relies on the
  // two comparing equal.
  if (view) view->PlusButtonClicked -= OpenShopDelegate();
}

void ResourcesGroupGenericPresenter::OpenShop(ui::ShopCategory category) {
  // Set before the page is activated, so the category is already in place when the page opens.
  _shopModel->SetInitialCategory(category);
  _screensModel->ActivatePage(ui::ScreenPageType::MainGame);
}

ResourcesGroupGenericVPFactory::ResourcesGroupGenericVPFactory(
    const std::shared_ptr<ui::IQbPopupService>& popupService,
    const std::vector<std::shared_ptr<ui::IPresenterFactory>>& presenters)
    : _factory(ui::QuellbayPopups::ResourcesGroup, ui::ToPresenterFactories(presenters), popupService) {}

ResourcesGroupGenericRootView::ResourcesGroupGenericRootView(
    const std::shared_ptr<ui::ResourcesGroupGenericViewEntryData>& data,
    std::shared_ptr<IResourcesGroupGenericVpFactory> factory)
    : _binder(std::make_shared<ui::ViewToEntryStateBinder>(std::move(factory))) {
  // Subscribed before the binding below, so a state change raised while binding already finds its
  // handlers. Both callbacks point at this object, which is why the destructor disposes the
  // binder.
  _binder->SubscribeStateChanging(ui::ViewToEntryStateBinder::Callback(this, &ResourcesGroupGenericRootView::OnEnable),
                                  ui::ViewToEntryStateBinder::Callback(this, &ResourcesGroupGenericRootView::OnDisable));
  _binder->BindViewEntryData(*data);
}

ResourcesGroupGenericRootView::~ResourcesGroupGenericRootView() { _binder->Dispose(); }

// The destructor disposes the binder again after an explicit call, so the binder has to bear a
// second Dispose.
void ResourcesGroupGenericRootView::Dispose() { _binder->Dispose(); }

void ResourcesGroupGenericRootView::OnEnable(std::shared_ptr<ui::IPopup> view) {
  auto bar = Alive(view);
  if (!bar) return;
  // The reduced form has neither stars nor avatar; whatever is changed here must be put back in
  // OnDisable.
  bar->ShowStars(false);
  bar->SetAvatarType(AvatarTypes::None);
}

// Back to the main screen's look before the bar hides.
void ResourcesGroupGenericRootView::OnDisable(std::shared_ptr<ui::IPopup> view) {
  auto bar = Alive(view);
  if (!bar) return;
  bar->ShowStars(true);
  bar->SetAvatarType(AvatarTypes::Default);
}

void ResourcesGroupGenericInstaller::InstallBindings() {
  auto& container = Container();
  using Mvpd = ui::MvpdStaticExtensions;
  Mvpd::BindViewEntryDataAndSystem<ui::ResourcesGroupGenericViewEntryData, ui::ResourcesGroupGenericViewEntrySystem>(
      container, false, false);
  Mvpd::BindVpFactory<ResourcesGroupGenericPresenter, IResourcesGroupGenericVpFactory, ResourcesGroupGenericVPFactory>(
      container, false, false);
  // Nothing has to ask for the root view: NonLazy creates it anyway, and its constructor does the
  // wiring.
  container.Bind<ResourcesGroupGenericRootView, platform::IDisposable>().To<ResourcesGroupGenericRootView>().AsSingle().NonLazy();
}

}  // namespace game::features::shop

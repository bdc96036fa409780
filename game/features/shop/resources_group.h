#pragma once
// The resources bar inside full-screen menus: while its entry is enabled the
// bar (built into the interface tree) is shown in its reduced form, and its
// plus buttons send the player to the shop on their category.
#include <memory>

#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/resources_bar.h"
#include "game/ui/screens_neighbours.h"
#include "game/ui/view_entry_systems.h"
#include "platform/system/event.h"

namespace game::ui {
class IQbPopupService;
}

namespace game::features::shop {

using ui::AvatarTypes;
using ui::ResourcesModelViewController;

// Holds one plus-button handler between a show and the start of the next
// hide.
class ResourcesGroupGenericPresenter final : public ui::BasePresenter<ResourcesModelViewController> {
 public:
  using Dependencies = platform::di::Deps<ui::IShopModel, ui::IScreensModel>;
  ResourcesGroupGenericPresenter(std::shared_ptr<ui::IShopModel> shopModel, std::shared_ptr<ui::IScreensModel> screensModel)
      : _shopModel(std::move(shopModel)), _screensModel(std::move(screensModel)) {}

 protected:
  void SetView(const std::shared_ptr<ResourcesModelViewController>& view) override;
  void ViewUnsubscribe(const std::shared_ptr<ResourcesModelViewController>& view) override;

 private:
  void OpenShop(ui::ShopCategory category);
  platform::Delegate<void(ui::ShopCategory)> OpenShopDelegate() {
    return platform::Delegate<void(ui::ShopCategory)>(this, &ResourcesGroupGenericPresenter::OpenShop);
  }

  std::shared_ptr<ui::IShopModel> _shopModel;
  std::shared_ptr<ui::IScreensModel> _screensModel;
};

class IResourcesGroupGenericVpFactory : public ui::IPopupFactoryOfView {};

// The bar from the popup providers, neither shown nor stacked, with its
// presenters bound.
class ResourcesGroupGenericVPFactory final : public IResourcesGroupGenericVpFactory {
 public:
  using Dependencies = platform::di::Deps<ui::IQbPopupService, platform::di::All<ui::IPresenterFactory>>;
  ResourcesGroupGenericVPFactory(const std::shared_ptr<ui::IQbPopupService>& popupService,
                                 const std::vector<std::shared_ptr<ui::IPresenterFactory>>& presenters);
  std::shared_ptr<ui::IPopup> Create() override { return _factory.Create(); }

 private:
  ui::GenericUiBuiltVpBinderFactory<ResourcesModelViewController> _factory;
};

class ResourcesGroupGenericRootView final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<ui::ResourcesGroupGenericViewEntryData, IResourcesGroupGenericVpFactory>;
  ResourcesGroupGenericRootView(const std::shared_ptr<ui::ResourcesGroupGenericViewEntryData>& data,
                                std::shared_ptr<IResourcesGroupGenericVpFactory> factory);
  ~ResourcesGroupGenericRootView() override;
  void Dispose() override;

 private:
  void OnEnable(std::shared_ptr<ui::IPopup> view);
  void OnDisable(std::shared_ptr<ui::IPopup> view);

  std::shared_ptr<ui::ViewToEntryStateBinder> _binder;
};

// Into the application's container.
class ResourcesGroupGenericInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::shop

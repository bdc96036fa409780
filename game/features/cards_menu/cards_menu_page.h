#pragma once
// The cards menu page: the lures and rods menus as two alternative tabs,
// with the area selector reachable from both. While the page is active
// exactly one tab's entry is enabled and the game scene is hidden; the root
// view turns each tab's entry into its popup and presenters.
#include <memory>
#include <tuple>
#include <vector>

#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/screens_neighbours.h"
#include "game/ui/view_entry_systems.h"

namespace game::features::cards_menu {

class CardsMenuPageData final
    : public ui::FixedScreenPageData<ui::ScreenPageType::CardsMenu, ui::AreaSelectorViewEntryData,
                                     ui::LuresMenuViewEntryData, ui::RodsMenuViewEntryData> {
 public:
  using FixedScreenPageData::FixedScreenPageData;
};

class CardsMenuPageSystem final : public ui::ScreenPageSystemBase<CardsMenuPageData> {
 public:
  // The scene controller is resolved when first needed.
  using Dependencies =
      platform::di::Deps<ui::IScreensModel, ui::IScreenDataLayer, ui::LuresMenuViewEntrySystem, ui::RodsMenuViewEntrySystem,
                         ui::ResourcesGroupGenericViewEntrySystem, platform::di::DiContainer, ui::IQbPopupService>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  CardsMenuPageSystem(std::shared_ptr<ui::IScreensModel> screensModel, std::shared_ptr<ui::IScreenDataLayer> screenDataLayer,
                      std::shared_ptr<ui::LuresMenuViewEntrySystem> luresMenu,
                      std::shared_ptr<ui::RodsMenuViewEntrySystem> rodsMenu,
                      std::shared_ptr<ui::ResourcesGroupGenericViewEntrySystem> resourcesGroup,
                      platform::di::DiContainer& container, std::shared_ptr<ui::IQbPopupService> popupService);

  ui::ScreenPageType PageType() const override { return ui::ScreenPageType::CardsMenu; }
  void Dispose() override;

 protected:
  // Opens on the lures tab with the currency bar, the scene hidden.
  void ActivatePage(const std::shared_ptr<CardsMenuPageData>& page) override;
  // The area selector's entry is left as it is.
  void DeactivatePage(const std::shared_ptr<CardsMenuPageData>& page) override;

 private:
  ui::ISceneMonoController& Scene();

  std::shared_ptr<ui::IScreensModel> _screensModel;
  std::shared_ptr<ui::LuresMenuViewEntrySystem> _luresMenu;
  std::shared_ptr<ui::RodsMenuViewEntrySystem> _rodsMenu;
  std::shared_ptr<ui::ResourcesGroupGenericViewEntrySystem> _resourcesGroup;
  platform::di::DiContainer& _container;
  std::shared_ptr<ui::ISceneMonoController> _scene;
  std::vector<platform::DisposablePtr> _subscriptions;
};

class ILuresMenuVPFactory : public ui::IPopupFactoryOfView {};
class IRodsMenuVpFactory : public ui::IPopupFactoryOfView {};

// The popup of `Id` shown through the popup service with the presenters
// bound for it.
template <ui::QuellbayPopups Id, class TInterface>
class MenuVpFactory : public TInterface {
 public:
  using Dependencies = platform::di::Deps<ui::IQbPopupService, platform::di::All<ui::IPresenterFactory>>;
  MenuVpFactory(std::shared_ptr<ui::IQbPopupService> popupService,
                const std::vector<std::shared_ptr<ui::IPresenterFactory>>& presenters)
      : _factory(Id, std::move(popupService), ui::ToPresenterFactories(presenters)) {}
  std::shared_ptr<ui::IPopup> Create() override { return _factory.Create(); }

 private:
  ui::GenericVpBinderFactory _factory;
};
class LuresMenuVPFactory final : public MenuVpFactory<ui::QuellbayPopups::LuresMenu, ILuresMenuVPFactory> {
 public:
  using MenuVpFactory::MenuVpFactory;
};
class RodsMenuVPFactory final : public MenuVpFactory<ui::QuellbayPopups::RodsMenu, IRodsMenuVpFactory> {
 public:
  using MenuVpFactory::MenuVpFactory;
};

// Each tab's entry shows and drops its menu popup.
class CardsMenuRootView final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<CardsMenuPageData, ILuresMenuVPFactory, IRodsMenuVpFactory>;
  CardsMenuRootView(const std::shared_ptr<CardsMenuPageData>& pageData, std::shared_ptr<ILuresMenuVPFactory> luresFactory,
                    std::shared_ptr<IRodsMenuVpFactory> rodsFactory);
  ~CardsMenuRootView() override { Dispose(); }
  void Dispose() override;

 private:
  std::vector<std::shared_ptr<ui::ViewToEntryStateBinder>> _binders;
};

// The menus' presenters, which the cards subsystem supplies:
//   using LuresMenuPresenter = ...; using RodsRootViewPresenter = ...;
//   using RodsSubPresenters = std::tuple<ui::SubPresenterOn<Presenter, View[, CustomInstaller]>...>;
template <class TPresenters>
class CardsMenuInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {
    auto& container = Container();
    using Mvpd = ui::MvpdStaticExtensions;
    Mvpd::BindPageDataAndSystemFromFactory<CardsMenuPageSystem, CardsMenuPageData>(container, true, false);
    container.template Bind<CardsMenuRootView, platform::IDisposable>().template To<CardsMenuRootView>().AsSingle().NonLazy();
    Mvpd::BindVpFactory<typename TPresenters::LuresMenuPresenter, ILuresMenuVPFactory, LuresMenuVPFactory>(container, false,
                                                                                                         true);
    auto rods = Mvpd::BindVpFactoryAndGetContainer<IRodsMenuVpFactory, RodsMenuVPFactory>(container);
    Mvpd::BindMainPresenter<typename TPresenters::RodsRootViewPresenter>(*rods, true, false);
    Mvpd::BindSubPresentersOnViews(*rods, true, false, static_cast<typename TPresenters::RodsSubPresenters*>(nullptr));
  }
};

}  // namespace game::features::cards_menu

/*
 * Connects screen paging to popups through entry state. Activating a page sets its entry's flag,
 * and the root view bound to that same entry lets its binder show the popup, made by the popup's
 * factory, or take it away. Page systems and root views never refer to each other: the entry data
 * is what they share. The installer wires both chains in the same order, takes the presenter types
 * from its template argument and puts a popup's presenters into the container that comes back with
 * its factory.
 */
#pragma once
// Two pages of the championship feature: the running championship's screen,
// shown over a hidden game scene, and the tournament rewards popup. Each
// page's entry is enabled exactly while its page is active.
#include <memory>
#include <tuple>

#include "game/ui/mvpd_static_extensions.h"
#include "game/ui/screens_neighbours.h"

namespace game::features::championship {

struct ChampionshipsViewEntryState {
  bool Enabled = false;
  // Member-wise equality: a field added to the state joins the comparison without further code.
  bool operator==(const ChampionshipsViewEntryState&) const = default;
};
// A type of its own, so that the container can tell this entry from the rewards entry, whose state
// has the same shape.
class ChampionshipsViewEntryData final : public ui::ViewEntryDataBase<ChampionshipsViewEntryState> {};

struct ChampionshipsRewardsTournamentViewEntryState {
  bool Enabled = false;
  bool operator==(const ChampionshipsRewardsTournamentViewEntryState&) const = default;
};
class ChampionshipsRewardsTournamentViewEntryData final
    : public ui::ViewEntryDataBase<ChampionshipsRewardsTournamentViewEntryState> {};

// Page type and entry type are fixed as template arguments. The page system asks the page for this
// very entry type, so a change here has to be made there too.
class ChampionshipsPageData final
    : public ui::FixedScreenPageData<ui::ScreenPageType::Championships, ChampionshipsViewEntryData> {
 public:
  using FixedScreenPageData::FixedScreenPageData;
};
class ChampionshipsRewardsPageData final
    : public ui::FixedScreenPageData<ui::ScreenPageType::ChampionshipsRewards, ChampionshipsRewardsTournamentViewEntryData> {
 public:
  using FixedScreenPageData::FixedScreenPageData;
};

class ChampionshipsPageSystem final : public ui::ScreenPageSystemBase<ChampionshipsPageData> {
 public:
  using Dependencies = platform::di::Deps<ui::IScreenDataLayer, ui::IQbPopupService, ui::ISceneMonoController>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  // The base class takes the data layer and the popup service; the scene controller is kept here
  // because this page, unlike the rewards page, switches the scene.
  ChampionshipsPageSystem(std::shared_ptr<ui::IScreenDataLayer> screenDataLayer,
                          std::shared_ptr<ui::IQbPopupService> popupService,
                          std::shared_ptr<ui::ISceneMonoController> sceneMonoController)
      : ScreenPageSystemBase(std::move(screenDataLayer), std::move(popupService)),
        _sceneMonoController(std::move(sceneMonoController)) {}
  // Names the same page type as the base of ChampionshipsPageData; the two have to change
  // together.
  ui::ScreenPageType PageType() const override { return ui::ScreenPageType::Championships; }

 protected:
  void ActivatePage(const std::shared_ptr<ChampionshipsPageData>& page) override;
  void DeactivatePage(const std::shared_ptr<ChampionshipsPageData>& page) override;

 private:
  std::shared_ptr<ui::ISceneMonoController> _sceneMonoController;
};

// The game scene stays as it is.
class ChampionshipsRewardsPageSystem final : public ui::ScreenPageSystemBase<ChampionshipsRewardsPageData> {
 public:
  using Dependencies = platform::di::Deps<ui::IScreenDataLayer, ui::IQbPopupService>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;
  using ScreenPageSystemBase::ScreenPageSystemBase;
  ui::ScreenPageType PageType() const override { return ui::ScreenPageType::ChampionshipsRewards; }

 protected:
  void ActivatePage(const std::shared_ptr<ChampionshipsRewardsPageData>& page) override;
  void DeactivatePage(const std::shared_ptr<ChampionshipsRewardsPageData>& page) override;
};

// These interfaces add nothing to their base but an identity: the installer binds a popup's
// factory under its interface and the root view asks for it by that interface, so the two cannot
// be swapped by mistake.
class IChampionshipsVpFactory : public ui::IPopupFactoryOfView {};
class IChampionshipsRewardsTournamentVpFactory : public ui::IPopupFactoryOfView {};

// The popup id and the interface are compile-time arguments, so both popups share this
// implementation and differ in their types alone.
template <ui::QuellbayPopups Id, class TInterface>
class ChampionshipVpFactory : public TInterface {
 public:
  using Dependencies = platform::di::Deps<ui::IQbPopupService, platform::di::All<ui::IPresenterFactory>>;
  // Converts the presenter factories its container supplies into the form the generic factory
  // takes. The list is a reference used during construction and is not stored here.
  ChampionshipVpFactory(std::shared_ptr<ui::IQbPopupService> popupService,
                        const std::vector<std::shared_ptr<ui::IPresenterFactory>>& presenters)
      : _factory(Id, std::move(popupService), ui::ToPresenterFactories(presenters)) {}
  std::shared_ptr<ui::IPopup> Create() override { return _factory.Create(); }

 private:
  ui::GenericVpBinderFactory _factory;
};
class ChampionshipsVpFactory final : public ChampionshipVpFactory<ui::QuellbayPopups::Championships, IChampionshipsVpFactory> {
 public:
  using ChampionshipVpFactory::ChampionshipVpFactory;
};
class ChampionshipsRewardsTournamentVpFactory final
    : public ChampionshipVpFactory<ui::QuellbayPopups::ChampionshipsRewardsTournament,
                                   IChampionshipsRewardsTournamentVpFactory> {
 public:
  using ChampionshipVpFactory::ChampionshipVpFactory;
};

// Shows the entry's popup while it is enabled.
template <class TData, class TFactory>
class EntryRootView : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<TData, TFactory>;
  // Binding happens in the constructor, so the popup follows the entry as soon as this object
  // exists. The factory goes to the binder, and this class stores neither argument itself.
  EntryRootView(const std::shared_ptr<TData>& data, std::shared_ptr<TFactory> factory)
      : _binder(std::make_shared<ui::ViewToEntryStateBinder>(std::move(factory))) {
    _binder->BindViewEntryData(*data);
  }
  // Reaches the binder directly, as Dispose does, so an object that is disposed and then destroyed
  // disposes its binder twice; the binder has to bear that.
  ~EntryRootView() override { _binder->Dispose(); }
  void Dispose() override { _binder->Dispose(); }

 private:
  std::shared_ptr<ui::ViewToEntryStateBinder> _binder;
};
class ChampionshipsRootView final : public EntryRootView<ChampionshipsViewEntryData, IChampionshipsVpFactory> {
 public:
  using EntryRootView::EntryRootView;
};
class ChampionshipsRewardsRootView final
    : public EntryRootView<ChampionshipsRewardsTournamentViewEntryData, IChampionshipsRewardsTournamentVpFactory> {
 public:
  using EntryRootView::EntryRootView;
};

// The championship's presenters, which its subsystem supplies:
//   using RootPresenter = ...; using SubPresenters = std::tuple<ui::SubPresenterOn<Presenter, View>...>;
//   using RewardsTournamentPresenter = ...; using BannerPresenter = ...; using BannerRedDotPresenter = ...;
template <class TPresenters>
class ChampionshipsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {
    auto& container = Container();
    using Mvpd = ui::MvpdStaticExtensions;
    Mvpd::BindPageDataAndSystemFromFactory<ChampionshipsPageSystem, ChampionshipsPageData>(container, true, false);
    Mvpd::BindViewEntryData<ChampionshipsViewEntryData>(container, false);
    BindEager<ChampionshipsRootView>(container);
    // The returned container takes this popup's root presenter and sub-presenters, which keeps
    // them apart from those of the rewards popup.
    auto main = Mvpd::BindVpFactoryAndGetContainer<IChampionshipsVpFactory, ChampionshipsVpFactory>(container);
    Mvpd::BindMainPresenter<typename TPresenters::RootPresenter>(*main, true, false);
    // The null pointer carries just the tuple's type, from which the call deduces the presenter
    // and view pairs; no tuple object is ever made.
    Mvpd::BindSubPresentersOnViews(*main, true, false, static_cast<typename TPresenters::SubPresenters*>(nullptr));

    Mvpd::BindPageDataAndSystemFromFactory<ChampionshipsRewardsPageSystem, ChampionshipsRewardsPageData>(container, true,
                                                                                                        false);
    Mvpd::BindViewEntryData<ChampionshipsRewardsTournamentViewEntryData>(container, false);
    BindEager<ChampionshipsRewardsRootView>(container);
    auto rewards = Mvpd::BindVpFactoryAndGetContainer<IChampionshipsRewardsTournamentVpFactory,
                                                      ChampionshipsRewardsTournamentVpFactory>(container);
    Mvpd::BindMainPresenter<typename TPresenters::RewardsTournamentPresenter>(*rewards, true, false);

    // The banner presenters go into the feature's own container, so they do not hang on either
    // popup's.
    BindEager<typename TPresenters::BannerPresenter>(container);
    BindEager<typename TPresenters::BannerRedDotPresenter>(container);
  }

 private:
  template <class T>
  static void BindEager(platform::di::DiContainer& container) {
    // Bound under its own type and as a disposable, with a single instance behind both, so T has
    // to implement IDisposable. NonLazy matters to the root views, whose constructors do the
    // binding: waiting for a request would leave the popup unattached.
    container.Bind<T, platform::IDisposable>().template To<T>().AsSingle().NonLazy();
  }
};

}  // namespace game::features::championship

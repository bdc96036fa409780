#pragma once
// The wiring of screens in the container: page data with their systems,
// view-entry data and systems, view factories with their presenters (each
// presenter in a child container of its own) and the sub-views of a root
// view. The disposal contract, where asked for, makes the owning
// container's kernel dispose the object with the container.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/ui/page_systems.h"
#include "game/ui/presenters.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::ui {

using IPresenterFactory = platform::di::IFactory<IPresenter>;

// Resolves the presenter in the container where it is bound, wrapped in its
// sub-view selector when it has one; a single presenter keeps one wrapper.
class ContainerPresenterFactory final : public IPresenterFactory {
 public:
  ContainerPresenterFactory(std::weak_ptr<platform::di::DiContainer> container, std::optional<PresenterSubViewInfo> subView)
      : _container(std::move(container)), _subView(std::move(subView)) {}
  std::shared_ptr<IPresenter> Create() override;

 private:
  std::weak_ptr<platform::di::DiContainer> _container;
  std::optional<PresenterSubViewInfo> _subView;
  std::shared_ptr<IPresenter> _presenter;
  std::shared_ptr<IPresenter> _decorated;
};

// The presenter factories a view factory is given, as its callables.
PresenterFactories ToPresenterFactories(const std::vector<std::shared_ptr<IPresenterFactory>>& factories);

// A sub-presenter on the sub-view of type TView; a custom installer, when
// given, makes the presenter's binding itself.
template <class TPresenter, class TView, class TCustomInstaller = void>
struct SubPresenterOn {};

struct MvpdStaticExtensions {
  using Container = platform::di::DiContainer;
  using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;
  using PresenterInstaller = std::function<void(Container&)>;

  template <class TPageData>
  static void BindScreenPageData(Container& container, bool bindAsDisposable) {
    BindSingle<TPageData, IScreenPageData, TPageData>(container, bindAsDisposable);
  }
  template <class TViewEntryData>
  static void BindViewEntryData(Container& container, bool bindAsDisposable) {
    BindSingle<TViewEntryData, IViewEntryData, TViewEntryData>(container, bindAsDisposable);
  }
  // Also under the interfaces the system names (those lower modules hold it by).
  template <class TViewEntrySystem>
  static void BindViewEntrySystem(Container& container, bool bindAsDisposable) {
    BindSystem<TViewEntrySystem>(container, bindAsDisposable,
                                 static_cast<platform::di::InterfacesOf<TViewEntrySystem>*>(nullptr));
  }
  template <class TViewEntryData, class TViewEntrySystem>
  static void BindViewEntryDataAndSystem(Container& container, bool disposableData, bool disposableSystem) {
    BindViewEntryData<TViewEntryData>(container, disposableData);
    BindViewEntrySystem<TViewEntrySystem>(container, disposableSystem);
  }

  // The system is made by the page system factory (the page registered
  // first), cached and built when the container starts; disposable, it is
  // reachable under the disposal contract and its declared interfaces too.
  template <class TPageSystem, class TPageData>
  static void BindPageDataAndSystemFromFactory(Container& container, bool disposableSystem, bool disposableData) {
    BindScreenPageData<TPageData>(container, disposableData);
    auto make = [owner = &container]() {
      ScenePageSystemFactory<TPageSystem, TPageData> factory(*owner, owner->Resolve<TPageData>(),
                                                             owner->Resolve<ScreenDataLayer>());
      return factory.Create();
    };
    if (disposableSystem)
      BindDisposableSystem<TPageSystem>(container, static_cast<platform::di::InterfacesOf<TPageSystem>*>(nullptr))
          .FromMethod(make)
          .AsCached()
          .NonLazy();
    else
      container.Bind<TPageSystem>().FromMethod(make).AsCached().NonLazy();
  }

  // A child container with its own kernel holds the view factory; the
  // parent serves it from there.
  template <class TInterface, class TFactory>
  static std::shared_ptr<Container> BindVpFactoryAndGetContainer(Container& container) {
    auto child = CreateChildWithKernel(container);
    child->Bind<TInterface>().template To<TFactory>().AsSingle();
    auto binding = container.Bind<TInterface>();
    Ext::FromSubContainerInstanceCached(binding, child);
    return child;
  }
  template <class TPresenter, class TInterface, class TFactory>
  static void BindVpFactory(Container& container, bool transientPresenter, bool disposablePresenter) {
    auto child = BindVpFactoryAndGetContainer<TInterface, TFactory>(container);
    BindPresenter<TPresenter>(*child, transientPresenter, disposablePresenter);
    BindPresenterFactory(*child, child, std::nullopt);
  }

  // Each call adds one presenter factory to `container`: a view factory
  // bound there gets them all, in binding order.
  template <class TPresenter>
  static Container& BindSubPresenter(Container& container, bool disposablePresenter, bool transientPresenter,
                                     std::optional<QuellbayPopups> popupId = std::nullopt,
                                     std::optional<std::string> nameId = std::nullopt,
                                     std::optional<std::type_index> typeId = std::nullopt,
                                     PresenterInstaller presenterCustomInstaller = {}) {
    auto presenterContainer = disposablePresenter ? container.CreateSubContainer() : CreateChildWithKernel(container);
    if (presenterCustomInstaller)
      presenterCustomInstaller(*presenterContainer);
    else
      BindPresenter<TPresenter>(*presenterContainer, transientPresenter, disposablePresenter);
    std::optional<PresenterSubViewInfo> subView;
    if (popupId || nameId || typeId) subView = PresenterSubViewInfo{popupId, nameId, typeId};
    BindPresenterFactory(container, std::move(presenterContainer), std::move(subView));
    return container;
  }
  // The presenter of the root view itself.
  template <class TPresenter>
  static Container& BindMainPresenter(Container& container, bool disposablePresenter, bool transientPresenter,
                                      PresenterInstaller presenterCustomInstaller = {}) {
    return BindSubPresenter<TPresenter>(container, disposablePresenter, transientPresenter, std::nullopt, std::nullopt,
                                        std::nullopt, std::move(presenterCustomInstaller));
  }
  // The sub-presenter on the sub-view of type TView.
  template <class TPresenter, class TView>
  static Container& BindSubPresenterOnView(Container& container, bool disposablePresenter, bool transientPresenter,
                                           PresenterInstaller presenterCustomInstaller = {}) {
    return BindSubPresenter<TPresenter>(container, disposablePresenter, transientPresenter, std::nullopt, std::nullopt,
                                        std::type_index(typeid(TView)), std::move(presenterCustomInstaller));
  }

  // The sub-presenters of the list, in its order.
  template <class... TSubs>
  static Container& BindSubPresentersOnViews(Container& container, bool disposablePresenter, bool transientPresenter,
                                             std::tuple<TSubs...>*) {
    (BindOne(container, disposablePresenter, transientPresenter, static_cast<TSubs*>(nullptr)), ...);
    return container;
  }

  // In a root view's own container.
  static void BindsSubViewsProvider(Container& container);
  static void BindSubViewInfo(Container& container, std::shared_ptr<BaseViewController> view,
                              std::optional<QuellbayPopups> popupId = std::nullopt,
                              std::optional<std::string> nameId = std::nullopt,
                              std::optional<std::type_index> typeId = std::nullopt);
  // None when the root has no container of its own or no sub-view matches.
  static std::shared_ptr<IPopup> TryGetSubView(const std::shared_ptr<IPopup>& root, std::optional<QuellbayPopups> popupId,
                                               std::optional<std::string> nameId, std::optional<std::type_index> typeId);
  template <class T>
  static std::shared_ptr<T> TryGetSubView(const std::shared_ptr<IPopup>& popup) {
    return CastView<T>(TryGetSubView(popup, std::nullopt, std::nullopt, std::type_index(typeid(T))));
  }

 private:
  // A child whose kernel the parent's drives. The parent holds the child
  // only until its late disposal, which also runs when its build failed, so
  // no cycle outlives the parent's context.
  static std::shared_ptr<Container> CreateChildWithKernel(Container& parent);
  template <class TPresenter, class TView, class TCustomInstaller>
  static void BindOne(Container& container, bool disposablePresenter, bool transientPresenter,
                      SubPresenterOn<TPresenter, TView, TCustomInstaller>*) {
    PresenterInstaller custom;
    if constexpr (!std::is_void_v<TCustomInstaller>)
      custom = [](Container& presenterContainer) { presenterContainer.Install<TCustomInstaller>(); };
    BindSubPresenterOnView<TPresenter, TView>(container, disposablePresenter, transientPresenter, std::move(custom));
  }
  template <class T, class... TContracts>
  static void BindSingle(Container& container, bool bindAsDisposable) {
    Ext::BindIDisposableConditional(container, bindAsDisposable, platform::di::Contracts<TContracts...>{})
        .template To<T>()
        .AsSingle();
  }
  template <class T, class... I>
  static void BindSystem(Container& container, bool bindAsDisposable, platform::di::Contracts<I...>*) {
    BindSingle<T, IViewEntrySystem, T, I...>(container, bindAsDisposable);
  }
  template <class T, class... I>
  static platform::di::ConcreteBinder<T> BindDisposableSystem(Container& container, platform::di::Contracts<I...>*) {
    return Ext::BindIDisposableConditional(container, true, platform::di::Contracts<T, I...>{}).template To<T>();
  }
  template <class TPresenter>
  static void BindPresenter(Container& container, bool transientPresenter, bool disposablePresenter) {
    // Checked here, where the binding is compiled: a dependency declared but
    // not complete would leave the presenter with nothing to build it from.
    static_assert(platform::di::detail::kConstructible<TPresenter>,
                  "the presenter cannot be built from its stated dependencies: are they all complete here?");
    auto binding =
        Ext::BindIDisposableConditional(container, disposablePresenter, platform::di::Contracts<IPresenter>{})
            .template To<TPresenter>();
    Ext::SingleOrTransientConditional(binding, transientPresenter);
  }
  // The factory lives in the presenter's container; `into` serves it from
  // there (and keeps that container) when it is another one.
  static void BindPresenterFactory(Container& into, const std::shared_ptr<Container>& presenterContainer,
                                   std::optional<PresenterSubViewInfo> subView);
};

}  // namespace game::ui

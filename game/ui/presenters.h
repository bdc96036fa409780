#pragma once
// Presenters hold a screen's logic and subscribe to its view. A presenter of
// a root popup releases its subscriptions as soon as its view starts hiding;
// a presenter of a sub-view tracks its root popup and releases them when the
// root has finished hiding; disposing either releases them at once. The
// view factories produce a root view with its presenters bound; the entry
// binder shows and hides a view as a view-entry state enables it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "game/ui/popup_ids.h"
#include "game/ui/view_controllers.h"
#include "libs/game_utils/view_entry_bases.h"
#include "platform/di/factory.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::ui {

class IQbPopupService;
class IPopupProvider;
template <class T>
class IPopupProvidersCollection;

class IPresenter {
 public:
  virtual ~IPresenter() = default;
  virtual void SetView(const std::shared_ptr<IPopup>& view) = 0;
};

class IRootViewTracker {
 public:
  virtual ~IRootViewTracker() = default;
  virtual void Track(const std::shared_ptr<IPopup>& popup) = 0;
};

using IViewEntryState = Quellbay::Utils::IViewEntryState;

namespace detail {
void LogPresenterError(const std::string& line);
std::string TypeNameOf(const std::type_info& type);
bool IsActiveSceneComponent(IPopup& view);
}  // namespace detail

template <class TView>
class BasePresenter : public IPresenter, public IRootViewTracker, public platform::IDisposable {
  static_assert(!std::is_same_v<TView, IPopup>, "a presenter names its view class");

 public:
  ~BasePresenter() override { Unhook(); }

  bool HasView() const { return View != nullptr; }

  // A presenter still bound writes an error line and takes the new view; a
  // view of another class is InvalidCastException. A sub-view that the root
  // lacks leaves the presenter unbound after its error line.
  void SetView(const std::shared_ptr<IPopup>& view) final {
    if (View) detail::LogPresenterError("Attempt to set new view for presenter in progress");
    View = CastView<TView>(view);
    if (RootView && RootView != view) {
      if (!View) {
        detail::LogPresenterError("TView is null, this: " + detail::TypeNameOf(typeid(*this)));
        return;
      }
      View->OnStartHide() += SubViewHideHandler();
    } else {
      if (!View) return;
      View->OnStartHide() += CloseHandlerDelegate();
    }
    SetView(View);
  }
  void Track(const std::shared_ptr<IPopup>& popup) final {
    RootView = popup;
    popup->OnClose() += CloseHandlerDelegate();
    if (!View || static_cast<IPopup*>(View.get()) != popup.get()) popup->OnStartShow() += RootShownDelegate();
  }
  void Dispose() override { CloseHandler(); }

  std::shared_ptr<TView> View;
  std::shared_ptr<IPopup> RootView;
  std::vector<platform::DisposablePtr> Disposables;

 protected:
  virtual void SetView(const std::shared_ptr<TView>& view) = 0;
  virtual void ViewUnsubscribe(const std::shared_ptr<TView>& view) = 0;
  virtual void OnSubViewHide() {}

  void CloseHandler() {
    Unhook();
    if (RootView) RootView = nullptr;
    if (View) {
      auto view = std::exchange(View, nullptr);
      ViewUnsubscribe(view);
    }
    auto disposables = std::exchange(Disposables, {});
    for (const auto& disposable : disposables)
      if (disposable) disposable->Dispose();
  }
  void RootViewShownHandler() {
    if (View && detail::IsActiveSceneComponent(*View)) View->Show();
  }

 private:
  void SubViewHidden() { OnSubViewHide(); }
  platform::Action CloseHandlerDelegate() { return platform::Action(this, &BasePresenter::CloseHandler); }
  platform::Action RootShownDelegate() { return platform::Action(this, &BasePresenter::RootViewShownHandler); }
  platform::Action SubViewHideHandler() { return platform::Action(this, &BasePresenter::SubViewHidden); }
  // Takes this presenter's handlers off its views.
  void Unhook() {
    if (RootView) {
      RootView->OnClose() -= CloseHandlerDelegate();
      RootView->OnStartShow() -= RootShownDelegate();
    }
    if (View) {
      View->OnStartHide() -= CloseHandlerDelegate();
      View->OnStartHide() -= SubViewHideHandler();
    }
  }
};

// Where a presenter's sub-view sits in its root view. Absent parts match
// absent parts only.
struct PresenterSubViewInfo {
  std::optional<QuellbayPopups> PopupId;
  std::optional<std::string> NameId;
  std::optional<std::type_index> TypeId;
  bool operator==(const PresenterSubViewInfo&) const = default;
};

struct SubViewInfoToViewBinder {
  PresenterSubViewInfo Info;
  std::shared_ptr<BaseViewController> View;
};

// The sub-views registered in a root view's own container.
class SubviewsProvider {
 public:
  using Dependencies = platform::di::Deps<std::vector<SubViewInfoToViewBinder>>;
  explicit SubviewsProvider(const std::shared_ptr<std::vector<SubViewInfoToViewBinder>>& binders)
      : Binders(*binders) {}
  // The view of the first binder whose info equals `info`, or none.
  std::shared_ptr<IPopup> Create(const PresenterSubViewInfo& info) const;

  std::vector<SubViewInfoToViewBinder> Binders;
};

// Binds the decorated presenter to its sub-view of the root view it is
// given, found through the root's own container; a root without one binds
// the presenter to the root itself.
class PresenterSubViewDecorator final : public IPresenter {
 public:
  PresenterSubViewDecorator(PresenterSubViewInfo info, std::shared_ptr<IPresenter> presenter)
      : Info(std::move(info)), _presenter(std::move(presenter)) {}
  void SetView(const std::shared_ptr<IPopup>& view) override;

  PresenterSubViewInfo Info;

 private:
  std::shared_ptr<IPresenter> _presenter;
};

using PresenterFactories = std::vector<std::function<std::shared_ptr<IPresenter>()>>;
using IPopupFactoryOfView = platform::di::IFactory<IPopup>;

// The popup of its id, shown through the popup service with the default
// navigation.
class GenericPopupFactory : public IPopupFactoryOfView {
 public:
  GenericPopupFactory(QuellbayPopups popupId, std::shared_ptr<IQbPopupService> popupService)
      : _popupId(popupId), _popupService(std::move(popupService)) {}
  std::shared_ptr<IPopup> Create() override;

 protected:
  QuellbayPopups _popupId;
  std::shared_ptr<IQbPopupService> _popupService;
};

// The same with every presenter bound in order; a failing presenter passes
// on with the popup left shown.
class GenericVpBinderFactory : public GenericPopupFactory {
 public:
  GenericVpBinderFactory(QuellbayPopups popupId, std::shared_ptr<IQbPopupService> popupService,
                         PresenterFactories presenters)
      : GenericPopupFactory(popupId, std::move(popupService)), _presenters(std::move(presenters)) {}
  std::shared_ptr<IPopup> Create() override;

 private:
  PresenterFactories _presenters;
};

namespace detail {
void BindPresenters(const PresenterFactories& presenters, const std::shared_ptr<IPopup>& view);
std::shared_ptr<IPopup> ProvideUnshown(IPopupProvidersCollection<QuellbayPopups>& providers, QuellbayPopups id);
}  // namespace detail

// The provider's view, neither shown nor stacked, with the presenters bound.
template <class T>
class GenericUiBuiltVpBinderFactory : public IPopupFactoryOfView {
 public:
  GenericUiBuiltVpBinderFactory(QuellbayPopups popupId, PresenterFactories presenters,
                                std::shared_ptr<IPopupProvidersCollection<QuellbayPopups>> popupProviders)
      : _popupId(popupId), _presenters(std::move(presenters)), _popupProviders(std::move(popupProviders)) {}
  std::shared_ptr<IPopup> Create() override {
    auto view = detail::ProvideUnshown(*_popupProviders, _popupId);
    detail::BindPresenters(_presenters, view);
    return view;
  }

 private:
  QuellbayPopups _popupId;
  PresenterFactories _presenters;
  std::shared_ptr<IPopupProvidersCollection<QuellbayPopups>> _popupProviders;
};

// Shows a view while a view-entry state is enabled and hides it when it is
// not. The view is produced anew (and shown again) at every enabled value.
class ViewToEntryStateBinder final : public platform::IDisposable {
 public:
  using Callback = platform::Delegate<void(std::shared_ptr<IPopup>)>;

  explicit ViewToEntryStateBinder(std::shared_ptr<IPopupFactoryOfView> viewFactory)
      : _viewFactory(std::move(viewFactory)) {}
  ~ViewToEntryStateBinder() override;

  // `State()` delivers the current value at once, then every change; an
  // earlier subscription is replaced without being disposed.
  template <class TData>
  platform::DisposablePtr BindViewEntryData(const TData& data) {
    _stateSubscription =
        data.State().Subscribe([this](const auto& state) { OnStateChanged(EnabledOf(state)); });
    return _stateSubscription;
  }
  void SubscribeStateChanging(const Callback& onEnable, const Callback& onDisable);
  void UnsubscribeStateChanging(const Callback& onEnable, const Callback& onDisable);
  // Leaves the view as it is.
  void Dispose() override;

  std::shared_ptr<IPopup> View;

 private:
  template <class S>
  static bool EnabledOf(const S& state) {
    if constexpr (requires { state.Enabled(); })
      return state.Enabled();
    else
      return state.Enabled;
  }
  void OnStateChanged(bool enabled);

  std::shared_ptr<IPopupFactoryOfView> _viewFactory;
  platform::Event<std::shared_ptr<IPopup>> _onEnable;
  platform::Event<std::shared_ptr<IPopup>> _onDisable;
  platform::DisposablePtr _stateSubscription;
};

}  // namespace game::ui

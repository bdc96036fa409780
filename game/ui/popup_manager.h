#pragma once
// The popup manager: where a popup identifier becomes a shown popup. It asks
// the identifier's provider for the view, puts the view on its layer, hands
// it its model, remembers the identifier and pushes the view onto the stack,
// which shows it. It turns the stack's shown and closed notifications into
// ones that carry the identifier: two events for everybody and listener
// lists per identifier, typed to the view class they expect.
//
// When a popup closes, its OnClose subscribers run in subscription order
// (the provider's hooks, then the stack's removal); the stack's closed event
// reaches this manager first, so OnPopupClosed, the current-popup text and
// the close listeners all run before the stack's OnAllPopupsClosed.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/popup_providers.h"
#include "game/ui/popup_stack.h"
#include "game/ui/screens_data.h"
#include "platform/system/delegate.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace game::ui {

class IPopupListenerBinding {
 public:
  virtual ~IPopupListenerBinding() = default;
  // What removal compares.
  virtual const platform::detail::DelegateIdentity& Delegate() const = 0;
  // A null popup is ignored; a popup of another class is InvalidCastException.
  virtual void Invoke(const std::shared_ptr<IPopup>& popup) const = 0;
};

template <class TPopup>
class PopupListenerBinding final : public IPopupListenerBinding {
 public:
  using Callback = platform::Delegate<void(std::shared_ptr<TPopup>)>;
  explicit PopupListenerBinding(Callback callback) : _callback(std::move(callback)) {}
  const platform::detail::DelegateIdentity& Delegate() const override { return _callback.Identity(); }
  void Invoke(const std::shared_ptr<IPopup>& popup) const override {
    if (!popup) return;
    _callback(CastView<TPopup>(popup));
  }

 private:
  Callback _callback;
};

// Listeners in the order they were added; an invocation walks a copy.
class ListenersList {
 public:
  void Add(std::shared_ptr<IPopupListenerBinding> binding) { _bindings.push_back(std::move(binding)); }
  // Every binding of `callback`, walking from the last to the first.
  void Remove(const platform::detail::DelegateIdentity& callback);
  void Invoke(const std::shared_ptr<IPopup>& popup) const;
  bool Empty() const { return _bindings.empty(); }

 private:
  std::vector<std::shared_ptr<IPopupListenerBinding>> _bindings;
};

template <class T>
using ListenersMap = std::map<T, ListenersList>;

// Removes its callback from the list it was added to, under its identifier.
template <class T>
class PopupServiceEventSubscriptionHandler final : public platform::IDisposable {
 public:
  PopupServiceEventSubscriptionHandler(std::weak_ptr<ListenersMap<T>> popupShowListeners,
                                       platform::detail::DelegateIdentity delegateInstance, T id)
      : PopupShowListeners(std::move(popupShowListeners)), DelegateInstance(delegateInstance), Id(id) {}
  void Dispose() override {
    auto map = PopupShowListeners.lock();
    if (!map) return;
    if (auto found = map->find(Id); found != map->end()) found->second.Remove(DelegateInstance);
  }

  std::weak_ptr<ListenersMap<T>> PopupShowListeners;
  platform::detail::DelegateIdentity DelegateInstance;
  T Id;
};

template <class T>
class IPopupShower {
 public:
  virtual ~IPopupShower() = default;
  // `model` may be empty; `layer` is a layer number.
  virtual std::shared_ptr<IPopup> ShowPopup(T id, bool affectsStateMachine, const std::any& model, int layer) = 0;
};

template <class T>
class IPopupToIdBinder {
 public:
  using Binding = std::vector<std::pair<std::shared_ptr<IPopup>, T>>;
  virtual ~IPopupToIdBinder() = default;
  // The live binding of each open popup to the identifier it was shown
  // under, in the order they were first bound.
  virtual const Binding& PopupToTypeBinding() const = 0;
};

template <class T>
class IPopupProvidersCollection {
 public:
  virtual ~IPopupProvidersCollection() = default;
  virtual std::map<T, std::shared_ptr<IPopupProvider>>& Providers() = 0;
};

template <class T>
class IPopupEventsManager {
 public:
  using PopupEvent = platform::Event<T, std::shared_ptr<IPopup>>;
  virtual ~IPopupEventsManager() = default;

  virtual PopupEvent& OnPopupShown() = 0;
  virtual PopupEvent& OnPopupClosed() = 0;
  virtual platform::DisposablePtr AddPopupShowListener(T id, std::shared_ptr<IPopupListenerBinding> binding) = 0;
  virtual platform::DisposablePtr AddPopupCloseListener(T id, std::shared_ptr<IPopupListenerBinding> binding) = 0;
  virtual void RemovePopupShowListener(T id, const platform::detail::DelegateIdentity& callback) = 0;
  virtual void RemovePopupCloseListener(T id, const platform::detail::DelegateIdentity& callback) = 0;

  template <class TPopup>
  platform::DisposablePtr AddPopupShowListener(T id, platform::Delegate<void(std::shared_ptr<TPopup>)> callback) {
    return AddPopupShowListener(id, std::make_shared<PopupListenerBinding<TPopup>>(std::move(callback)));
  }
  template <class TPopup>
  platform::DisposablePtr AddPopupCloseListener(T id, platform::Delegate<void(std::shared_ptr<TPopup>)> callback) {
    return AddPopupCloseListener(id, std::make_shared<PopupListenerBinding<TPopup>>(std::move(callback)));
  }
  template <class TPopup>
  void RemovePopupShowListener(T id, const platform::Delegate<void(std::shared_ptr<TPopup>)>& callback) {
    RemovePopupShowListener(id, callback.Identity());
  }
  template <class TPopup>
  void RemovePopupCloseListener(T id, const platform::Delegate<void(std::shared_ptr<TPopup>)>& callback) {
    RemovePopupCloseListener(id, callback.Identity());
  }
};

namespace detail {
// The failure line of an announcement: "Error happen while processing popup
// of type: {0}. {1}" with the popup's class and the failure.
void LogAnnouncementFailure(const std::shared_ptr<IPopup>& popup, const std::exception_ptr& failure);
}  // namespace detail

template <class T>
class PopupManager : public IPopupEventsManager<T>,
                     public IPopupToIdBinder<T>,
                     public IPopupProvidersCollection<T>,
                     public IPopupShower<T> {
 public:
  using typename IPopupEventsManager<T>::PopupEvent;
  using IPopupEventsManager<T>::AddPopupShowListener;
  using IPopupEventsManager<T>::AddPopupCloseListener;
  using IPopupEventsManager<T>::RemovePopupShowListener;
  using IPopupEventsManager<T>::RemovePopupCloseListener;

  PopupManager(std::shared_ptr<IPopupStackManager> stackManager,
               std::shared_ptr<IPopupsViewLayerProvider> popupsViewLayerProvider,
               std::shared_ptr<IScreensData> screensData)
      : _stackManager(std::move(stackManager)),
        _popupsViewLayerProvider(std::move(popupsViewLayerProvider)),
        _screensData(std::move(screensData)) {
    _stackManager->OnPopupInStackClosed() += platform::Delegate<void(std::shared_ptr<IPopup>)>(
        this, &PopupManager::PopupClosed);
    _stackManager->OnPopupInStackShown() += platform::Delegate<void(std::shared_ptr<IPopup>)>(
        this, &PopupManager::PopupShown);
  }
  ~PopupManager() override {
    _stackManager->OnPopupInStackClosed() -= platform::Delegate<void(std::shared_ptr<IPopup>)>(
        this, &PopupManager::PopupClosed);
    _stackManager->OnPopupInStackShown() -= platform::Delegate<void(std::shared_ptr<IPopup>)>(
        this, &PopupManager::PopupShown);
  }

  PopupEvent& OnPopupShown() override { return _onPopupShown; }
  PopupEvent& OnPopupClosed() override { return _onPopupClosed; }
  const typename IPopupToIdBinder<T>::Binding& PopupToTypeBinding() const override { return _popupToType; }
  std::map<T, std::shared_ptr<IPopupProvider>>& Providers() override { return _providers; }

  platform::DisposablePtr AddPopupShowListener(T id, std::shared_ptr<IPopupListenerBinding> binding) override {
    return AddListener(_showListeners, id, std::move(binding));
  }
  platform::DisposablePtr AddPopupCloseListener(T id, std::shared_ptr<IPopupListenerBinding> binding) override {
    return AddListener(_closeListeners, id, std::move(binding));
  }
  void RemovePopupShowListener(T id, const platform::detail::DelegateIdentity& callback) override {
    RemoveListener(*_showListeners, id, callback);
  }
  void RemovePopupCloseListener(T id, const platform::detail::DelegateIdentity& callback) override {
    RemoveListener(*_closeListeners, id, callback);
  }

  // A missing provider is KeyNotFoundException before anything changes; a
  // failing provider, layer or model passes on and the later steps do not run.
  std::shared_ptr<IPopup> ShowPopup(T id, bool affectsStateMachine, const std::any& model, int layer) override {
    auto provider = _providers.find(id);
    if (provider == _providers.end()) throw platform::KeyNotFoundException();
    auto popup = provider->second->Provide();
    _popupsViewLayerProvider->GetLayer(layer)->ParentPopup(popup);
    if (model.has_value())
      if (auto* setup = dynamic_cast<IPopupModelSetup*>(popup.get())) setup->UpdateModel(model);
    Bind(popup, id);
    _stackManager->PushPopup(popup, affectsStateMachine);
    return popup;
  }

 private:
  void Bind(const std::shared_ptr<IPopup>& popup, T id) {
    for (auto& entry : _popupToType)
      if (entry.first == popup) {
        entry.second = id;
        return;
      }
    _popupToType.emplace_back(popup, id);
  }
  T BoundId(const std::shared_ptr<IPopup>& popup) const {
    for (const auto& entry : _popupToType)
      if (entry.first == popup) return entry.second;
    throw platform::KeyNotFoundException();
  }
  void Unbind(const std::shared_ptr<IPopup>& popup) {
    for (auto it = _popupToType.begin(); it != _popupToType.end(); ++it)
      if (it->first == popup) {
        _popupToType.erase(it);
        return;
      }
  }

  void PopupShown(std::shared_ptr<IPopup> popup) {
    try {
      const T id = BoundId(popup);
      _onPopupShown(id, popup);
      _screensData->UpdateCurrentPopup(ToString(id));
      if (auto found = _showListeners->find(id); found != _showListeners->end()) found->second.Invoke(popup);
    } catch (...) {
      detail::LogAnnouncementFailure(popup, std::current_exception());
      throw;
    }
  }
  void PopupClosed(std::shared_ptr<IPopup> popup) {
    try {
      const T id = BoundId(popup);
      Unbind(popup);
      _onPopupClosed(id, popup);
      _screensData->UpdateCurrentPopup(std::string());
      if (auto found = _closeListeners->find(id); found != _closeListeners->end()) found->second.Invoke(popup);
    } catch (...) {
      detail::LogAnnouncementFailure(popup, std::current_exception());
    }
  }

  static platform::DisposablePtr AddListener(const std::shared_ptr<ListenersMap<T>>& map, T id,
                                             std::shared_ptr<IPopupListenerBinding> binding) {
    auto identity = binding->Delegate();
    (*map)[id].Add(std::move(binding));
    return std::make_shared<PopupServiceEventSubscriptionHandler<T>>(map, identity, id);
  }
  static void RemoveListener(ListenersMap<T>& map, T id, const platform::detail::DelegateIdentity& callback) {
    if (auto found = map.find(id); found != map.end()) found->second.Remove(callback);
  }

  PopupEvent _onPopupShown;
  PopupEvent _onPopupClosed;
  std::shared_ptr<IPopupStackManager> _stackManager;
  std::shared_ptr<IPopupsViewLayerProvider> _popupsViewLayerProvider;
  std::shared_ptr<IScreensData> _screensData;
  std::map<T, std::shared_ptr<IPopupProvider>> _providers;
  typename IPopupToIdBinder<T>::Binding _popupToType;
  std::shared_ptr<ListenersMap<T>> _showListeners = std::make_shared<ListenersMap<T>>();
  std::shared_ptr<ListenersMap<T>> _closeListeners = std::make_shared<ListenersMap<T>>();
};

}  // namespace game::ui

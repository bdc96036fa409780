#pragma once
// Operations on top of the popup interfaces that the features use: a
// one-shot close callback, queries and close-everything on the stack,
// listener shortcuts, a wait for the next popup of an identifier, and
// lookups by identifier. None keeps state of its own.
#include <memory>

#include "game/ui/popup_manager.h"
#include "game/ui/popup_stack.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace game::ui {

struct IPopupExtensions {
  // Runs `subscription` at the popup's next close, once.
  static void AddSelfRemoveOnClose(IPopup& popup, platform::Action subscription);
};

struct IPopupStackExtensions {
  // The newest open popup, or none.
  static std::shared_ptr<IPopup> Peek(const IPopupStackManager& stack);
  // The same as T; another class is InvalidCastException.
  template <class T>
  static std::shared_ptr<T> Peek(const IPopupStackManager& stack) {
    return CastView<T>(Peek(stack));
  }
  // The newest open popup that is a T, or none.
  template <class T>
  static std::shared_ptr<T> GetFirstOrDefault(const IPopupStackManager& stack) {
    const auto popups = stack.Popups();
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
      if (auto typed = std::dynamic_pointer_cast<T>(*it)) return typed;
    return nullptr;
  }
  // Hides every open popup without animation, oldest first; the stack
  // empties through their own close notifications.
  static void CloseAllPopups(const IPopupStackManager& stack);
  static bool HasAnyPopupsOpened(const IPopupStackManager& manager) { return manager.PopupsInStack() > 0; }
  static bool HasAnyPopupsThatAffectStateMachineOpened(const IPopupStackManager& manager) {
    return manager.PopupsInStackThatAffectStateMachine() > 0;
  }
};

struct IPopupEventsManagerExtensions {
  using Callback = platform::Delegate<void(std::shared_ptr<IPopup>)>;

  template <class T>
  static platform::DisposablePtr AddIPopupShowListener(IPopupEventsManager<T>& manager, T id, Callback callback) {
    return manager.template AddPopupShowListener<IPopup>(id, std::move(callback));
  }
  template <class T>
  static platform::DisposablePtr AddIPopupCloseListener(IPopupEventsManager<T>& manager, T id, Callback callback) {
    return manager.template AddPopupCloseListener<IPopup>(id, std::move(callback));
  }
  template <class T>
  static void RemoveIPopupShowListener(IPopupEventsManager<T>& manager, T id, const Callback& callback) {
    manager.RemovePopupShowListener(id, callback.Identity());
  }
  template <class T>
  static void RemoveIPopupCloseListener(IPopupEventsManager<T>& manager, T id, const Callback& callback) {
    manager.RemovePopupCloseListener(id, callback.Identity());
  }
  // One handle over both listeners: the show one goes first.
  template <class TPopup, class T>
  static platform::DisposablePtr AddPopupShowAndCloseListeners(IPopupEventsManager<T>& manager, T id,
                                                               platform::Delegate<void(std::shared_ptr<TPopup>)> showCallback,
                                                               platform::Delegate<void(std::shared_ptr<TPopup>)> closeCallback) {
    auto show = manager.template AddPopupShowListener<TPopup>(id, std::move(showCallback));
    auto close = manager.template AddPopupCloseListener<TPopup>(id, std::move(closeCallback));
    return Both(std::move(show), std::move(close));
  }
  // The next popup shown under `id`, seen at the first frame check after
  // its show. A cancelled wait ends cancelled; either way the listener goes.
  template <class T>
  static platform::async::Task<std::shared_ptr<IPopup>> WaitForPopupOfTypeAsync(IPopupEventsManager<T>& manager, T id,
                                                                               platform::async::CancellationToken token) {
    auto stored = std::make_shared<std::shared_ptr<IPopup>>();
    auto handle = AddIPopupShowListener(manager, id, Callback([stored](std::shared_ptr<IPopup> popup) {
                                          *stored = std::move(popup);
                                        }));
    return WaitForStored(std::move(stored), std::move(handle), std::move(token));
  }

 private:
  static platform::DisposablePtr Both(platform::DisposablePtr first, platform::DisposablePtr second);
  static platform::async::Task<std::shared_ptr<IPopup>> WaitForStored(std::shared_ptr<std::shared_ptr<IPopup>> stored,
                                                                      platform::DisposablePtr handle,
                                                                      platform::async::CancellationToken token);
};

struct IPopupProvidersCollectionExtensions {
  // InvalidOperationException when no provider serves `popupType`.
  template <class T>
  static std::shared_ptr<IPopupProvider> GetProvider(IPopupProvidersCollection<T>& collection, T popupType) {
    auto& providers = collection.Providers();
    if (auto found = providers.find(popupType); found != providers.end()) return found->second;
    ThrowNoProvider();
  }

 private:
  [[noreturn]] static void ThrowNoProvider();
};

struct IPopupToIdBinderExtensions {
  // The first open popup bound to `id`, or none.
  template <class T>
  static std::shared_ptr<IPopup> GetFirstOrDefault(const IPopupToIdBinder<T>& binder, T id) {
    for (const auto& [popup, bound] : binder.PopupToTypeBinding())
      if (bound == id) return popup;
    return nullptr;
  }
  template <class T>
  static std::shared_ptr<IPopup> GetFirstPopupOfType(const IPopupToIdBinder<T>& binder, T type) {
    return GetFirstOrDefault(binder, type);
  }
};

}  // namespace game::ui

#pragma once
// Views: every part of the interface that appears and disappears. A view
// owns its show and hide life cycle and tells the rest of the game about it
// through five callback slots and its busy flag:
//   show     OnStartShow, activation, OnShow
//   hide     OnStartHide, deactivation, OnClose
//   dispose  OnPostDispose
// The base completes both at once; the asynchronous view plays animations
// that others inject, and starting one cancels the one in progress.
#include <any>
#include <functional>
#include <memory>
#include <string_view>

#include "game/networking/activatable.h"
#include "libs/game_utils/self_removing_callbacks.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"

namespace platform::engine {
class RectTransform;
}

namespace game::ui {

using networking::IActivatable;

// One callback slot of a popup, a multicast value: `+=` appends, `-=`
// removes the last equal entry, `=` replaces everything by one handler and
// `= nullptr` clears it. A raise runs on the list as it was when it began,
// so a handler may remove itself, or clear the slot, while it runs.
class PopupCallback final : public platform::Event<> {
 public:
  PopupCallback() = default;
  PopupCallback& operator=(Handler handler) {
    Clear();
    Add(std::move(handler));
    return *this;
  }
  explicit operator bool() const { return HasSubscribers(); }
};

class IMonoComponent {
 public:
  virtual ~IMonoComponent() = default;
  // The scene component itself and its scene object.
  virtual platform::engine::Component* MonoComponent() = 0;
  virtual platform::engine::GameObject* MonoObject() = 0;
};

class IActivatableUiElement : public IActivatable, public IMonoComponent {
 public:
  virtual platform::Event<>& Activated() = 0;
  virtual platform::Event<>& Deactivated() = 0;
};

class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  virtual bool IsAnimating() const = 0;
};

class IShowHideAnimatable : public virtual IAnimatable {
 public:
  virtual void Show() = 0;
  virtual void Hide(bool skipAnimation) = 0;
};

// The view side of a popup. Its slots are found by name too ("OnClose"), for
// the one-shot close callbacks.
class IPopup : public IShowHideAnimatable,
               public platform::IDisposable,
               public Quellbay::Utils::Callbacks::ICallbackMembers {
 public:
  virtual PopupCallback& OnStartHide() = 0;
  virtual PopupCallback& OnStartShow() = 0;
  virtual PopupCallback& OnClose() = 0;
  virtual PopupCallback& OnShow() = 0;
  virtual PopupCallback& OnPostDispose() = 0;
  // The view's UI rectangle; InvalidCastException for a plain transform.
  virtual std::shared_ptr<platform::engine::RectTransform> RectTransform() = 0;
};

// The popup manager's entry for a popup's model.
class IPopupModelSetup {
 public:
  virtual ~IPopupModelSetup() = default;
  virtual void UpdateModel(const std::any& model) = 0;
};

// Marks view classes.
class IViewController {
 public:
  virtual ~IViewController() = default;
};

class BaseViewController : public platform::engine::Component,
                           public IViewController,
                           public IActivatable,
                           public IMonoComponent,
                           public IPopup {
 public:
  // Out of line: every view of the game derives from this one, and its five
  // events made the inline pair code in each unit that builds a view.
  BaseViewController();
  ~BaseViewController() override;
  // A copy (Instantiate) starts with empty slots, idle.
  BaseViewController(const BaseViewController& other);

  bool IsAnimating() const override { return _isAnimating; }
  PopupCallback& OnStartHide() override { return _onStartHide; }
  PopupCallback& OnStartShow() override { return _onStartShow; }
  PopupCallback& OnClose() override { return _onClose; }
  PopupCallback& OnShow() override { return _onShow; }
  PopupCallback& OnPostDispose() override { return _onPostDispose; }
  platform::Event<>* FindCallbackMember(std::string_view name) override;

  platform::engine::Component* MonoComponent() override { return this; }
  platform::engine::GameObject* MonoObject() override { return HasOwner() ? &gameObject() : nullptr; }
  std::shared_ptr<platform::engine::RectTransform> RectTransform() override;

  // A destroyed view only writes a warning.
  void Activate() override;
  void Deactivate() override;
  void Show() override;
  void Hide() { Hide(false); }
  void Hide(bool skipAnimation) override;
  // Raises OnPostDispose after DoDispose, every time it is called.
  void Dispose() final;

  // Shared with the view's own object.
  std::shared_ptr<IPopup> AsPopup() { return {platform::engine::SharedOf(*this), static_cast<IPopup*>(this)}; }

 protected:
  virtual void TriggerStartShow();
  virtual void StartShowAnimation();
  virtual void TriggerShown();
  virtual void TriggerHidingStarted();
  virtual void StartHideAnimation(bool skipAnimation);
  virtual void TriggerHidingCompleted();
  virtual void DoDispose() {}
  // For views whose own animations do not raise the show and hide events.
  void SetAnimating(bool value) { _isAnimating = value; }

 private:
  // Gone or detached from its object.
  bool IsGone() const;

  bool _isAnimating = false;
  PopupCallback _onStartHide;
  PopupCallback _onStartShow;
  PopupCallback _onClose;
  PopupCallback _onShow;
  PopupCallback _onPostDispose;
  std::weak_ptr<platform::engine::RectTransform> _rectTransform;
};

// A view whose show and hide play injected animations. The application-wide
// cancellation source comes from the container that injects the view.
class BaseAsyncView : public BaseViewController {
 public:
  using AnimationInjection = std::function<platform::async::Task<>(platform::async::CancellationToken)>;

  BaseAsyncView() = default;
  BaseAsyncView(const BaseAsyncView& other);

  AnimationInjection ShowAnimationInjection;
  AnimationInjection HideAnimationInjection;
  // The animation last started; invalid once it completed.
  const platform::async::Task<>& CurrentAnimation() const { return _currentAnimation; }

  void Inject(platform::di::DiContainer& container, platform::di::detail::Arguments& arguments) override;
  void Construct(std::shared_ptr<platform::async::CancellationTokenSource> globalToken) {
    GlobalToken = std::move(globalToken);
  }

 protected:
  void StartShowAnimation() override;
  void StartHideAnimation(bool skipAnimation) override;
  // Fire and forget: the end trigger runs unless a later animation took
  // over; a failing animation ends the run and is reported once.
  virtual void PlayAsyncAnimation(std::function<platform::async::Task<>()> animation, std::function<void()> endTrigger);
  virtual platform::async::Task<> PlayShowAnimationAsync();
  virtual platform::async::Task<> PlayHideAnimationAsync();

  void CreateToken();
  static void UpdateAnimationToken(std::shared_ptr<platform::async::CancellationTokenSource>& source, bool cancel);

  std::shared_ptr<platform::async::CancellationTokenSource> AnimationsToken;
  std::shared_ptr<platform::async::CancellationTokenSource> GlobalToken;

 private:
  static platform::async::Task<> Run(std::shared_ptr<BaseAsyncView> self,
                                     std::function<platform::async::Task<>()> animation,
                                     std::function<void()> endTrigger);
  platform::async::Task<> _currentAnimation;
};

// A scene object (or component) seen as an activatable UI element.
class ActivatableGameObjectDecorator final : public IActivatableUiElement {
 public:
  explicit ActivatableGameObjectDecorator(std::shared_ptr<platform::engine::GameObject> gameObject);
  explicit ActivatableGameObjectDecorator(std::shared_ptr<platform::engine::Component> component);

  void Activate() override;
  void Deactivate() override;
  platform::Event<>& Activated() override { return _activated; }
  platform::Event<>& Deactivated() override { return _deactivated; }
  platform::engine::Component* MonoComponent() override { return _component.get(); }
  platform::engine::GameObject* MonoObject() override { return _gameObject.get(); }

 private:
  platform::Event<> _activated;
  platform::Event<> _deactivated;
  std::shared_ptr<platform::engine::Component> _component;
  std::shared_ptr<platform::engine::GameObject> _gameObject;
};

struct IActivatableUtils {
  static void ToggleActivate(IActivatable& item, bool show) { show ? item.Activate() : item.Deactivate(); }
};

struct IShowHideAnimatableUtils {
  static void ToggleAppearance(IShowHideAnimatable& item, bool show) { show ? item.Show() : item.Hide(false); }
  // Ends at the first frame check at which the item is idle.
  static platform::engine::Routine WaitForAnimationEnd(std::shared_ptr<IAnimatable> component);
};

struct ViewExtensions {
  // Shows only a view that is not active and enabled; hides only one that is.
  static void ToggleShowHideSafe(BaseViewController& view, bool isShow);
};

struct IMonoComponentUtils {
  // The component as T; none stays none, another class is InvalidCastException.
  template <class T>
  static std::shared_ptr<T> Cast(IMonoComponent* item);
  template <class T>
  static std::shared_ptr<T> GetComponent(IMonoComponent& item) {
    auto* object = item.MonoObject();
    return object ? object->GetComponent<T>() : nullptr;
  }
};

namespace detail {
[[noreturn]] void ThrowInvalidCast();
}  // namespace detail

template <class T>
std::shared_ptr<T> IMonoComponentUtils::Cast(IMonoComponent* item) {
  auto* component = item ? item->MonoComponent() : nullptr;
  if (!component) return nullptr;
  auto typed = std::dynamic_pointer_cast<T>(platform::engine::SharedOf(*component));
  if (!typed) detail::ThrowInvalidCast();
  return typed;
}

// The view as T: none stays none, another class is InvalidCastException.
template <class T, class V>
std::shared_ptr<T> CastView(const std::shared_ptr<V>& view) {
  if (!view) return nullptr;
  auto typed = std::dynamic_pointer_cast<T>(view);
  if (!typed) detail::ThrowInvalidCast();
  return typed;
}

}  // namespace game::ui

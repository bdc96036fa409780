#pragma once
// The bases of state strategies. A strategy is started with a new callbacks
// object each time its state is entered and ended when it is left; it leaves
// the state only through a callback. Popup presenters that behave like
// states drive a popup besides.
#include <functional>
#include <memory>

#include "platform/system/event.h"

namespace Quellbay::Utils {
class CoroutineManager;
}

namespace game::state_machine {

template <class TCallbacks>
class BaseGameState {
 public:
  virtual ~BaseGameState() = default;

  // Raised at the end of every Start.
  platform::Event<> OnStarted;

  // Replaces the callbacks of the previous activation.
  virtual void Start(std::shared_ptr<TCallbacks> callbacks) {
    _callbacks = std::move(callbacks);
    OnStarted();
  }
  virtual void Entry() {}
  virtual void Exit() {}

 protected:
  std::shared_ptr<TCallbacks> _callbacks;
};

namespace detail {
// Calls `action` on the next frame through the routine host.
void CallOnNextFrame(Quellbay::Utils::CoroutineManager& coroutineManager, std::function<void()> action);
}  // namespace detail

template <class TCallbacks, class TPopup>
class BasePopupState : public BaseGameState<TCallbacks> {
 public:
  // The plain start stays callable beside the one that also takes the popup.
  using BaseGameState<TCallbacks>::Start;

  // The routine host, given by the container after construction.
  void Construct(std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager) {
    _coroutineManager = std::move(coroutineManager);
  }

  virtual void Start(std::shared_ptr<TCallbacks> callbacks, std::shared_ptr<TPopup> popup) {
    BaseGameState<TCallbacks>::Start(std::move(callbacks));
    Popup = std::move(popup);
  }
  virtual void PopupShown(std::shared_ptr<TPopup> popup) { Popup = std::move(popup); }
  virtual void PopupClosed(std::shared_ptr<TPopup> /*popup*/) {}
  // The derived class's PopupShown (PopupClosed) runs on the next frame;
  // nothing runs once this presenter is gone.
  virtual void PopupShownDelayed(std::shared_ptr<TPopup> popup) {
    detail::CallOnNextFrame(*_coroutineManager, [this, alive = std::weak_ptr<void>(alive_), popup] {
      if (!alive.expired()) PopupShown(popup);
    });
  }
  virtual void PopupClosedDelayed(std::shared_ptr<TPopup> popup) {
    detail::CallOnNextFrame(*_coroutineManager, [this, alive = std::weak_ptr<void>(alive_), popup] {
      if (!alive.expired()) PopupClosed(popup);
    });
  }

  std::shared_ptr<TPopup> Popup;

 protected:
  std::shared_ptr<Quellbay::Utils::CoroutineManager> _coroutineManager;

 private:
  std::shared_ptr<void> alive_ = std::make_shared<char>();
};

}  // namespace game::state_machine

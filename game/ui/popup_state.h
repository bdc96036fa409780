#pragma once
// Popup presenters that behave like states: started with a callbacks object
// and the popup when it is shown, ended when it closes. The fishing screen
// holds them by this interface, so it names no feature's view.
#include <memory>

#include "game/state_machine/base_game_state.h"
#include "game/state_machine/state_callbacks.h"
#include "game/ui/view_controllers.h"

namespace game::ui {

class IPopupState {
 public:
  virtual ~IPopupState() = default;
  // A popup of another class than the presenter's view is InvalidCastException.
  virtual void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks, std::shared_ptr<IPopup> popup) = 0;
  virtual void Exit() = 0;
};

template <class TView>
class PopupStatePresenter : public state_machine::BasePopupState<state_machine::BasicStateCallbacks, TView>,
                            public IPopupState {
  using Base = state_machine::BasePopupState<state_machine::BasicStateCallbacks, TView>;

 public:
  using Base::Start;
  void Start(std::shared_ptr<state_machine::BasicStateCallbacks> callbacks, std::shared_ptr<IPopup> popup) final {
    auto view = CastView<TView>(popup);
    Start(std::move(callbacks), std::move(view));
  }
  void Exit() override {}
};

}  // namespace game::ui

#pragma once
// The tap receiver on a card's object: a tap raises Clicked with the
// pointer's data while the receiver is enabled (a disabled one gets no
// pointer events).
#include "platform/engine/game_object.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::ui {

class ClickableCardController : public platform::engine::Component, public platform::ui::IPointerClickHandler {
 public:
  ClickableCardController() = default;
  // A copy starts without listeners.
  ClickableCardController(const ClickableCardController& other) : Component(other) {}

  platform::Event<platform::ui::PointerEventData&> Clicked;

  void OnPointerClick(platform::ui::PointerEventData& data) override { Clicked(data); }
};

}  // namespace game::ui

#pragma once
// The Simple wheel's swipe: a drag held in the expected direction for long
// enough counts once per press.
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/system/event.h"
#include "platform/ui/widgets.h"

namespace game::features::duels {

class SwipeTracker final : public platform::engine::Component,
                           public platform::ui::IPointerDownHandler,
                           public platform::ui::IDragHandler {
 public:
  SwipeTracker() = default;
  SwipeTracker(const SwipeTracker& other);

  // The swipe's movement, normalised.
  platform::Event<platform::engine::Vector2> SwipeDetected;

  void Activate() { gameObject().SetActive(true); }
  void Deactivate() { gameObject().SetActive(false); }

  void OnPointerDown(platform::ui::PointerEventData& data) override;
  void OnDrag(platform::ui::PointerEventData& data) override;

  // Designer values: zero direction or threshold means any direction.
  platform::engine::Vector2 _swipeDirection{};
  float _threshold = 0;
  float _minTime = 0;

 private:
  float _swipeTime = 0;
  bool _swipeTriggered = false;
};

}  // namespace game::features::duels

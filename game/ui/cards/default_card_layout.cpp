/*
 * Keeps the first rectangle state it sees, so a Capture after the card was resized cannot
 * overwrite what Restore goes back to.
 */
#include "game/ui/cards/default_card_layout.h"

namespace game::ui {

namespace engine = platform::engine;

std::shared_ptr<engine::RectTransform> DefaultCardLayout::Capture(const engine::Component& view) {
  auto rect = view.GetComponent<engine::RectTransform>();
  if (!_layout && rect) _layout.emplace(rect);
  return rect;
}

void DefaultCardLayout::Restore() {
  if (_layout) _layout->ResetToDefault();
}

}  // namespace game::ui

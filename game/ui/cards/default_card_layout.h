#pragma once
#include <memory>
#include <optional>

#include "libs/game_utils/scene_components.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::ui {

// The layout a card view goes back to: its rectangle's, captured the first
// time the rectangle is asked for. A copied view captures its own.
class DefaultCardLayout {
 public:
  DefaultCardLayout() = default;
  DefaultCardLayout(const DefaultCardLayout&) {}
  DefaultCardLayout& operator=(const DefaultCardLayout&) { return *this; }

  std::shared_ptr<platform::engine::RectTransform> Capture(const platform::engine::Component& view);
  // Nothing before the first capture.
  void Restore();

 private:
  std::optional<Quellbay::Utils::UiRectMemento> _layout;
};

}  // namespace game::ui

#pragma once
// Layout and masking holders. Headless nothing is laid out or drawn: layout
// groups mark the object whose children they would arrange, and the soft
// mask names the image whose shape it would cut.
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace platform::ui {

class LayoutGroup : public engine::Component {
 public:
  float spacing = 0;
};
class HorizontalLayoutGroup final : public LayoutGroup {};
class VerticalLayoutGroup final : public LayoutGroup {};
class GridLayoutGroup final : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
};

struct LayoutRebuilder {
  // Nothing is laid out headless; kept so callers state where a layout must
  // be current before they measure it.
  static void ForceRebuildLayoutImmediate(engine::RectTransform&) {}
};

// Cuts its object's drawing to the shape of `source`.
class SoftMask final : public engine::Component {
 public:
  std::shared_ptr<Image> source;

 protected:
  void OnCloned(const engine::CloneMap& map) override { map.Remap(source); }
};

}  // namespace platform::ui

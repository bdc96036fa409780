#pragma once
// The fish card's size ruler: one mark per point, placed across the marks'
// container from the shortest length at its left edge to the longest at its
// right. The marks laid out in the layout are reused; copies of the first
// are added when more are needed, and none is ever removed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"

namespace platform::engine {
class RectTransform;
}
namespace platform::ui {
class Text;
}

namespace game::features::collections {

// A ruler mark with its label text; empty for a mark without label.
struct RulerPointFormattedData {
  float Length = 0;
  std::string Label;
  bool operator==(const RulerPointFormattedData&) const = default;
};

class RulerPoint final : public platform::engine::Component {
 public:
  // Set in the layout.
  std::shared_ptr<platform::ui::Text> _label;

  void Toggle(bool value);
  // Moves the mark across, keeping its height.
  void SetLabelAndPosition(const std::string& text, float horizontalPosition);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

class Ruler final : public platform::engine::Component {
 public:
  // Set in the layout; the container's width is the ruler's length.
  std::vector<std::shared_ptr<RulerPoint>> _rulerPoints;
  std::shared_ptr<platform::engine::RectTransform> _pointsContainer;

  // Fewer than two points change nothing, with a warning; more points than
  // marks add the missing marks, with a warning. Equal lengths keep their order.
  void SetPoints(const std::vector<RulerPointFormattedData>& points);
  // Between the two positions as `length` lies between the two lengths,
  // clamped to them; the first position when the lengths are equal.
  static float GetPointPosition(float length, float firstLength, float lastLength, float firstPosition, float lastPosition);
  void SpawnAdditionalPoints(int32_t count);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override;
};

}  // namespace game::features::collections

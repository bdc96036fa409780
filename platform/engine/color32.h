#pragma once
// A colour of four 8-bit channels, as text faces and outlines take it.
#include <cmath>
#include <cstdint>

#include "platform/engine/value_types.h"

namespace platform::engine {

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;

  // Each channel clamped to [0, 1] and rounded to the nearest of 0..255.
  static Color32 From(Color color) {
    const auto channel = [](float v) {
      const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
      return static_cast<uint8_t>(std::lround(clamped * 255.0f));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
  }
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  constexpr bool operator==(const Color32&) const = default;
};

}  // namespace platform::engine

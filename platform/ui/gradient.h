#pragma once
// A colour gradient as designers set one: colour keys and alpha keys along
// 0..1, blended linearly between neighbours and held beyond the first and
// last key. With no colour keys the colour is white, with no alpha keys the
// alpha is 1.
#include <vector>

#include "platform/engine/value_types.h"

namespace platform::ui {

class Gradient {
 public:
  struct ColorKey {
    engine::Color color;
    float time = 0;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
  };

  Gradient() = default;
  // Keys in any order; they are kept sorted by time.
  Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

  const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }
  // `time` is clamped to [0, 1].
  engine::Color Evaluate(float time) const;

 private:
  std::vector<ColorKey> colorKeys_;
  std::vector<AlphaKey> alphaKeys_;
};

}  // namespace platform::ui

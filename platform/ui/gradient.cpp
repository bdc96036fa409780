/*
 * Evaluates colour and alpha separately, each from its own key list, and joins them into one
 * colour. The constructor sorts both lists once, and Blend depends on that order to find the two
 * keys around a time.
 */
#include "platform/ui/gradient.h"

#include <algorithm>

namespace platform::ui {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
engine::Color Lerp(engine::Color a, engine::Color b, float t) { return engine::Color::Lerp(a, b, t); }

// The value of sorted keys at `time`: held outside them, linear between.
template <class Key, class Value, class Get>
Value Blend(const std::vector<Key>& keys, float time, Value fallback, Get get) {
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return get(keys.front());
  if (time >= keys.back().time) return get(keys.back());
  for (size_t i = 1; i < keys.size(); ++i) {
    // Stops at the first key at or after `time`. With keys at 0.2 and 0.6, time 0.3 gives t = 0.1
    // / 0.4 = 0.25.
    if (time > keys[i].time) continue;
    const float span = keys[i].time - keys[i - 1].time;
    const float t = span <= 0 ? 1 : (time - keys[i - 1].time) / span;
    return Lerp(get(keys[i - 1]), get(keys[i]), t);
  }
  return get(keys.back());
}

}  // namespace

Gradient::Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {
  // Stable, so two keys at one time make a hard step in the order given: the first ends the blend
  // before it, the second starts the one after.
  std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
}

engine::Color Gradient::Evaluate(float time) const {
  time = std::clamp(time, 0.0f, 1.0f);
  engine::Color color =
      Blend(colorKeys_, time, engine::Color::white(), [](const ColorKey& key) { return key.color; });
  // The alpha keys decide alone: any alpha carried by a colour key is overwritten.
  color.a = Blend(alphaKeys_, time, 1.0f, [](const AlphaKey& key) { return key.alpha; });
  return color;
}

}  // namespace platform::ui

#pragma once
// Colours picked by key from a designer's palette, with a default colour for
// keys it does not list. The chest slots colour each chest's glow from one
// keyed by chest sprite id.
#include <any>
#include <string>
#include <vector>

#include "platform/engine/value_types.h"
#include "platform/system/exceptions.h"

namespace game::services::dynamic_assets {

class IColorPalette {
 public:
  virtual ~IColorPalette() = default;
  virtual platform::engine::Color GetDefaultColor() const = 0;
  // InvalidCastException when the key is not of the palette's key type (an
  // empty key included).
  virtual bool TryGetValue(const std::any& key, platform::engine::Color& colour) const = 0;
};

template <class T>
class IColorPaletteOf {
 public:
  virtual ~IColorPaletteOf() = default;
  // The first listed entry of the key, else the default colour and false.
  virtual bool TryGetValue(const T& key, platform::engine::Color& colour) const = 0;
};

namespace detail {
// The key as text, for the error line; "" for an empty key.
std::string DescribeKey(const std::any& key);
std::string KeyTypeName(const std::type_info& type);
}  // namespace detail

template <class T>
class KeyedColorPalette : public IColorPaletteOf<T>, public IColorPalette {
 public:
  struct KeyedColorPaletteEntry {
    T Key{};
    platform::engine::Color Color;
  };

  platform::engine::Color DefaultColor{1, 1, 1, 1};
  std::vector<KeyedColorPaletteEntry> Palette;

  bool TryGetValue(const T& key, platform::engine::Color& colour) const override {
    for (const auto& entry : Palette)
      if (entry.Key == key) {
        colour = entry.Color;
        return true;
      }
    colour = DefaultColor;
    return false;
  }
  bool TryGetValue(const std::any& key, platform::engine::Color& colour) const override {
    const T* typed = std::any_cast<T>(&key);
    if (!typed)
      throw platform::InvalidCastException("Key " + detail::DescribeKey(key) + " is not of a proper type " +
                                           detail::KeyTypeName(typeid(T)));
    return TryGetValue(*typed, colour);
  }
  platform::engine::Color GetDefaultColor() const override { return DefaultColor; }
};

class ChestsColorPalette final : public KeyedColorPalette<std::string> {};

}  // namespace game::services::dynamic_assets

#pragma once
// Catalogue assets beyond texts, sprites and templates, each made from its
// entry's JSON file (an entry without a file makes an empty one):
//   spriteatlas   { "sprites": { "<name>": { "width", "height" } } }
//   material      { "floats": { "<name>": 1.5 }, "vectors": { "<name>": [x, y, z, w] } }
//   colorpalette  { "colors": { "<name>": [r, g, b, a] } }
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/asset_types.h"
#include "platform/engine/value_types.h"

namespace platform::assets {

class SpriteAtlas final : public engine::Object {
 public:
  explicit SpriteAtlas(std::string name) : Object(std::move(name)) {}
  void Add(std::shared_ptr<engine::Sprite> sprite) { sprites_[sprite->name()] = std::move(sprite); }
  // The sprite of that exact name; null when the atlas has none.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const;
  size_t spriteCount() const { return sprites_.size(); }

 private:
  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
};

// The engine's material, so that a loaded one goes straight onto a graphic.
using Material = engine::Material;

class ColorPalette final : public engine::Object {
 public:
  explicit ColorPalette(std::string name) : Object(std::move(name)) {}
  std::optional<engine::Color> GetColor(const std::string& name) const;
  void SetColor(const std::string& name, engine::Color color) { colors_[name] = color; }

 private:
  std::map<std::string, engine::Color> colors_;
};

}  // namespace platform::assets

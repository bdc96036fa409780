#pragma once
// Asset objects the catalogue hands out besides templates.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/value_types.h"

namespace platform::engine {

// Text or bytes of a file.
class TextAsset final : public Object {
 public:
  TextAsset(std::string name, std::vector<uint8_t> bytes) : Object(std::move(name)), bytes_(std::move(bytes)) {}
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::string text() const { return {bytes_.begin(), bytes_.end()}; }

 private:
  std::vector<uint8_t> bytes_;
};

// A picture without pixels: its name and size in pixels.
class Sprite final : public Object {
 public:
  Sprite(std::string name, Vector2 size) : Object(std::move(name)), size_(size) {}
  Sprite(std::string name, Vector2 size, Vector2 pivot, float pixelsPerUnit)
      : Object(std::move(name)), size_(size), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}
  Vector2 size() const { return size_; }
  // Normalised within the sprite.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  Vector2 size_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
};

// A decoded picture, known by its size in pixels.
class Texture2D final : public Object {
 public:
  Texture2D(std::string name, int width, int height) : Object(std::move(name)), width_(width), height_(height) {}
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
};

}  // namespace platform::engine

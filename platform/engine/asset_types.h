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
  Vector2 size() const { return size_; }

 private:
  Vector2 size_;
};

}  // namespace platform::engine

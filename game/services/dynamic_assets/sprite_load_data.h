#pragma once
// One sprite of a sprite atlas: the atlas's catalogue address and the
// sprite's name in it.
#include <string>

namespace game::services::dynamic_assets {

class IAddressablesSpriteLoadData {
 public:
  virtual ~IAddressablesSpriteLoadData() = default;
  virtual const std::string& Atlas() const = 0;
  virtual const std::string& Sprite() const = 0;
  virtual std::string ToString() const = 0;
};

class BaseSpriteLoadData final : public IAddressablesSpriteLoadData {
 public:
  BaseSpriteLoadData(std::string atlas, std::string sprite) : atlas_(std::move(atlas)), sprite_(std::move(sprite)) {}
  const std::string& Atlas() const override { return atlas_; }
  const std::string& Sprite() const override { return sprite_; }
  std::string ToString() const override { return "Atlas: " + atlas_ + ", Sprite: " + sprite_; }

 private:
  std::string atlas_;
  std::string sprite_;
};

}  // namespace game::services::dynamic_assets

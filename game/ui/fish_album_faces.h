#pragma once
// The fish album's cell as the menus outside the album hold it: filled from
// one value record, with a red dot made once per cell. The collections
// feature's cell implements it.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/value_types.h"

namespace platform::engine {
class Material;
class Sprite;
}  // namespace platform::engine

namespace game::ui {

class IRedDotService;

struct FishAlbumItemViewData {
  int16_t FishId = 0;
  // The fish counts as caught; an inactive cell greys its picture.
  bool IsActive = false;
  std::shared_ptr<platform::engine::Sprite> Icon;
  // The material of the cell's rarity frame.
  std::shared_ptr<platform::engine::Material> Rarity;
  int32_t Stars = 0;
  std::function<void()> ClickCallback;
  // True when a hold starts, false when it ends.
  std::function<void(bool)> HoldCallback;
  // A first-catch reward waits: the red dot shows.
  bool HasReward = false;
};

class IFishAlbumItemView {
 public:
  virtual ~IFishAlbumItemView() = default;
  virtual void Initialize(FishAlbumItemViewData data) = 0;
  // Only a cell without a dot makes one, hidden until its data has a reward.
  virtual void TrySetRedDotController(const std::shared_ptr<IRedDotService>& redDotService, platform::engine::Vector2 delta) = 0;
};

}  // namespace game::ui

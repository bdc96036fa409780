#pragma once
// One fish of the album's grid: its picture, in colour once caught and grey
// before, a frame in the rarity's material, the stars of the best catch and
// a red dot while a first-catch reward waits. A tap and a hold of the cell
// run the callbacks of its last data. The cards menu's rod statistics show
// the same cell.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/fish_album_faces.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/system/disposable.h"

namespace platform::engine {
class Material;
class RectTransform;
}  // namespace platform::engine
namespace platform::ui {
class Image;
}

namespace game::ui {

class ExtendedButton;
class IRedDotController;
class StarController;

class FishAlbumItemView final : public platform::engine::Component, public IFishAlbumItemView {
 public:
  using FishAlbumItemViewData = ::game::ui::FishAlbumItemViewData;

  FishAlbumItemView() = default;
  // A copy keeps the layout's parts, not the data, dot or subscriptions.
  FishAlbumItemView(const FishAlbumItemView& other);
  ~FishAlbumItemView() override;

  // Set in the layout.
  std::shared_ptr<platform::ui::Image> _icon;
  std::shared_ptr<platform::ui::Image> _rarity;
  std::vector<std::shared_ptr<StarController>> _stars;
  std::shared_ptr<ExtendedButton> _button;
  std::shared_ptr<platform::engine::RectTransform> _redDotParent;
  std::shared_ptr<platform::engine::Material> _grayscaleMaterial;

  int16_t FishId = 0;

  void TrySetRedDotController(const std::shared_ptr<IRedDotService>& redDotService, platform::engine::Vector2 delta) override;
  void Initialize(FishAlbumItemViewData data) override;

  const std::shared_ptr<IRedDotController>& RedDot() const { return _controller; }
  std::shared_ptr<platform::engine::RectTransform> RectTransform() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void OnTap();
  void OnHold(bool holding);

  std::shared_ptr<IRedDotController> _controller;
  std::function<void()> _clickCallback;
  std::function<void(bool)> _holdCallback;
  platform::DisposablePtr _tapSubscription;
  platform::DisposablePtr _holdSubscription;
};

// Lays the cell out on `object` (made inactive by the caller when it is a
// template): the picture, the frame, three stars, the button over the
// cell, the red dot's place at its top right and the greyscale material.
std::shared_ptr<FishAlbumItemView> BuildFishAlbumItemView(platform::engine::GameObject& object);

}  // namespace game::ui

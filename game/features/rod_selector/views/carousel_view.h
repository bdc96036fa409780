#pragma once
// The rod selector's wheel: sectors on a ring that turns to bring one of them
// to the front, each sector's rod icon and favourite button kept upright
// while it turns, and the sectors' presses reported by index.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/engine/game_object.h"
#include "platform/system/disposable.h"
#include "platform/system/event.h"
#include "platform/ui/tween.h"

namespace platform::engine {
class Transform;
}
namespace platform::ui {
class Button;
}

namespace game::features::rod_selector {

// One sector as the wheel sees it.
class CarouselViewItem final : public platform::engine::Component {
 public:
  CarouselViewItem() = default;
  // A copy (a template's instance) has the parts, not the listeners.
  CarouselViewItem(const CarouselViewItem& other)
      : Component(other), RodIcon(other.RodIcon), FavoriteButton(other.FavoriteButton), Index(other.Index), _button(other._button) {}

  // Set in the layout: the two parts that stay upright, the sector's
  // position among the wheel's items, and its button.
  std::shared_ptr<platform::engine::Transform> RodIcon;
  std::shared_ptr<platform::engine::Transform> FavoriteButton;
  int32_t Index = 0;
  std::shared_ptr<platform::ui::Button> _button;

  platform::Event<int32_t> OnClickEvent;

  const std::shared_ptr<platform::ui::Button>& PressButton() const { return _button; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  platform::DisposablePtr _click;
};

class CarouselView final : public platform::engine::Component {
 public:
  CarouselView() = default;
  CarouselView(const CarouselView& other)
      : Component(other), Items(other.Items), StartsFrom(other.StartsFrom), _rotateMode(other._rotateMode), _speed(other._speed) {}

  // Set in the layout: the sectors in wheel order, the one at the front
  // while the wheel stands at 0, how it turns and its speed in degrees per
  // second.
  std::vector<std::shared_ptr<CarouselViewItem>> Items;
  int32_t StartsFrom = 0;
  platform::ui::RotateMode _rotateMode = platform::ui::RotateMode::Fast;
  float _speed = 360;

  platform::Event<int32_t> OnCarouselItemClickedEvent;

  // Completes when the wheel stands at the item: ArgumentOutOfRangeException
  // for an index outside the items, cancelled (the tweens stopped where they
  // stand) by the token. A turn started meanwhile does not stop this one.
  platform::async::Task<> MoveToItemAsync(int32_t itemIdx, platform::async::CancellationToken token = {});
  // The shorter arc between two angles, in degrees (0 to 180).
  static float AngleDistance(float from, float to);
  float DeltaAngle() const { return _deltaAngle; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void OnItemClicked(int32_t index) { OnCarouselItemClickedEvent(index); }

  float _deltaAngle = 0;
  std::vector<platform::DisposablePtr> _itemClicks;
};

}  // namespace game::features::rod_selector

#pragma once
// The rate-us popup: a row of stars, all lit when it opens, a rate button
// that sends the chosen rate once per showing and a close button that skips.
// Tapping a star rates with its number and lights the stars up to it.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/ui/model_view_controllers.h"
#include "platform/system/event.h"

namespace platform::engine {
class Sprite;
}
namespace platform::ui {
class Animator;
class Button;
class Image;
}  // namespace platform::ui

namespace game::features::system_popups {

class RateUsStarView final : public platform::engine::Component {
 public:
  RateUsStarView() = default;
  // A copy (Instantiate) starts with no listeners.
  RateUsStarView(const RateUsStarView& other);

  // Set in the layout: the number of stars this one stands for, 1 for the first.
  int32_t _starId = 0;
  std::shared_ptr<platform::ui::Button> _button;
  std::shared_ptr<platform::ui::Image> _image;
  std::shared_ptr<platform::engine::Sprite> _unrateSprite;
  std::shared_ptr<platform::engine::Sprite> _rateSprite;

  platform::Event<int32_t> StarClicked;

  void SetAsSelectedStar();
  void SetAsUnselectedStar();

 protected:
  void Awake() override;
  void OnCloned(const platform::engine::CloneMap& map) override;
};

struct RateUsViewData {
  bool operator==(const RateUsViewData&) const = default;
};

class RateUsView final : public ui::SimpleModelViewController<RateUsViewData> {
 public:
  RateUsView() = default;
  RateUsView(const RateUsView& other);

  // Set in the layout.
  std::vector<std::shared_ptr<RateUsStarView>> _starViews;
  std::shared_ptr<platform::ui::Button> _rateButton;
  std::shared_ptr<platform::ui::Button> _closeButton;
  // The popup's own animations; the view does not drive it.
  std::shared_ptr<platform::ui::Animator> _animator;

  platform::Event<int32_t> RateClicked;
  platform::Event<> SkipClicked;

  // The popup shows no model.
  void UpdateModel(RateUsViewData) override {}

  int32_t Rate() const { return _rate; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const platform::engine::CloneMap& map) override;

 private:
  void OnStarClicked(int32_t starId);
  void OnRateClicked();
  void OnCloseClicked();
  void LightStars(int32_t rate);

  bool _clicked = false;
  int32_t _rate = 0;
};

}  // namespace game::features::system_popups

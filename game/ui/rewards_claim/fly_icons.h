#pragma once
// The icons that reward flows fly across the screen, each with a glow
// drawn beside it: a sprite icon (currencies, boosters) whose glow fades in
// while it flies, and a whole lure or rod card whose glow shows from the
// start and fades on a trigger.
#include <memory>

#include "game/player_state/rewards_claim_settings.h"
#include "game/ui/cards/base_card_view.h"
#include "platform/engine/game_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/tween.h"
#include "platform/ui/widgets.h"

namespace game::ui {

using Quellbay::Utils::EasingFunctions;

// The tween engine's curve of a named easing.
platform::ui::EaseFunction EaseOf(EasingFunctions ease);

// Told by a mover that its flight has begun.
class IFlyIcon {
 public:
  virtual ~IFlyIcon() = default;
  virtual void StartMove(float duration, EasingFunctions ease) = 0;
};

class BaseFlyIcon : public platform::engine::Component, public IFlyIcon {
 public:
  // Editor-set; may be absent.
  std::shared_ptr<platform::ui::Image> highlight;

  // The glow's material and alpha, its colour kept; nothing without a glow.
  void UpdateHighlight(std::shared_ptr<platform::engine::Material> material, float alpha);
  void StartMove(float duration, EasingFunctions ease) override;

 protected:
  BaseFlyIcon() = default;
  BaseFlyIcon(const BaseFlyIcon&) = default;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(highlight); }
};

class FlyIcon final : public BaseFlyIcon {
 public:
  FlyIcon() = default;
  FlyIcon(const FlyIcon&) = default;

  // Editor-set.
  std::shared_ptr<platform::ui::Image> icon;

  // The glow starts invisible; `material` may be absent.
  void UpdateData(std::shared_ptr<platform::engine::Sprite> sprite, std::shared_ptr<platform::engine::Material> material);
  // The glow fades in over the flight.
  void StartMove(float duration, EasingFunctions ease) override;

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    BaseFlyIcon::OnCloned(map);
    map.Remap(icon);
  }
};

class CardFlyIcon final : public BaseFlyIcon {
 public:
  static constexpr const char* HideHighlightTrigger = "HideHighlight";

  CardFlyIcon() = default;
  CardFlyIcon(const CardFlyIcon&) = default;

  // Editor-set.
  std::shared_ptr<BaseCardView> _cardView;
  std::shared_ptr<platform::ui::Animator> _highlightAnimator;

  // A copy of the card on `cardRect`: its record without the equipped mark or
  // taps, its world rotation, pivot and scale, and a fully visible glow.
  void UpdateData(const platform::engine::RectTransform& cardRect, BaseCardView::BaseCardPtr cardData,
                  std::shared_ptr<platform::engine::Material> material);
  void Unhighlight();

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    BaseFlyIcon::OnCloned(map);
    map.Remap(_cardView);
    map.Remap(_highlightAnimator);
  }
};

}  // namespace game::ui

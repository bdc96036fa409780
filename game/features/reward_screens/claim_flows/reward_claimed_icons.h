#pragma once
// A copy of the reward placed exactly over its spot on the calling screen,
// which lights up when a flow starts: a picture or a card.
#include <memory>

#include "game/ui/cards/base_card_view.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/animator.h"
#include "platform/ui/widgets.h"

namespace game::features::reward_screens {

class BaseRewardClaimedIcon : public platform::engine::Component {
 public:
  static constexpr const char* HighlightTrigger = "Highlight";

  // Editor-set.
  std::shared_ptr<platform::ui::Animator> _highlight;

  void PlayAnimation();
  // World position, local scale and world rotation.
  static void CopyTransform(const platform::engine::Transform& from, platform::engine::Transform& to);
  // Anchors, anchored position and size.
  static void CopyRectTransform(const platform::engine::RectTransform& from, platform::engine::RectTransform& to);

 protected:
  BaseRewardClaimedIcon() = default;
  BaseRewardClaimedIcon(const BaseRewardClaimedIcon&) = default;
  void OnCloned(const platform::engine::CloneMap& map) override { map.Remap(_highlight); }
};

// A reward drawn as a sprite: currencies, boosters, chests, card packs.
class RewardClaimedIcon final : public BaseRewardClaimedIcon {
 public:
  RewardClaimedIcon() = default;
  RewardClaimedIcon(const RewardClaimedIcon&) = default;

  // Editor-set.
  std::shared_ptr<platform::ui::Image> _icon;

  // InvalidOperationException when no picture sits on `from`.
  void Show(const platform::engine::RectTransform& from);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    BaseRewardClaimedIcon::OnCloned(map);
    map.Remap(_icon);
  }
};

// A reward drawn as its card: a lure or a rod.
class CardRewardClaimedIcon final : public BaseRewardClaimedIcon {
 public:
  CardRewardClaimedIcon() = default;
  CardRewardClaimedIcon(const CardRewardClaimedIcon&) = default;

  // Editor-set.
  std::shared_ptr<ui::BaseCardView> _cardView;
  std::shared_ptr<platform::ui::Image> _highlightImage;

  void Show(const platform::engine::RectTransform& from, ui::BaseCardView::BaseCardPtr baseCardData);
  void UpdateMaterial(std::shared_ptr<platform::engine::Material> material);

 protected:
  void OnCloned(const platform::engine::CloneMap& map) override {
    BaseRewardClaimedIcon::OnCloned(map);
    map.Remap(_cardView);
    map.Remap(_highlightImage);
  }
};

}  // namespace game::features::reward_screens

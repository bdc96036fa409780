/*
 * Makes one UI object take the place and look of another, then triggers its highlight. Both Show
 * methods throw on a missing part before changing anything, then copy the transform, swap in the
 * sprite or card data, and fire the trigger last. A missing highlight animator is tolerated and
 * just means no highlight.
 */
#include "game/features/reward_screens/claim_flows/reward_claimed_icons.h"

#include "platform/system/exceptions.h"

namespace game::features::reward_screens {

void BaseRewardClaimedIcon::PlayAnimation() {
  if (_highlight) _highlight->SetTrigger(HighlightTrigger);
}

void BaseRewardClaimedIcon::CopyTransform(const platform::engine::Transform& from, platform::engine::Transform& to) {
  // Position and rotation are world values but scale is local, so the sizes match only while both
  // parents are scaled alike.
  to.SetPosition(from.position());
  to.SetLocalScale(from.localScale());
  to.SetRotation(from.rotation());
}

void BaseRewardClaimedIcon::CopyRectTransform(const platform::engine::RectTransform& from, platform::engine::RectTransform& to) {
  to.SetAnchorMin(from.anchorMin());
  to.SetAnchorMax(from.anchorMax());
  to.SetAnchoredPosition(from.anchoredPosition());
  to.SetSizeDelta(from.sizeDelta());
}

void RewardClaimedIcon::Show(const platform::engine::RectTransform& from) {
  const auto picture = from.gameObject().GetComponent<platform::ui::Image>();
  if (!picture) throw platform::InvalidOperationException("The reward's spot '" + from.gameObject().name() + "' has no picture to copy.");
  if (!_icon) throw platform::InvalidOperationException("RewardClaimedIcon: '_icon' is not set.");
  CopyTransform(from, transform());
  _icon->SetSprite(picture->sprite());
  // Anchors and size live on the rect, which CopyTransform does not touch; an icon without a rect
  // keeps its own size.
  if (const auto rect = _icon->gameObject().GetComponent<platform::engine::RectTransform>()) CopyRectTransform(from, *rect);
  PlayAnimation();
}

void CardRewardClaimedIcon::Show(const platform::engine::RectTransform& from, ui::BaseCardView::BaseCardPtr baseCardData) {
  if (!_cardView) throw platform::InvalidOperationException("CardRewardClaimedIcon: '_cardView' is not set.");
  CopyTransform(from, transform());
  _cardView->SetData(std::move(baseCardData));
  PlayAnimation();
}

void CardRewardClaimedIcon::UpdateMaterial(std::shared_ptr<platform::engine::Material> material) {
  if (_highlightImage) _highlightImage->material = std::move(material);
}

}  // namespace game::features::reward_screens

/*
 * Prepares the flying icons' pictures and glows before a flight and plays the glow's part once a
 * mover calls StartMove. UpdateData must come before the flight, as it sets the alpha that the
 * fade starts from.
 */
#include "game/ui/rewards_claim/fly_icons.h"

#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::ui {

platform::ui::EaseFunction EaseOf(EasingFunctions ease) {
  return Quellbay::Utils::EasingFunctionsUtils::GetEasingMethod(ease);
}

void BaseFlyIcon::UpdateHighlight(std::shared_ptr<platform::engine::Material> material, float alpha) {
  if (!highlight) return;
  highlight->material = std::move(material);
  highlight->SetAlpha(alpha);
}

// Does nothing by default, so a card icon's glow is unaffected by the start of its flight.
void BaseFlyIcon::StartMove(float, EasingFunctions) {}

void FlyIcon::UpdateData(std::shared_ptr<platform::engine::Sprite> sprite, std::shared_ptr<platform::engine::Material> material) {
  if (icon) icon->SetSprite(std::move(sprite));
  // Alpha 0 also clears the full glow that a pooled icon kept from its last flight.
  UpdateHighlight(std::move(material), 0);
}

void FlyIcon::StartMove(float duration, EasingFunctions ease) {
  if (!highlight) return;
  platform::ui::Tweens::Fade(*highlight, 1, duration)->SetEase(EaseOf(ease));
}

void CardFlyIcon::UpdateData(const platform::engine::RectTransform& cardRect, BaseCardView::BaseCardPtr cardData,
                             std::shared_ptr<platform::engine::Material> material) {
  if (!_cardView) throw platform::InvalidOperationException("CardFlyIcon: '_cardView' is not set.");
  _cardView->SetData(std::move(cardData));
  _cardView->DisallowEquipIndicator();
  _cardView->DisallowClickable();
  // Taken from the card on every call, because the pool hands icons out at scale 1 and does not
  // reset rotation or pivot.
  transform().SetRotation(cardRect.rotation());
  if (auto* rect = dynamic_cast<platform::engine::RectTransform*>(&transform())) rect->SetPivot(cardRect.pivot());
  transform().SetLocalScale(cardRect.localScale());
  UpdateHighlight(std::move(material), 1);
}

void CardFlyIcon::Unhighlight() {
  if (_highlightAnimator) _highlightAnimator->SetTrigger(HideHighlightTrigger);
}

}  // namespace game::ui

#include "game/ui/rewards_claim/fly_icons.h"

namespace game::ui {

platform::ui::EaseFunction EaseOf(EasingFunctions ease) {
  return Quellbay::Utils::EasingFunctionsUtils::GetEasingMethod(ease);
}

void BaseFlyIcon::UpdateHighlight(std::shared_ptr<platform::engine::Material> material, float alpha) {
  if (!highlight) return;
  highlight->material = std::move(material);
  highlight->SetAlpha(alpha);
}

void BaseFlyIcon::StartMove(float, EasingFunctions) {}

void FlyIcon::UpdateData(std::shared_ptr<platform::engine::Sprite> sprite, std::shared_ptr<platform::engine::Material> material) {
  if (icon) icon->SetSprite(std::move(sprite));
  UpdateHighlight(std::move(material), 0);
}

void FlyIcon::StartMove(float duration, EasingFunctions ease) {
  if (!highlight) return;
  platform::ui::Tweens::Fade(*highlight, 1, duration)->SetEase(EaseOf(ease));
}

}  // namespace game::ui

/*
 * Stores the place, score and variant the badge is given, and sets up its animator on first
 * request.
 */
#include "game/startup/daily_challenge_stand_ins.h"

#include "platform/engine/transform.h"
#include "platform/ui/animator.h"

namespace game::startup {

void DailyChallengeBadgeStandIn::UpdateData(int32_t place, int32_t score, int32_t, int64_t,
                                            std::optional<ui::ViewVariant> forcedVariant) {
  Place = place;
  Score = score;
  // A forced variant wins over the place; without one, place 1 gives Long and any other, such as 2
  // or 0, gives Medium.
  Variant = forcedVariant ? *forcedVariant : (place == 1 ? ui::ViewVariant::Long : ui::ViewVariant::Medium);
}

std::shared_ptr<platform::engine::Transform> DailyChallengeBadgeStandIn::ScorePoint() const {
  return platform::engine::SharedOf(transform());
}

std::shared_ptr<platform::ui::Animator> DailyChallengeBadgeStandIn::Animator() const {
  // An animator already on the object is returned untouched; the state and layers are added only
  // to one created here.
  if (auto animator = GetComponent<platform::ui::Animator>()) return animator;
  auto animator = AddComponent<platform::ui::Animator>();
  animator->AddState("Idle");
  animator->AddLayer("DCLong", 1);
  animator->AddLayer("DCMedium");
  return animator;
}

}  // namespace game::startup

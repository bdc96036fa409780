#include "game/features/daily_challenge/screens/daily_challenge_view_place_tween.h"

namespace game::features::daily_challenge {

void DailyChallengeViewPlaceTween::PrepareAnimation() {}
void DailyChallengeViewPlaceTween::SetPlacePositionWithOutAnimation(int32_t) {}
void DailyChallengeViewPlaceTween::SetPlacePosition(int32_t, int32_t) { CounterCompleted(); }

}  // namespace game::features::daily_challenge

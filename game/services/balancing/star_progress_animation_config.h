#pragma once
// The delays, in seconds, that the star-progress presenter waits while it
// animates a milestone reward; designer values come from the asset catalogue.
namespace game::services::balancing {

struct StarProgressAnimationConfig {
  float DelayLureCardAppearceAfterChest = 1.0f;
  float DelayBeforeLureCardHide = 1.0f;
  float DelayBeforeBoostersDisapear = 1.0f;
};

}  // namespace game::services::balancing

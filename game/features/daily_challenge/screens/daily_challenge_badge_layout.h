#pragma once
// The daily challenge badge as the interface designer lays it out: three
// place views (Long, Medium, Short; Short has no rush text), the rolling
// place number, the lit and unlit fire, the end countdown and the animator
// with the result screens' layers "DCLong" and "DCMedium".
#include <memory>
#include <string>

#include "game/ui/daily_challenge_faces.h"

namespace platform::engine {
class GameObject;
class Transform;
}

namespace game::features::daily_challenge {

class DailyChallengeBadgeView;
class DailyChallengeViewPlaceTween;

inline constexpr const char* DailyChallengeBadgeObjectName = "DailyChallengeBadge";

// Under `parent` (a scene object or a template), active, showing `variant`.
std::shared_ptr<DailyChallengeBadgeView> BuildDailyChallengeBadgeLayout(platform::engine::Transform* parent,
                                                                        ui::ViewVariant variant = ui::ViewVariant::Long);
// On `object` itself, as the hub's badge button carries it: showing the
// button is showing the badge.
std::shared_ptr<DailyChallengeBadgeView> BuildDailyChallengeBadgeLayout(platform::engine::GameObject& object,
                                                                        ui::ViewVariant variant = ui::ViewVariant::Long);

// The rolling place number alone (the reward popup shows one too): the
// window's three markers and the two containers with a number and its shadow.
std::shared_ptr<DailyChallengeViewPlaceTween> BuildDailyChallengePlaceTweenLayout(platform::engine::Transform* parent,
                                                                                  const std::string& name = "PlaceTween");

}  // namespace game::features::daily_challenge

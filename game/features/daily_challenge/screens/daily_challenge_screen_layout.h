#pragma once
// The daily challenge screen as the interface designer lays it out, with its
// installer beside it: the popup (hidden) with its title, end countdown,
// leaderboard list (its own layout), badge (Medium), close and duel buttons
// and the rush panel with its ready and locked states; the list's row and
// slot templates and the pool holder they are made under; the place tween's
// eases.
#include <memory>

namespace platform::engine {
class Transform;
}

namespace game::features::daily_challenge {

class DailyChallengeViewInstaller;

inline constexpr const char* DailyChallengePopupObjectName = "DailyChallengePopup";

// Under `parent`: the popup object and the installer's object.
std::shared_ptr<DailyChallengeViewInstaller> BuildDailyChallengeScreenLayout(platform::engine::Transform* parent);

}  // namespace game::features::daily_challenge

#pragma once
// The opponent search screen as the interface designer lays it out, a
// catalogue template tuned by its designer file: "_hideDuration",
// "_rankAnimationDuration", "_avatarImages" (how many bot avatar places) and
// "_foundClip" (the found presentation's "length" and the times of its
// "ranksAppeared", "opponentsComeTogether" and "ranksApplied" events);
// missing keys keep the defaults.
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class GameObject;
}

namespace game::features::duels::screens {

inline constexpr const char* MatchmakingScreenLayoutAddress = "Assets/UI/Prefabs/Duels/Matchmaking/MatchmakingScreen.prefab";

// The screen on an inactive root, with its animator beside it.
std::shared_ptr<platform::engine::GameObject> MakeMatchmakingScreenTemplate(const nlohmann::json& designerValues);
void RegisterMatchmakingScreenTemplate();

}  // namespace game::features::duels::screens

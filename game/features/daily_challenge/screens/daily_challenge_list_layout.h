#pragma once
// The leaderboard list as both ranking screens lay it out: the scroll view
// with its viewport and content, three podium slots for places 1 to 3, the
// player's own row, and the row and slot templates the pools copy.
#include <memory>

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine

namespace game::features::daily_challenge {

class DailyChallengeListView;

struct DailyChallengeListLayout {
  std::shared_ptr<DailyChallengeListView> List;
  std::shared_ptr<platform::engine::GameObject> PlayerItemTemplate;
  std::shared_ptr<platform::engine::GameObject> PlaceItemTemplate;
  // Where the pools make their copies: an inactive holder under the list.
  std::shared_ptr<platform::engine::Transform> PoolParent;
};

inline constexpr int DailyChallengeListPodiumPlaces = 3;

// The list on a new "LeaderboardList" object under `parent` (a scene object
// or a template's); the two templates belong to no scene.
DailyChallengeListLayout BuildDailyChallengeListLayout(platform::engine::GameObject& parent);

}  // namespace game::features::daily_challenge

#pragma once
// The quest events views as the interface designer lays them out, headless:
// the main screen's button, the reward icon and the claim popup.
#include <cstddef>
#include <memory>

namespace platform::engine {
class Transform;
}

namespace game::features::quest_events {

class QuestEventClaimView;
class QuestEventRewardIcon;
class QuestEventsButtonView;

inline constexpr const char* QuestEventsButtonObjectName = "QuestEventsButton";

// Under `parent` (none: a scene root), active: the button with its title,
// timer prefix, background and icon images, the countdown (hidden until
// enabled), the red-dot anchor inside the button and the glow's animator.
std::shared_ptr<QuestEventsButtonView> BuildQuestEventsButtonLayout(platform::engine::Transform* parent);

// Under `parent`: the icon, the lure, rod and rod-part cards, all hidden,
// and the glow image with its animator and the shine, hidden too.
std::shared_ptr<QuestEventRewardIcon> BuildQuestEventRewardIconLayout(platform::engine::Transform* parent);

// Under `parent`, active: the event's name, the background and icon
// images, `slots` reward slots and the claim-all button inside its loader.
std::shared_ptr<QuestEventClaimView> BuildQuestEventClaimLayout(platform::engine::Transform* parent, std::size_t slots);

}  // namespace game::features::quest_events

#pragma once
// The quest events views as the interface designer lays them out, headless:
// the main screen's button.
#include <memory>

namespace platform::engine {
class Transform;
}

namespace game::features::quest_events {

class QuestEventsButtonView;

inline constexpr const char* QuestEventsButtonObjectName = "QuestEventsButton";

// Under `parent` (none: a scene root), active: the button with its title,
// timer prefix, background and icon images, the countdown (hidden until
// enabled), the red-dot anchor inside the button and the glow's animator.
std::shared_ptr<QuestEventsButtonView> BuildQuestEventsButtonLayout(platform::engine::Transform* parent);

}  // namespace game::features::quest_events

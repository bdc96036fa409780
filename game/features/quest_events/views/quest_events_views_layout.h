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

namespace game::features::quest_events {

class QuestEventsChapterButtonView;
class QuestEventsProgressBarContainer;
class QuestEventsProgressView;
class QuestEventsRewardView;

// Under `parent`, active: a chapter button with its number label, button and
// animator; `isTop` as the layout sets it.
std::shared_ptr<QuestEventsChapterButtonView> BuildQuestEventsChapterButtonLayout(platform::engine::Transform* parent,
                                                                                  bool isTop);

// Under `parent`, inactive (a template): a track reward with its icon, points
// label, amount label, animator and claim button inside its loader.
std::shared_ptr<QuestEventsRewardView> BuildQuestEventsRewardViewLayout(platform::engine::Transform* parent);

// Under `parent`, active: one bar variant named `name`, its fill (right
// mode, empty), tip, highlights, points label and icon, filled image and
// the checkpoint and reward templates (hidden when the bar wakes).
std::shared_ptr<QuestEventsProgressBarContainer> BuildQuestEventsProgressBarLayout(platform::engine::Transform* parent,
                                                                                   const char* name);

// Under `parent`, active: the track with the event's name, the timer and
// the classic and rod bars; neither bar chosen yet.
std::shared_ptr<QuestEventsProgressView> BuildQuestEventsProgressLayout(platform::engine::Transform* parent);

}  // namespace game::features::quest_events

namespace game::features::quest_events {

class QuestEventsQuestView;
class QuestEventsView;

inline constexpr const char* QuestEventsScreenObjectName = "QuestEventsScreen";
// The most chapters an event shipped so far has is 3; the row has room to spare.
inline constexpr std::size_t QuestEventsScreenTabs = 5;

// Under `parent`, inactive (a template): a quest item with its animator,
// texts, fill, fly spot, success mark, go button and the claim button
// inside its loader.
std::shared_ptr<QuestEventsQuestView> BuildQuestEventsQuestViewLayout(platform::engine::Transform* parent);

// Under `parent`, inactive until its container has injected it: the root
// with the screen, chapters and progress views side by side and the
// screen's animator; the background, close button, `tabs` chapter tabs with
// indices 1 to `tabs`, the chapter label, the quest list with its item
// template, the track, the points flyer (10 icons), the chapter badge and
// its flyer.
std::shared_ptr<QuestEventsView> BuildQuestEventsScreenLayout(platform::engine::Transform* parent,
                                                              std::size_t tabs = QuestEventsScreenTabs);

}  // namespace game::features::quest_events

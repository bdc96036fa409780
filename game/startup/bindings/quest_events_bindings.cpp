/*
 * Installs the quest events into the given container; their bindings are all made by the
 * installer.
 */
#include "game/startup/bindings/quest_events_bindings.h"

#include "game/features/quest_events/quest_events_installer.h"

namespace game::startup::bindings {

void BindQuestEvents(platform::di::DiContainer& container) {
  container.Install<features::quest_events::QuestEventsInstaller>();
}

}  // namespace game::startup::bindings

#include "game/startup/bindings/quest_events_bindings.h"

#include "game/stand_ins/quest_events_services.h"

namespace game::startup::bindings {

namespace di = platform::di;
namespace si = game::stand_ins;

void BindQuestEvents(di::DiContainer& container) {
  container.Install<si::QuestEventsInstaller>();
}

}  // namespace game::startup::bindings

#pragma once
// The quest-event analytics in the application's container: the records'
// holder, the listener, the five model factories and the model, the
// listener and the model made with the container; and the five models'
// signals.
#include "platform/di/di_container.h"

namespace game::analytics::quest_events {

class QuestEventsAnalyticsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::analytics::quest_events

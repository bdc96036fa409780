#pragma once
// The quest events in the application's container: the model with its two
// companions, the conversion, the server calls, the holders of the active
// event and of its display copy, the seen-progress cache and the display
// system. Nothing is made before it is first asked for.
#include "platform/di/di_container.h"

namespace game::features::quest_events {

class QuestEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::features::quest_events

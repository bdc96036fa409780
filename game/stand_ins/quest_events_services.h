#pragma once
// Stand-ins for the quest events subsystem, which replaces them with
// its model and display system. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

class QuestEventsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {
    BindRecording<QuestEventsModel, RecordingQuestEventsModel>(Container());
    BindRecording<QuestEventDisplaySystem, RecordingQuestEventDisplaySystem>(Container());
  }
};

}  // namespace game::stand_ins

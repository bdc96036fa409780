#pragma once
// Stand-ins for the daily challenge subsystem, which replaces them with
// its system and score tracker. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

// The daily challenge's own installer.
class Installer final : public platform::di::Installer {
 public:
  void InstallBindings() override {
    BindRecording<IDailyChallengeSystem, RecordingDailyChallengeSystem>(Container());
    BindRecording<IPlayerDailyChallengeScoreTracker, RecordingDailyChallengeScoreTracker>(Container());
  }
};

}  // namespace game::stand_ins

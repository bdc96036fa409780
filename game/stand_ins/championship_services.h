#pragma once
// Stand-ins for the championship subsystem, which replaces them with
// its data and systems installers. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

// The systems start-up initialises and hands the championship events to.
class ChampionshipSystemsStandInInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override {
    auto& container = Container();
    BindRecording<IChampionshipLocalTriggerSystem, RecordingChampionshipSystem<IChampionshipLocalTriggerSystem>>(
        container, "ChampionshipLocalTriggerSystem");
    BindRecording<IChampionshipLifecycleSystem, RecordingChampionshipSystem<IChampionshipLifecycleSystem>>(
        container, "ChampionshipLifecycleSystem");
    BindRecording<IChampionshipPostProcessingSystem, RecordingChampionshipSystem<IChampionshipPostProcessingSystem>>(
        container, "ChampionshipPostProcessingSystem");
    BindRecording<IChampionshipSchedulingSystem, RecordingChampionshipSystem<IChampionshipSchedulingSystem>>(
        container, "ChampionshipSchedulingSystem");
    BindRecording<IChampionshipStartSystem, RecordingChampionshipStartSystem>(container);
    BindRecording<IChampionshipRewardsSystem, RecordingChampionshipRewardsSystem>(container);
  }
};

}  // namespace game::stand_ins

#pragma once
// Stand-ins for the daily challenge subsystem, which replaces them with
// its system, score tracker and tutorial system. They only exist to be bound, unless start-up calls them.
#include "game/stand_ins/recording_bindings.h"
#include "game/ui/daily_challenge_faces.h"
#include "game/stand_ins/recording_startup_services.h"
#include "platform/di/di_container.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::stand_ins {

// Until the daily challenge exists nothing arms a lesson but a call here:
// an armed lesson is ready, a disarmed one is not.
class DailyChallengeTutorialSystem final : public ui::IDailyChallengeTutorialData, public ui::IDailyChallengeTutorialSystem {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<ui::IDailyChallengeTutorialData, ui::IDailyChallengeTutorialSystem>;
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsRushMechanicStartTutorialReady() const override {
    return _startReady;
  }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsRushMechanicVictoryTutorialReady() const override {
    return _victoryReady;
  }
  void ArmRushMechanicStartTutorial() override { _startReady.SetValue(true); }
  void ArmRushMechanicVictoryTutorial() override { _victoryReady.SetValue(true); }
  void DisarmRushMechanicStartTutorial() override { _startReady.SetValue(false); }
  void DisarmRushMechanicVictoryTutorial() override { _victoryReady.SetValue(false); }

 private:
  platform::reactive::ReactiveProperty<bool> _startReady{false};
  platform::reactive::ReactiveProperty<bool> _victoryReady{false};
};

// The daily challenge's own installer.
class Installer final : public platform::di::Installer {
 public:
  void InstallBindings() override {
    BindRecording<IDailyChallengeSystem, RecordingDailyChallengeSystem>(Container());
    BindRecording<IPlayerDailyChallengeScoreTracker, RecordingDailyChallengeScoreTracker>(Container());
    Container().BindInterfacesAndSelfTo<DailyChallengeTutorialSystem>().AsSingle();
  }
};

}  // namespace game::stand_ins

/*
 * Holds two independent flags, both false at the start, behind a read interface from the UI side
 * and a writer interface declared here. Code that is given only the read interface can observe the
 * flags but not set them.
 */
#pragma once
// The two rush lessons' ready flags; only the tutorial system writes them.
#include "game/ui/daily_challenge_faces.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::daily_challenge {

class IDailyChallengeTutorialDataWriter {
 public:
  virtual ~IDailyChallengeTutorialDataWriter() = default;
  // Takes false as well as true, so readiness can be withdrawn.
  virtual void SetRushMechanicStartTutorialReady(bool ready) = 0;
  virtual void SetRushMechanicVictoryTutorialReady(bool ready) = 0;
};

// One object has to serve both contracts, or a flag set by the writer would never reach the UI.
class DailyChallengeTutorialData final : public ui::IDailyChallengeTutorialData, public IDailyChallengeTutorialDataWriter {
 public:
  using Dependencies = platform::di::Deps<>;
  using Interfaces = platform::di::Contracts<ui::IDailyChallengeTutorialData, IDailyChallengeTutorialDataWriter>;

  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsRushMechanicStartTutorialReady() const override { return _start; }
  const platform::reactive::IReadOnlyReactiveProperty<bool>& IsRushMechanicVictoryTutorialReady() const override {
    return _victory;
  }
  void SetRushMechanicStartTutorialReady(bool ready) override { _start.SetValue(ready); }
  void SetRushMechanicVictoryTutorialReady(bool ready) override { _victory.SetValue(ready); }

 private:
  // Lives only in memory; a new object starts again from not ready.
  platform::reactive::ReactiveProperty<bool> _start{false};
  platform::reactive::ReactiveProperty<bool> _victory{false};
};

}  // namespace game::features::daily_challenge

#pragma once
// Stand-ins for the location scene's part of the pulling subsystem that is
// not built yet: the rod's movement during the fight and the reel button's
// views.
#include <cstdint>

#include "platform/di/di_container.h"
#include "platform/engine/routine.h"

namespace game::stand_ins {

// The pulling rod movement; the biting state moves the rod into its pose.
class IRodMoveStrategy {
 public:
  virtual ~IRodMoveStrategy() = default;
  virtual void Reset() {}
  // Moves the rod to its next pose over `duration` seconds.
  virtual platform::engine::Routine InterpolateToNextStrategyValue(float duration, float overrideTension);
};
class PullingRodMovingStrategy final : public IRodMoveStrategy {};

// The reel button's views, bound in the fishing scene.
class ReelButtonViewsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

// The reel button and its input, which the mini-game's tap stops the radar with.
enum class ReelButtonTextType : int32_t { None = 0, Throw = 1, Hold = 2, Tap = 3, Pull = 4, LetGo = 5 };
class ReelButtonController {
 public:
  virtual ~ReelButtonController() = default;
  virtual void Show() { Shown = true; }
  virtual void Hide() { Shown = false; }
  bool Shown = false;
};
class ReelButtonTextController {
 public:
  virtual ~ReelButtonTextController() = default;
  virtual void Show(ReelButtonTextType /*type*/) {}
};

}  // namespace game::stand_ins

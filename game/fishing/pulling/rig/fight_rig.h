#pragma once
// The real fight on the test frame driver, without a scene: the round state,
// the reel input and either the whole composite (every mechanic, built by its
// installer) or the core alone, fed from in-memory rows. Each frame: the
// input hook (after the clock moved, so press stamps take the frame's time),
// the reel input's update, one fight frame while the fight is not complete,
// the reel input's late update.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/pulling/rig/fight_rows.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "platform/di/di_container.h"
#include "platform/engine/frame_driver.h"
#include "platform/system/disposable.h"

namespace game::services::area_progression::testing {
class FixedAreaUnlockProgressService;
}

namespace game::fishing::pulling::rig {

class FightRig {
 public:
  FightRig(std::shared_ptr<FightRows> rows, bool composite = true);
  ~FightRig();
  FightRig(const FightRig&) = delete;
  FightRig& operator=(const FightRig&) = delete;

  // Fills the round state from the rows, then the fight's per-round and
  // per-fight resets.
  void StartFight();
  // One frame of dt unscaled seconds (the fight sees dt × the time scale).
  void Frame(float dt);
  bool Complete() const { return Fight->FishingComplete(); }
  int64_t Frames() const { return _frames; }

  std::shared_ptr<FightRows> Rows;
  std::shared_ptr<platform::di::DiContainer> Container;
  std::shared_ptr<player_state::FishingStateModel> State;
  std::shared_ptr<player_state::TensionData> Tensions;
  std::shared_ptr<ReelInputController> Reel;
  std::shared_ptr<player_state::SettableEquippedRodCardsData> EquippedRod;
  std::shared_ptr<ICoreMechanicsModel> Fight;
  std::shared_ptr<CoreMechanicsModel> Core;
  // Called with the frame's index (from 0) before the frame's updates.
  std::function<void(int64_t frame)> OnInput;
  // Called after the fight's frame.
  std::function<void(int64_t frame)> AfterFrame;

 private:
  std::unique_ptr<platform::engine::FrameDriver> _driver;
  std::shared_ptr<services::area_progression::testing::FixedAreaUnlockProgressService> _areaProgress;
  std::vector<platform::DisposablePtr> _subscriptions;
  int64_t _frames = 0;
  bool _started = false;
};

}  // namespace game::fishing::pulling::rig

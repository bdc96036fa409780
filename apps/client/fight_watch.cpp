/*
 * Plays and reports one fight at a time. Frame sets itself up on its first usable call, then
 * prints progress and passes what the screen shows to the policy until the fight completes. The
 * record then waits for Take, which also clears the watch for the next fight; Reset does the
 * clearing when no record is wanted.
 */
#include "apps/client/fight_watch.h"

#include <fmt/format.h>

#include <cmath>

#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/player_state/fishing_state_model.h"
#include "game/startup/round_stand_ins.h"
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace client {

namespace {

using game::fishing::pulling::FightSight;
using game::fishing::pulling::ReelButtonTextType;

const char* CaptionName(ReelButtonTextType caption) {
  switch (caption) {
    case ReelButtonTextType::Throw:
      return "Throw";
    case ReelButtonTextType::Hold:
      return "Hold";
    case ReelButtonTextType::Tap:
      return "Tap";
    case ReelButtonTextType::Pull:
      return "Pull";
    case ReelButtonTextType::LetGo:
      return "LetGo";
    case ReelButtonTextType::None:
      break;
  }
  return "-";
}

}  // namespace

void FightWatch::Frame(const game::startup::RoundControls& controls, const game::player_state::FishingStateModel& state,
                       double gameSeconds, bool reelFree) {
  const auto input = controls.ReelInput.lock();
  const auto fight = controls.Fight.lock();
  const auto caption = controls.ReelButtonText.lock();
  const auto button = controls.ReelButton.lock();
  // The reel button is not required here: without it the power-up simply counts as not shown.
  if (!input || !fight || !caption || done_) return;
  if (!policy_) {
    policy_.emplace(*input);
    start_ = gameSeconds;
    nextLine_ = start_ + kLineEverySeconds;
    // Starts from the current count, so activations made before this frame get no line.
    powerMoves_ = state.PowerMoveActivations;
  }
  const double elapsed = gameSeconds - start_;
  if (fight->FishingComplete()) {
    policy_->Reset();
    finished_ = FightRecord{!fight->LineIsBroken(), elapsed, state.PowerMoveActivations, state.ComboBonus};
    // Further frames are ignored from here until Take or Reset, so the record is made once.
    done_ = true;
    return;
  }
  if (state.PowerMoveActivations > powerMoves_) {
    powerMoves_ = state.PowerMoveActivations;
    player_.Line(fmt::format("  {:.1f}s power move {}", elapsed, powerMoves_));
  }
  // The game time of a frame is a float sum: a small slack keeps a line on
  // the frame that reaches its half second.
  if (gameSeconds + 1e-6 >= nextLine_) {
    FightFrame frame;
    // The label is the due time, not the frame's. With a start at 10.0 and a line due at 10.5, a
    // late frame at 11.7 prints one line marked 0.5, and the loop below then moves the next one to
    // 12.0.
    frame.Seconds = std::round((nextLine_ - start_) / kLineEverySeconds) * kLineEverySeconds;
    frame.Tension = state.TensionBar();
    frame.RedZone = state.RodUpgradeConfig ? state.RodUpgradeConfig->RedZone() : 1.0f;
    frame.Caption = CaptionName(caption->CurrentMode());
    frame.Energy = state.EnergyBar();
    frame.Health = static_cast<int>(state.FishData.Health);
    frame.MaxHealth = static_cast<int>(state.FishData.TotalHealth);
    frame.FishState = ToString(state.FishData.FishState);
    player_.Line(FightBarLine(frame));
    while (gameSeconds + 1e-6 >= nextLine_) nextLine_ += kLineEverySeconds;
  }
  FightSight sight;
  sight.Caption = caption->CurrentMode();
  sight.PowerUpShown = button && button->_powerUp && button->_powerUp->gameObject().activeInHierarchy();
  sight.PowerMoveRunning = state.PowerMoveIsActive();
  if (reelFree) policy_->Frame(sight, gameSeconds);
}

std::optional<FightRecord> FightWatch::Take() {
  // Moving from an optional does not empty it, so Reset must clear finished_ or the same record
  // would be handed out again.
  auto record = std::move(finished_);
  if (record) Reset();
  return record;
}

void FightWatch::Reset() {
  if (policy_) policy_->Reset();
  policy_.reset();
  finished_.reset();
  done_ = false;
}

}  // namespace client

/*
 * Picks the reel button's caption from the round state: a power move, available or running,
 * outranks the tension, which is otherwise measured against two thresholds.
 */
#include "game/fishing/pulling/reel_caption.h"

#include "game/player_state/fishing_state_model.h"

namespace game::fishing::pulling {

ReelButtonTextType CaptionForTension(float tension, float tapThreshold, float highTensionThreshold) {
  // Tested first, so if the tap threshold lies above the high one, a tension between them reads
  // Hold, not LetGo.
  if (tension < tapThreshold) return ReelButtonTextType::Hold;
  if (tension >= highTensionThreshold) return ReelButtonTextType::LetGo;
  return ReelButtonTextType::Tap;
}

ReelButtonTextType FightCaption(const player_state::FishingStateModel& state, float highTensionThreshold) {
  if (state.PowerMoveIsAvailable() || state.PowerMoveIsActive()) return ReelButtonTextType::Pull;
  // Without an upgrade config the threshold is 0, so a tension bar of 0 never reads Hold.
  const float tapThreshold = state.RodUpgradeConfig ? state.RodUpgradeConfig->RodPowerLevelToGainEnergyTAP() : 0.0f;
  return CaptionForTension(state.TensionBar(), tapThreshold, highTensionThreshold);
}

}  // namespace game::fishing::pulling

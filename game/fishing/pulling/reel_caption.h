#pragma once
// The caption under the reel button during a fight. The button's caption
// view and the headless player's fight policy read the same rule, so what
// the player does is what the screen tells it.
#include <cstdint>

namespace game::player_state {
class FishingStateModel;
}

namespace game::fishing::pulling {

enum class ReelButtonTextType : int32_t { None = 0, Throw = 1, Hold = 2, Tap = 3, Pull = 4, LetGo = 5 };

// Hold below the tap threshold; LetGo from the high-tension threshold; Tap
// between (the tap threshold itself already asks for taps).
ReelButtonTextType CaptionForTension(float tension, float tapThreshold, float highTensionThreshold);

// Pull while a power move is available or running; otherwise by the tension
// bar against the rod's tension from which taps gain energy.
ReelButtonTextType FightCaption(const player_state::FishingStateModel& state, float highTensionThreshold);

}  // namespace game::fishing::pulling

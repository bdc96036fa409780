#pragma once
// The fish's resisting and resting cycle, shared by the classic and the
// stick fight.
#include <optional>

#include "game/player_state/fishing_state_model.h"

namespace game::fishing::pulling {

using FishState = ::Common::Base::Types::Enums::FishState;

// Resisting gives way to Resting, any other state to Resisting.
FishState NextFishState(FishState current);
// Seconds the round's fish stays in `fishState`, drawn from its config: the
// largest float for a catch that is no fish, none for a fish type not known.
std::optional<float> FishStateDuration(const player_state::FishingStateModel& state, FishState fishState);

}  // namespace game::fishing::pulling

#pragma once
// Stand-in for the location scene's points fly effect of the duel screens
// subsystem. It only exists to be bound.
namespace game::stand_ins {

class FlyPointsFromEndFishingToScoresVfx final {};

}  // namespace game::stand_ins

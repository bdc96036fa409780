#pragma once
// Stand-ins for the location scene's part of the duel screens subsystem,
// which replaces them with its points fly effect. They only exist to be bound.
namespace game::stand_ins {

class FlyPointsFromEndFishingToScoresVfx final {};

}  // namespace game::stand_ins

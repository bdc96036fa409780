#pragma once
// Stand-ins for the location scene's part of the chests subsystem, which
// replaces them with its scene mechanics. They only exist to be bound.
namespace game::stand_ins {

class ChestSceneMechanics final {};

}  // namespace game::stand_ins

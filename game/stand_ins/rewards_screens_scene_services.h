#pragma once
// Stand-ins for the location scene's part of the rewards, results and area
// screens subsystem, which replaces them with its area unlock progress.
// They only exist to be bound.
namespace game::stand_ins {

class AreaUnlockProgressService final {};

}  // namespace game::stand_ins

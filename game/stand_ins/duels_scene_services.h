#pragma once
// Stand-ins for the location scene's part of the duels subsystem, which
// replaces them with its duel fishing handler and the duel chest.
// They only exist to be bound.

namespace game::stand_ins {

class DuelFishingHandler final {};
class DuelChestMechanics final {};

}  // namespace game::stand_ins

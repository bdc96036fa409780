#pragma once
// Stand-ins for the editor-set tuning assets of the game balancing and
// localisation subsystem, which replaces them with its configuration assets
// (override switch and values). Only bound here: no balancing family reads
// them in this build.
namespace game::stand_ins {

class IAiPullerRodConfigSriptableObjProvider final {};
class FishTensionBehavioursConfigScriptableObjProvider final {};
class FishingProcessConfigScriptableObjProvider final {};
class ILongHoldMechanicsConfigScriptableObjProvider final {};

}  // namespace game::stand_ins

#pragma once
// Stand-ins for the location scene's part of the fishing round state machine
// subsystem, which replaces them with its fishing models and handlers. They
// only exist to be bound.

namespace game::stand_ins {

class FishingModelProvider final {};
class FishingModelTypeSelector final {};
class FishProvider final {};
class HardcodedFishingHandler final {};
class NetworkingFishingHandler final {};
class FishingModel final {};

}  // namespace game::stand_ins

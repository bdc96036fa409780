#pragma once
// Stand-ins for the parts of the cards subsystem not built yet.

namespace game::stand_ins {

class RodPartsVisualSettings final {};

}  // namespace game::stand_ins

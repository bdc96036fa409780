#include "game/fishing/tests/ready_to_fishing_fixture.h"

namespace game::fishing::testing::ready_to_fishing {

// The hub's neighbours (its interface, the rod, the bar, the shop and duel
// stand-ins), compiled apart from the rest of the hub.
HubParts::HubParts() = default;
HubParts::~HubParts() = default;

}  // namespace game::fishing::testing::ready_to_fishing

#include "game/fishing/tests/ready_to_fishing_fixture.h"

namespace game::fishing::testing::ready_to_fishing {

// The members' construction and the strategy's wiring, compiled here once.
Hub::Hub() = default;
Hub::~Hub() = default;

}  // namespace game::fishing::testing::ready_to_fishing

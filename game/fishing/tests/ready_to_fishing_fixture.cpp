#include "game/fishing/tests/ready_to_fishing_fixture.h"

namespace game::fishing::testing::ready_to_fishing {

// The members after the hub's neighbours, compiled here once (the neighbours:
// ready_to_fishing_fixture_parts.cpp; the strategy over them:
// ready_to_fishing_fixture_strategy.cpp).
Hub::Hub() = default;
Hub::~Hub() = default;

}  // namespace game::fishing::testing::ready_to_fishing

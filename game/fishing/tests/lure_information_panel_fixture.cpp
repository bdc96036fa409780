#include "game/fishing/tests/lure_information_panel_fixture.h"

namespace game::fishing::hud::lure_panel_testing {

// The members' construction, compiled here once (the panel's lay-out:
// lure_information_panel_layout.cpp).
LurePanelTest::LurePanelTest() = default;
LurePanelTest::~LurePanelTest() = default;

}  // namespace game::fishing::hud::lure_panel_testing

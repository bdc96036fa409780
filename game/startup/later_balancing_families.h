#pragma once
// The balancing families whose interfaces the balancing declares but whose
// providers live in later modules: the daily challenge's rewards, the
// interface toolkit's flying-item effects, the rod rig's line configs.
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/game_balancing_provider_installer.h"

namespace game::startup {

namespace sb = ::game::services::balancing;

// The installers that bind them, as the balancing container takes them.
services::balancing::LaterFamilyInstallers LaterBalancingFamilyInstallers();

}  // namespace game::startup

#pragma once
// The global configuration row of the balance data; the balancing subsystem
// provides it.
#include "game/stand_ins/global_config.h"

namespace game::startup {

using stand_ins::IGlobalConfig;

}  // namespace game::startup

/*
 * Forwards both reads to the balancing provider at call time and stores no result, so later
 * changes there show through.
 */
#include "game/ui/ui_builder/ui_root_balancing.h"

#include "game/services/balancing/game_balancing_provider.h"

namespace game::ui {

bool UiRootBalancing::UseStickMechanics() const { return _balancing->UseStickMechanics(); }
std::shared_ptr<networking::IGlobalConfig> UiRootBalancing::GlobalConfig() const { return _balancing->GlobalConfig(); }

}  // namespace game::ui

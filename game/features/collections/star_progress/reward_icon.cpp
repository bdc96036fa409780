/*
 * Points a cloned slot at its own container and image instead of the original's.
 */
#include "game/features/collections/star_progress/reward_icon.h"

#include "platform/ui/widgets.h"

namespace game::features::collections::star_progress {

void RewardIcon::OnCloned(const platform::engine::CloneMap& map) {
  map.Remap(Container);
  map.Remap(Icon);
}

}  // namespace game::features::collections::star_progress

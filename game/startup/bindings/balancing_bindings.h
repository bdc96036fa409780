#pragma once
// The game balancing and localisation subsystem in the project and location
// scene containers: localisation, the balancing facade and its sub-providers,
// the location config providers it serves and the storage set-up model; the
// location scene's editor settings installer (EditorGameSettingsInstaller) is
// compiled here too.
#include <memory>

#include "game/services/balancing/star_progress_animation_config.h"
#include "platform/di/di_container.h"

namespace game::startup::bindings {
// Its settings assets: the radar, rod button and star progress tuning assets.
void BindBalancingSettings(platform::di::DiContainer& container,
                           const std::shared_ptr<services::balancing::StarProgressAnimationConfig>& starProgressAnimationConfig);
void BindBalancing(platform::di::DiContainer& container);
}  // namespace game::startup::bindings

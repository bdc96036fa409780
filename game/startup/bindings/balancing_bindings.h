#pragma once
// The game balancing and localisation subsystem in the project and location
// scene containers: localisation, the balancing facade and its sub-providers,
// the location config providers it serves and the storage set-up model; the
// location scene's editor settings installer (EditorGameSettingsInstaller) is
// compiled here too.
#include <memory>

#include "game/services/balancing/star_progress_animation_config.h"
#include "platform/di/di_container.h"

namespace game::services::balancing {
class RadarLocationConfigs;
class ScriptableObjectTargetSplashConfig;
class RodButtonSettings;
}  // namespace game::services::balancing

namespace game::startup::bindings {
struct BalancingSettingsAssets {
  std::shared_ptr<services::balancing::StarProgressAnimationConfig> StarProgressAnimationConfig;
  std::shared_ptr<services::balancing::RadarLocationConfigs> RadarLocationConfigs;
  std::shared_ptr<services::balancing::ScriptableObjectTargetSplashConfig> TargetSplashConfig;
  std::shared_ptr<services::balancing::RodButtonSettings> RodButtonSettings;
};
// Its settings assets: the radar, rod button and star progress tuning assets.
void BindBalancingSettings(platform::di::DiContainer& container, const BalancingSettingsAssets& assets);
void BindBalancing(platform::di::DiContainer& container);
}  // namespace game::startup::bindings

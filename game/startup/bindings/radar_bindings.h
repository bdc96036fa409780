#pragma once
// The radar mini-game, fishing scene and HUD subsystem in the project and
// location scene containers: the interface controller's cross-scene provider,
// the input model, the fish paths, the scene controller proxy and its project
// installer.
#include <memory>

#include "platform/di/di_container.h"

namespace game::fishing {
class HealthBarSettings;
}
namespace game::fishing::hud {
class RadarFishSettings;
}

namespace game::startup::bindings {
// Its settings assets: the radar fish settings and the health bar's, read
// from the project's designer values (the health bar's defaults when none
// are given).
void BindRadarSettings(platform::di::DiContainer& container, std::shared_ptr<fishing::hud::RadarFishSettings> radarFishSettings,
                       std::shared_ptr<fishing::HealthBarSettings> healthBarSettings);
void BindRadar(platform::di::DiContainer& container);
// The location scene's part: fish loading, the radar scene installer and the target splash view in a child container of its own.
void BindRadarScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings

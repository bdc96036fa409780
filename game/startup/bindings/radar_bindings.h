#pragma once
// The radar mini-game, fishing scene and HUD subsystem in the project and
// location scene containers: the interface controller's cross-scene provider,
// the input model, the fish paths, the scene controller proxy and its project
// installer.
#include <memory>

#include "platform/di/di_container.h"

namespace game::fishing::hud {
class RadarFishSettings;
}

namespace game::startup::bindings {
// Its settings assets: the radar fish settings read from the designer's
// values, and the health bar settings.
void BindRadarSettings(platform::di::DiContainer& container, std::shared_ptr<fishing::hud::RadarFishSettings> radarFishSettings);
void BindRadar(platform::di::DiContainer& container);
// The location scene's part: fish loading, the radar scene installer and the target splash view in a child container of its own.
void BindRadarScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings

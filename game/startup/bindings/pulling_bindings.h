#pragma once
// The pulling, tension and rod rig subsystem in the project and location scene
// containers: the current location's line configuration.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
// Its settings assets: the line configs and the two rod move settings.
void BindPullingSettings(platform::di::DiContainer& container);
void BindPulling(platform::di::DiContainer& container);
// The location scene's part: the core mechanics, the rod move strategy, the rod's loading and its reel button mechanics.
void BindPullingScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings

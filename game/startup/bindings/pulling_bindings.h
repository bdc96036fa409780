#pragma once
// The pulling, tension and rod rig subsystem in the project and location scene
// containers: the current location's line configuration.
#include <memory>

#include "platform/di/di_container.h"

namespace game::fishing {
class PullingRodMoveSettings;
class ReelSettings;
class RodLineLocationConfigs;
}  // namespace game::fishing

namespace game::startup::bindings {
// Its settings assets: the reel settings, the line configs and the two rod
// move settings; an asset not given is bound with its initial values.
void BindPullingSettings(platform::di::DiContainer& container, std::shared_ptr<fishing::ReelSettings> reelSettings,
                         std::shared_ptr<fishing::RodLineLocationConfigs> rodLineLocationConfigs,
                         std::shared_ptr<fishing::PullingRodMoveSettings> normalRodMoveSettings,
                         std::shared_ptr<fishing::PullingRodMoveSettings> powerMoveRodMoveSettings);
void BindPulling(platform::di::DiContainer& container);
// The location scene's part: the core mechanics, the rod move strategy, the
// rod's loading and selection, and the reel model.
void BindPullingScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings

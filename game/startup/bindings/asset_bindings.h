#pragma once
// The assets, audio, scene loading and rendering quality subsystem in the
// project and location scene containers: sprite and prefab providers, quality
// and performance services, material and asset factories, location loading and
// audio; the location scene's audio installer (GameAudioSystemsInstaller) is
// compiled here too.
#include <memory>
#include <string>

#include "platform/di/di_container.h"

namespace platform::engine {
class GameObject;
}

namespace game::services::performance {
class PerformanceMonitorSettings;
}

namespace game::startup::bindings {
// The performance HUD is a component of `host`.
// Its settings assets: the performance monitor's (null: the defaults), the
// pipeline-asset group loaded from the catalogue at `renderPipelineAssetGroup`
// and the renderer data from the read-only resources.
void BindAssetSettings(platform::di::DiContainer& container,
                       std::shared_ptr<services::performance::PerformanceMonitorSettings> performanceMonitorSettings,
                       const std::string& renderPipelineAssetGroup);
void BindAssets(platform::di::DiContainer& container, const std::shared_ptr<platform::engine::GameObject>& host);
}  // namespace game::startup::bindings

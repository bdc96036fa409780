#pragma once
// The assets, audio, scene loading and rendering quality subsystem in the
// project and location scene containers: sprite and prefab providers, quality
// and performance services, material and asset factories, location loading and
// audio; the location scene's audio installer (GameAudioSystemsInstaller) is
// compiled here too.
#include <memory>

#include "platform/di/di_container.h"

namespace platform::engine {
class GameObject;
}

namespace game::startup::bindings {
// The performance HUD is a component of `host`.
// Its settings assets: the performance monitor, render pipeline and renderer settings.
void BindAssetSettings(platform::di::DiContainer& container);
void BindAssets(platform::di::DiContainer& container, const std::shared_ptr<platform::engine::GameObject>& host);
}  // namespace game::startup::bindings

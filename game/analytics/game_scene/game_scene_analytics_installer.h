#pragma once
// The analytics of a location scene, installed into a child container of the
// scene's with a kernel of its own: the two fishing event factories, the
// pull tracker, the scene's configurator and, for a player still in the
// tutorial when the scene is installed, the tutorial's analytics. The
// configurators are made once the scene has loaded and go with the scene.
#include "platform/di/di_container.h"

namespace game::analytics {

class GameSceneAnalyticsInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::analytics

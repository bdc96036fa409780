#pragma once
// The scene host's end of the scene, announced when a test says so.
#include "game/services/performance/quality_switchers.h"
#include "platform/system/event.h"

namespace game::analytics::scene_testing {

class SceneEnd final : public services::performance::ISceneDestroyNotifier {
 public:
  platform::Event<>& OnSceneDestroy() override { return destroyed; }
  platform::Event<> destroyed;
};

}  // namespace game::analytics::scene_testing

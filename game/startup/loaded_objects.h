#pragma once
// Walks the root objects of the loaded scenes, in load order.
#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"

namespace game::startup {

// Every loaded scene's root objects until `visit` returns true.
template <class Visit>
void ForEachLoadedObject(Visit visit) {
  using platform::engine::SceneManager;
  for (int i = 0; i < SceneManager::sceneCount(); ++i) {
    auto scene = SceneManager::GetSceneAt(i);
    if (!scene.isLoaded()) continue;
    for (const auto& root : scene.GetRootGameObjects())
      if (visit(root)) return;
  }
}

}  // namespace game::startup

#pragma once
// Looks over every scene, loaded or being built, the one of persistent
// objects included.
#include <memory>
#include <vector>

#include "platform/engine/game_object.h"

namespace platform::engine {

// The root objects of every loaded scene and of the persistent one, in
// scene load order.
std::vector<std::shared_ptr<GameObject>> AllSceneRoots();

// The components of type T on scene objects, depth first from each root;
// inactive ones only when asked.
template <class T>
std::vector<std::shared_ptr<T>> FindObjectsOfType(bool includeInactive = false) {
  std::vector<std::shared_ptr<T>> found;
  for (const auto& root : AllSceneRoots()) {
    auto part = root->GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), part.begin(), part.end());
  }
  return found;
}

}  // namespace platform::engine

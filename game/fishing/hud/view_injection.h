#pragma once
// Layout views that take their dependencies from the container their
// installer binds them into: they are injected once that container has
// resolved, when everything they ask for is bound.
#include <memory>
#include <string>
#include <vector>

#include "platform/di/di_container.h"
#include "platform/engine/game_object.h"

namespace game::fishing {

// `id` tells the installers' injections apart.
void InjectComponentsOnResolve(platform::di::DiContainer& container, const std::string& id,
                               std::vector<std::shared_ptr<platform::engine::Component>> components);

}  // namespace game::fishing

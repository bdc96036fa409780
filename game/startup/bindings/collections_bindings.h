#pragma once
// The fish collections and album subsystem in the project container: the
// collection rewards, the fish collections and the achievements.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
// Its settings assets: the fish collections asset.
void BindCollectionsSettings(platform::di::DiContainer& container);
void BindCollections(platform::di::DiContainer& container);
}  // namespace game::startup::bindings

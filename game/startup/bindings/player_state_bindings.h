#pragma once
// The player state subsystem's models in the project and location scene
// containers: the player, fishing, tutorial and tension models, the inventory
// and the item constants; later the inventory trackers; in the scene, the
// ceremonies model. Its rewards and its currency journal have units of their
// own (reward_bindings.h, currency_bindings.h).
#include "platform/di/di_container.h"

namespace game::startup::bindings {
void BindPlayerStateModels(platform::di::DiContainer& container);
void BindInventoryTrackers(platform::di::DiContainer& container);
// The location scene's part: the ceremonies model.
void BindPlayerStateScene(platform::di::DiContainer& container);
}  // namespace game::startup::bindings

#pragma once
// The app services part of the analytics, SDK bridges and app services
// subsystem in the project container: the versioning service (with the
// version sign-in reads), the vibrations and the app update model.
#include "platform/di/di_container.h"

namespace game::startup::bindings {
void BindAppServices(platform::di::DiContainer& container);
}  // namespace game::startup::bindings

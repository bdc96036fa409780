#pragma once
// The settings assets of the later subsystems hold no designer values yet:
// each is bound as a blank instance of its own.
#include <memory>

#include "platform/di/di_container.h"

namespace game::startup::bindings {

template <class... T>
void BindBlankSettings(platform::di::DiContainer& container) {
  (container.Bind<T>().FromInstance(std::make_shared<T>()), ...);
}

}  // namespace game::startup::bindings

#pragma once
// Plain interface objects for the daily challenge's headless layouts.
#include <memory>
#include <string>

#include "platform/engine/game_object.h"

namespace game::features::daily_challenge::layout {

// A named interface object with its rectangle under `parent`.
std::shared_ptr<platform::engine::GameObject> UiObject(const std::string& name, platform::engine::Transform* parent,
                                                       bool active = true);

template <class T>
std::shared_ptr<T> PartOn(const std::string& name, platform::engine::Transform* parent, bool active = true) {
  return UiObject(name, parent, active)->template AddComponent<T>();
}

}  // namespace game::features::daily_challenge::layout

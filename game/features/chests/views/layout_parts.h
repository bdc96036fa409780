#pragma once
// What the chest layouts are made of: objects with a UI rectangle, parts on
// objects of their own, and designer values that keep a default.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/designer_values.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::features::chests::layout {

inline std::shared_ptr<platform::engine::GameObject> UiObject(const std::string& name, platform::engine::Transform* parent,
                                                              bool active = true) {
  auto object = platform::engine::GameObject::Create(name, parent);
  object->AddComponent<platform::engine::RectTransform>();
  object->SetActive(active);
  return object;
}

template <class T>
std::shared_ptr<T> PartOn(const std::string& name, platform::engine::Transform* parent, bool active = true) {
  return UiObject(name, parent, active)->template AddComponent<T>();
}

inline float TunedValue(const nlohmann::json& values, const char* key, float fallback) {
  return values.contains(key) ? platform::assets::DesignerValue<float>(values, key) : fallback;
}

}  // namespace game::features::chests::layout

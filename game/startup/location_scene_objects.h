#pragma once
// The small makers the location scene's parts share: an object with a
// component, an interface object with its rectangle, a component switched
// off, a rectangle of a size, a copy of a catalogue layout.
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game::startup::location_objects {

using platform::engine::GameObject;

template <class T>
std::shared_ptr<T> Made(const std::string& name, platform::engine::Transform* parent = nullptr) {
  return GameObject::Create(name, parent)->AddComponent<T>();
}

// An object with a UI rectangle under `parent`, off when `active` is false.
inline std::shared_ptr<GameObject> UiObject(const char* name, platform::engine::Transform* parent, bool active = true) {
  auto object = GameObject::Create(name, parent);
  object->AddComponent<platform::engine::RectTransform>();
  if (!active) object->SetActive(false);
  return object;
}

template <class T>
std::shared_ptr<T> Off(const std::shared_ptr<T>& component) {
  component->gameObject().SetActive(false);
  return component;
}

inline std::shared_ptr<platform::engine::RectTransform> Sized(const std::shared_ptr<GameObject>& object,
                                                              platform::engine::Vector2 size) {
  auto rect = object->GetComponent<platform::engine::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// One layout of the catalogue under `parent`, made at once (the template is
// loaded first); the copy goes back to the catalogue when destroyed.
std::shared_ptr<GameObject> InstantiateLayout(const std::string& address, platform::engine::Transform* parent);

}  // namespace game::startup::location_objects

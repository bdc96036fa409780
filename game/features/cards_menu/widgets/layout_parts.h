/*
 * Builds interface objects in layers: UiObject makes an object with its rectangle, Rect adds size
 * and position, and PartOn and ImageButton put components on top. Each helper returns the piece
 * its caller goes on to set up.
 */
#pragma once
// The pieces the cards menu's popup layouts are made of: interface objects
// with their rectangles, parts on them and image buttons.
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::cards_menu::layout {

inline std::shared_ptr<platform::engine::GameObject> UiObject(const std::string& name, platform::engine::Transform* parent,
                                                              bool active = true) {
  auto object = platform::engine::GameObject::Create(name, parent);
  // Rect relies on this component when it calls GetComponent, so it has to be added here.
  object->AddComponent<platform::engine::RectTransform>();
  // Rect, PartOn and ImageButton leave the flag at its default, so their objects start switched
  // on.
  object->SetActive(active);
  return object;
}

inline std::shared_ptr<platform::engine::RectTransform> Rect(const std::string& name, platform::engine::Transform* parent,
                                                             platform::engine::Vector2 size, platform::engine::Vector2 at) {
  auto rect = UiObject(name, parent)->GetComponent<platform::engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return rect;
}

template <class T>
std::shared_ptr<T> PartOn(const std::string& name, platform::engine::Transform* parent) {
  return UiObject(name, parent)->AddComponent<T>();
}

inline std::shared_ptr<platform::ui::Button> ImageButton(const std::string& name, platform::engine::Transform* parent,
                                                         platform::engine::Vector2 size, platform::engine::Vector2 at) {
  auto rect = Rect(name, parent, size, at);
  // Image and button sit on one object; only the button is returned, and the image is reached
  // through its gameObject.
  rect->gameObject().AddComponent<platform::ui::Image>();
  return rect->gameObject().AddComponent<platform::ui::Button>();
}

}  // namespace game::features::cards_menu::layout

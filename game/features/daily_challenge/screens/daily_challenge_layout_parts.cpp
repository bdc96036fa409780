/*
 * Creates a named object, gives it a rectangle and then sets its active state, so a component
 * added by PartOn joins an object already in that state.
 */
#include "game/features/daily_challenge/screens/daily_challenge_layout_parts.h"

#include "platform/engine/transform.h"

namespace game::features::daily_challenge::layout {

std::shared_ptr<platform::engine::GameObject> UiObject(const std::string& name, platform::engine::Transform* parent,
                                                       bool active) {
  auto object = platform::engine::GameObject::Create(name, parent);
  object->AddComponent<platform::engine::RectTransform>();
  object->SetActive(active);
  return object;
}

}  // namespace game::features::daily_challenge::layout

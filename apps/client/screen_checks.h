#pragma once
// What the headless player checks of a control before it looks at or
// presses it: on screen (its object alive and active in the hierarchy) and,
// for a press, taking presses.
#include "platform/engine/game_object.h"
#include "platform/ui/widgets.h"

namespace client {

inline bool Shown(const platform::engine::GameObject* object) {
  return object && !object->IsDestroyed() && object->activeInHierarchy();
}
inline bool Shown(const platform::engine::Component* component) {
  return component && component->HasOwner() && Shown(&component->gameObject());
}
inline bool Live(const platform::ui::Selectable* control) { return Shown(control) && control->IsInteractable(); }

}  // namespace client

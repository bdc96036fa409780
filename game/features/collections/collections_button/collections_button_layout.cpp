/*
 * Builds the button's parts in code under an existing object and stores them in the view's fields,
 * giving a view that is ready to be bound.
 */
#include "game/features/collections/collections_button/collections_button_layout.h"

#include <string>

#include "game/features/collections/collections_button/collections_button_view.h"
#include "game/ui/widgets/button_effects.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::features::collections {

namespace {

// The RectTransform is added here so that each part has one before any widget goes on it.
std::shared_ptr<platform::engine::GameObject> CollectionsButtonPart(const std::string& name, platform::engine::Transform* parent) {
  auto object = platform::engine::GameObject::Create(name, parent);
  object->AddComponent<platform::engine::RectTransform>();
  return object;
}

}  // namespace

std::shared_ptr<CollectionsButtonView> BuildCollectionsButtonLayout(platform::engine::GameObject& button) {
  auto* at = &button.transform();
  auto view = button.AddComponent<CollectionsButtonView>();
  // An existing button is reused, so listeners already on it and the view share one source of
  // clicks.
  view->_button = button.GetComponent<platform::ui::Button>();
  if (!view->_button) view->_button = button.AddComponent<platform::ui::Button>();
  view->_progress = CollectionsButtonPart("Progress", at)->AddComponent<platform::ui::Text>();
  view->_blink = CollectionsButtonPart("Blink", at)->AddComponent<ui::UiShiny>();
  // The anchor needs no widget of its own, so this fetches the RectTransform that the helper
  // added.
  view->_redDotParent = CollectionsButtonPart("CollectionsButtonRedDot", at)->GetComponent<platform::engine::RectTransform>();
  return view;
}

}  // namespace game::features::collections

#pragma once
// The pieces the system popups' headless layouts are made of: a sized and
// placed child object, and a label on one.
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/widgets.h"

namespace game::ui::popup_layout {

inline std::shared_ptr<platform::engine::GameObject> Part(const std::string& name, platform::engine::Transform& parent,
                                                          platform::engine::Vector2 size, platform::engine::Vector2 at) {
  auto object = platform::engine::GameObject::Create(name, &parent);
  auto rect = object->AddComponent<platform::engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(at);
  return object;
}

inline std::shared_ptr<platform::ui::Text> Text(const std::string& name, platform::engine::Transform& parent,
                                                platform::engine::Vector2 size, platform::engine::Vector2 at,
                                                std::string text = {}) {
  auto label = Part(name, parent, size, at)->AddComponent<platform::ui::Text>();
  label->SetText(std::move(text));
  return label;
}

}  // namespace game::ui::popup_layout

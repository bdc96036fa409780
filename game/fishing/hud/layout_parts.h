#pragma once
// What every headless layout of the fishing screen is made of: rectangle
// children, parts on them, and animator clips read from the layout's
// designer values.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace platform::ui {
class Animator;
}
namespace game::services::balancing {
class AssetReader;
}

namespace game::fishing::layouts {

std::shared_ptr<platform::engine::GameObject> Child(platform::engine::GameObject& parent, const std::string& name);
template <class T>
std::shared_ptr<T> Part(platform::engine::GameObject& parent, const std::string& name) {
  return Child(parent, name)->AddComponent<T>();
}
std::shared_ptr<platform::engine::RectTransform> RectOf(platform::engine::GameObject& object);

// {"_clips": {"<state>": {"length", "events": [{"time", "functionName"}],
// "next"}}} under `values`: every state is entered from "Idle", the default,
// by a trigger of its name. A value of the wrong kind is refused naming `at`.
void ReadClips(const services::balancing::AssetReader& reader, const nlohmann::json& values, const std::string& at,
               platform::ui::Animator& animator);

}  // namespace game::fishing::layouts

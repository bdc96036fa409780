#pragma once
// Readers of the designer values that the shipped templates' builders share:
// vectors, arrays, texts and an animator's states, transitions and clips. A
// value of the wrong kind is refused with FormatException naming its key.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/services/balancing/designer_values_reader.h"
#include "platform/engine/game_object.h"
#include "platform/engine/value_types.h"
#include "platform/ui/animator.h"

namespace game::startup::template_values {

using services::balancing::AssetReader;

platform::engine::Vector3 ReadVector(const AssetReader& reader, const nlohmann::json& parent, const char* name,
                                     const std::string& at, platform::engine::Vector3 fallback = {});
// Empty when absent.
const nlohmann::json& Array(const AssetReader& reader, const nlohmann::json& parent, const char* name, const std::string& at);
std::string Text(const AssetReader& reader, const nlohmann::json& parent, const char* name, const std::string& at);
// The animator on `root` from its states, transitions ("*" as the source:
// from every state, the target included) and timed clips.
std::shared_ptr<platform::ui::Animator> BuildAnimator(const AssetReader& reader, platform::engine::GameObject& root,
                                                      const nlohmann::json& values);

}  // namespace game::startup::template_values

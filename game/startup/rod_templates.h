#pragma once
// The shipped rods' templates: a C++ builder reads each template's designer
// JSON (a small skinned rod with its bones and ring vertices, the rotator's
// angles, the deform delta, the hook's flight and the animator's clips) and
// makes the template object with its container context and rod installer.
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/game_object.h"

namespace game::startup {

// The sprite ids of the rods the game ships; each has a template at
// "Assets/DynamicAssets/Rods/<sprite id>.prefab".
inline constexpr std::string_view ShippedRodSpriteIds[] = {"rod_1", "rod_2"};

// FormatException naming the key for a value of the wrong kind.
std::shared_ptr<platform::engine::GameObject> MakeRodTemplate(const nlohmann::json& designerValues);
void RegisterRodTemplates();

}  // namespace game::startup

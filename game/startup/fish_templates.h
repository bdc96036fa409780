#pragma once
// The shipped fishes' templates: a C++ builder reads each template's designer
// JSON (its presentation scales, offsets and rotation, the mouth, middle and
// stomach points, the mesh's materials and the animator with its "Swim",
// "Pull" and "Wobble" triggers) and makes the template object with its
// FishController.
#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/game_object.h"

namespace game::startup {

// The sprite ids of the fishes the game ships, fish 1 (the fallback of an
// uncatalogued fish) first; each has a template at
// "Assets/DynamicAssets/Fishes/<sprite id>.prefab".
inline constexpr std::string_view ShippedFishSpriteIds[] = {"fish_1", "fish_2", "fish_3", "fish_4", "fish_5",
                                                            "fish_6", "fish_7", "fish_8", "fish_9", "fish_10"};

// FormatException naming the key for a value of the wrong kind.
std::shared_ptr<platform::engine::GameObject> MakeFishTemplate(const nlohmann::json& designerValues);
void RegisterFishTemplates();

}  // namespace game::startup

#pragma once
// The card templates, registered by address: the lure, rod and compact rod
// cards built by their C++ layouts with the designer values of their JSON
// (card and progress bar sizes, the rarity frame parts, the compact card's
// lock look), and the reward cards' templates.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/game_object.h"

namespace game::startup {

// FormatException naming the key for a value of the wrong kind; missing
// values keep the layout's defaults.
std::shared_ptr<platform::engine::GameObject> MakeLureCardTemplate(const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeRodCardTemplate(const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeCompactRodCardTemplate(const nlohmann::json& designerValues);

// "LureCard.prefab", "RodCard.prefab", "CompactRodCard.prefab" and the
// reward cards' templates.
void RegisterCardTemplates();

}  // namespace game::startup

#pragma once
// The lures tab's popup as the interface designer lays it out, every element
// the view reads set: the carousel with the two arrow-hint rectangles at its
// edges, the 3D lure with its rotator and loading indicator, the statistics
// with their hint buttons, the action buttons, the lure info popup, the tab
// bar and the button blocker. The services come later, from the container
// that injects the view. Registered as the popup template "LuresMenu".
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class GameObject;
}

namespace game::features::cards_menu {

class LuresMenuView;

// Missing designer values keep the layout's defaults; a value of the wrong
// kind is a FormatException naming it.
std::shared_ptr<LuresMenuView> LayOutLuresMenu(platform::engine::GameObject& root, const nlohmann::json& designerValues);
std::shared_ptr<platform::engine::GameObject> MakeLuresMenuTemplate(const nlohmann::json& designerValues);
void RegisterLuresMenuTemplate();

}  // namespace game::features::cards_menu

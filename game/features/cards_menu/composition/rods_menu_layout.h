#pragma once
// The rods tab's popup as the interface designer lays it out: the frame with
// its buttons, toggle and containers, the tab bar, the 3D rod, the card row,
// the info, parameters, new-area and score sections and the arrows, with the
// installer that binds them on the popup's own context. The services come
// later, from the container that injects the views. Registered as the popup
// template "RodsMenu".
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "game/features/cards_menu/rods/rod_section_layouts.h"

namespace platform::engine {
class GameObject;
}

namespace game::features::cards_menu {

class RodsRootView;

// The widgets of later features; without one the sections go without it.
struct RodsMenuWidgetMakers {
  WidgetMaker<ui::IRarityTag> RarityTag;
  WidgetMaker<ui::IFishAlbumItemView> AlbumCell;
};

// Designer values by section: "RodCardList", "RodInfoSection" and
// "RodBestScoreSection" hold the values of their builders; missing keys keep
// the defaults, a value of the wrong kind is a FormatException naming it.
std::shared_ptr<RodsRootView> LayOutRodsMenu(platform::engine::GameObject& root, const nlohmann::json& designerValues,
                                             const RodsMenuWidgetMakers& makers);
std::shared_ptr<platform::engine::GameObject> MakeRodsMenuTemplate(const nlohmann::json& designerValues,
                                                                   const RodsMenuWidgetMakers& makers);
void RegisterRodsMenuTemplate(RodsMenuWidgetMakers makers);

}  // namespace game::features::cards_menu

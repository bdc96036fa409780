#pragma once
// The shop's screen as the location scene lays it out, and the tab page
// templates the shop state's settings name ("ShopTabBoosters", ...): each page
// holds its section's tile template and details window template.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "shared_model/enums/shop_item_type.h"

namespace game::features::shop {

class ShopInterfaceController;

// The screen, hidden, under `parent`: close button, tab row with its button
// template, pages parent, details windows parent, content blocker and the
// blurred-background capturer.
std::shared_ptr<ShopInterfaceController> BuildShopScreen(platform::engine::Transform* parent);

// A page of `section`; designer values: "_itemViewTemplate" (the tile's
// catalogue address), "_emptyListText" (Offers) and "_adsCard" (Lures: the
// ad refresh card's values).
std::shared_ptr<platform::engine::GameObject> MakeShopTabPageTemplate(::Common::Base::Types::Enums::ShopItemType section,
                                                                       const nlohmann::json& designerValues);
// Registers "ShopTab<Section>" for the five sections.
void RegisterShopTabPageTemplates();

}  // namespace game::features::shop

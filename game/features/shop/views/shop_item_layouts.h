#pragma once
// The shop's tiles as the interface designer lays them out, one per section,
// each on an inactive template object whose every part its view reads is
// set; the services and the item come when the shop tab copies it. Every
// currency tile carries a countdown, hidden until the ad-paid currencies
// show it; the offer tile shows its own.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "shared_model/enums/shop_item_type.h"

namespace platform::engine {
class GameObject;
}

namespace game::features::shop {

// The section's tile; its designer values (the template's JSON) may set
// "_size" ([width, height]) and, for currencies and offers, must set
// "_priceCurrencylessFormat". A section without a tile is an
// ArgumentOutOfRangeException; a value of the wrong type a FormatException.
std::shared_ptr<platform::engine::GameObject> MakeShopItemViewTemplate(::Common::Base::Types::Enums::ShopItemType section,
                                                                       const nlohmann::json& designerValues);

// "ShopItemBooster", "ShopItemPack", "ShopItemCurrency", "ShopItemOffer" and
// "ShopItemLure", each made from its catalogue entry's designer values.
void RegisterShopItemViewTemplates();

}  // namespace game::features::shop

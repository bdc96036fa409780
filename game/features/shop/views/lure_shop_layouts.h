#pragma once
// The lure shop's ad card as the interface designer lays it out: the timer
// text and the refresh button with its label. It is built inactive under
// `parent`, the Lures tab's template, which places it at the head of its list.
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class Transform;
}

namespace game::features::shop {

class LureShopAdsTabItemView;

// The designer values of the Lures tab page's "_adsCard" (resources/AssetCatalog/Layouts/Shop/ShopTabLures.json):
// "name", "_refreshButtonLabel" and "_timerText"; each may be left out.
std::shared_ptr<LureShopAdsTabItemView> BuildLureShopAdsCard(platform::engine::Transform* parent,
                                                             const nlohmann::json& designerValues);

}  // namespace game::features::shop

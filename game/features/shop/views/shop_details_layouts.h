#pragma once
// The shop's details windows and the two purchased-item presenters of the
// game scene as the interface designer lays them out. Each builder makes its
// view on an inactive object; the services come later, from the container
// that injects the view. Designer values come from the template's JSON under
// the members' names ("_closeDelay", ...); missing keys keep the defaults.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "shared_model/enums/shop_item_type.h"

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine

namespace game::features::shop {

class CurrencyPurchasedItemPresenter;
class ItemsListPurchasedItemPresenter;
class OfferPackDetailsWindow;

using ShopItemType = ::Common::Base::Types::Enums::ShopItemType;

// The offer window of the interface's overlays, which the tutorial's offer
// step opens: the window with the installer that binds it.
inline constexpr const char* OfferPackDetailsOverlayAddress =
    "Assets/UI/Prefabs/Shop/DetailsWindows/OfferPackDetailsWindow/OfferPackDetailsWindow.prefab";

// The presenters' layouts as templates, for a scene that instantiates them
// with their designer files.
inline constexpr const char* ItemsListPurchasedItemPresenterAddress =
    "Assets/UI/Prefabs/Shop/PurchasedItemPresenters/ItemsListPurchasedItemPresenter.prefab";
inline constexpr const char* CurrencyPurchasedItemPresenterAddress =
    "Assets/UI/Prefabs/Shop/PurchasedItemPresenters/CurrencyPurchasedItemPresenter.prefab";

// The catalogue address of a section's window template; empty for a section
// without one.
std::string ShopDetailsWindowAddress(ShopItemType section);

// Boosters, Lures, Currencies, Offers and Packs; null for any other section.
std::shared_ptr<platform::engine::GameObject> MakeShopDetailsWindowTemplate(ShopItemType section,
                                                                            const nlohmann::json& designerValues);
// The offers' window with OfferPackDetailsInstaller on its root.
std::shared_ptr<platform::engine::GameObject> MakeOfferPackDetailsOverlayTemplate(const nlohmann::json& designerValues);

// Made directly under `parent` in the game scene.
std::shared_ptr<ItemsListPurchasedItemPresenter> BuildItemsListPurchasedItemPresenter(platform::engine::Transform* parent,
                                                                                      const nlohmann::json& designerValues);
std::shared_ptr<CurrencyPurchasedItemPresenter> BuildCurrencyPurchasedItemPresenter(platform::engine::Transform* parent,
                                                                                    const nlohmann::json& designerValues);

// Every section's window template at its address, the overlay's offer
// window and the two presenters, each tuned by its designer file; after the
// interface's placeholder templates, which the overlay's replaces.
void RegisterShopDetailsTemplates();

}  // namespace game::features::shop

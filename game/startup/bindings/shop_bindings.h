#pragma once
// The shop and offers part of the shop, offers and rewarded ads subsystem in
// the project container: the chest content factory, the offers, the purchase
// storage, the shop models and service and the shop items the start-up reads.
#include <memory>

#include "platform/di/di_container.h"

namespace game::fishing {
class ShopStateSettings;
}

namespace game::startup::bindings {
// Its settings assets: the shop state's settings.
void BindShopSettings(platform::di::DiContainer& container, std::shared_ptr<fishing::ShopStateSettings> settings);
void BindShop(platform::di::DiContainer& container);
}  // namespace game::startup::bindings

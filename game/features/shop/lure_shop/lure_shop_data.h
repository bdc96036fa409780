#pragma once
// What the lure shop's card shows: the seconds until the lure offers renew,
// and the lure offers the Lures tab lists. The tab publishes its offers here
// and the ad refresh replaces them.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/player_state/shop_items.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::shop {

class LureShopData {
 public:
  using Dependencies = platform::di::Deps<>;
  using Offers = std::vector<std::shared_ptr<player_state::OfferShopItemModel>>;

  platform::reactive::ReactiveProperty<int32_t> TimeToRefresh{0};
  platform::reactive::ReactiveProperty<Offers> Items;
};

}  // namespace game::features::shop

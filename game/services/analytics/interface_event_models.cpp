/*
 * Holds the interface events' code that needs the full definitions of game-state types, so that
 * their header can do with forward declarations.
 */
#include "game/services/analytics/interface_event_models.h"

#include "game/player_state/cards/boosters_faces.h"
#include "game/player_state/shop_items.h"
#include "game/player_state/user_inventory.h"

namespace game::services::analytics {

BoosterCounts detail::ReadBoosterCounts(const player_state::IBoostersService& boosters) {
  return boosters.GetBoostersCount();
}

std::shared_ptr<ShopItemPreviewAnalyticModel> ShopItemPreviewAnalyticModel::Factory::Create(
    std::shared_ptr<const player_state::ShopItemModel> item) {
  // item must not be null, as it is dereferenced here; its category and name are copied, so the
  // model does not keep the item.
  auto model = std::make_shared<ShopItemPreviewAnalyticModel>(Orvendal::EnumToString(item->Category), item->Name);
  PlayerStatePropertySets::AddLocation(*model, *inventory_);
  return model;
}

std::shared_ptr<StarsProgressAnalyticModel> StarsProgressAnalyticModel::Factory::Create(int32_t step) {
  auto model = std::make_shared<StarsProgressAnalyticModel>(step, inventory_->GetFishingSuccessCount());
  PlayerStatePropertySets::AddLocation(*model, *inventory_);
  return model;
}

}  // namespace game::services::analytics

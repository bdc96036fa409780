/*
 * Copies the inventory's current-location item into a reactive property. Dispose ends the
 * subscription, whose handler writes to this object, before it lets the inventory's view go.
 */
#include "game/features/rod_selector/data/locations_model.h"

#include "game/player_state/user_inventory.h"

namespace game::features::rod_selector::data {

LocationsModel::LocationsModel(const std::shared_ptr<player_state::IUserInventoryReader>& userInventory) {
  using player_state::UserInventory;
  auto view = userInventory->GetReactive(UserInventory::PersonalId(::Common::Base::Types::Enums::PersonalItemType::CurrentLocation));
  _subscription = view->Subscribe([this](const player_state::ItemValue& item) { _currentLocation.SetValue(item.Value); });
  _view = std::move(view);
}

void LocationsModel::Dispose() {
  platform::DisposeOf(_subscription);
  _view.reset();
}

}  // namespace game::features::rod_selector::data

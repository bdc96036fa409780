/*
 * Copies the inventory's current-location item into the shared location data, keeping the replaced
 * area as the previous one.
 */
#include "game/player_state/locations_data.h"

#include "game/player_state/user_inventory.h"

namespace game::player_state {

LocationsModel::LocationsModel(std::shared_ptr<ILocationsMutableData> data, std::shared_ptr<UserInventory> userInventory)
    : _data(std::move(data)), _userInventory(std::move(userInventory)) {
  auto view = _userInventory->GetReactive(UserInventory::PersonalId(PersonalItemType::CurrentLocation));
  _subscription = view->Subscribe([this](const ItemValue& item) {
    // Must precede the write below, which overwrites the old area: with 3 stored and 5 arriving,
    // previous becomes 3, then current 5.
    _data->SetPreviousLocation(_data->MutableCurrentLocation().Value());
    _data->MutableCurrentLocation().SetValue(static_cast<int16_t>(item.Value));
  });
  _view = std::move(view);
}

void LocationsModel::Dispose() {
  // The destructor calls Dispose again, so the pointers are reset to make a repeated call do
  // nothing.
  if (_subscription) _subscription->Dispose();
  _subscription.reset();
  _view.reset();
}

void LocationsInstaller::InstallBindings() {
  auto& container = Container();
  container.BindInterfacesAndSelfTo<LocationsModel>().AsSingle().NonLazy();
  container.BindInterfacesTo<LocationsData>().AsSingle();
}

}  // namespace game::player_state

#pragma once
// The rod selector's record of the player's current area: the inventory's
// current-area item, followed on every change. Nothing in the selector reads
// it; the locations feature's model of the same name is another class.
#include <cstdint>
#include <memory>

#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"
#include "platform/system/disposable.h"

namespace game::player_state {
class IUserInventoryReader;
}

namespace game::features::rod_selector::data {

class LocationsModel final : public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<player_state::IUserInventoryReader>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  explicit LocationsModel(const std::shared_ptr<player_state::IUserInventoryReader>& userInventory);
  ~LocationsModel() override { Dispose(); }
  LocationsModel(const LocationsModel&) = delete;
  LocationsModel& operator=(const LocationsModel&) = delete;

  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& CurrentLocation() const { return _currentLocation; }
  void Dispose() override;

 private:
  platform::reactive::ReactiveProperty<int32_t> _currentLocation{0};
  // The inventory's view hears changes only while someone holds it.
  std::shared_ptr<const void> _view;
  platform::DisposablePtr _subscription;
};

}  // namespace game::features::rod_selector::data

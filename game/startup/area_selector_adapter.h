#pragma once
// The area selector's areas until the area selector is built: both follow
// the player's current area, read when the scene's container makes it (a
// location change reloads the scene).
#include <memory>

#include "game/player_state/user_inventory.h"
#include "game/ui/cards_menu_faces.h"
#include "platform/di/dependencies.h"
#include "platform/reactive/reactive_property.h"

namespace game::startup {

class AreaSelectorDataAdapter final : public ui::IAreaSelectorDataAccess {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory>;
  using Interfaces = platform::di::Contracts<ui::IAreaSelectorDataAccess>;
  explicit AreaSelectorDataAdapter(const std::shared_ptr<player_state::UserInventory>& inventory)
      : _area(inventory->GetCurrentLocation()) {}
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedAreaId() const override { return _area; }
  const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedLuresAndRodsAreaId() const override { return _area; }

 private:
  platform::reactive::ReactiveProperty<int32_t> _area;
};

}  // namespace game::startup

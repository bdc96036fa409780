#pragma once
// What other screens read and call of the cards menu and the area selector:
// the item the lures or rods tab selects when it opens next, and the area
// the selector shows. The cards menu and the area selector implement them.
#include <cstdint>
#include <optional>

#include "platform/reactive/reactive_property.h"

namespace game::ui {

// The item the lures or rods menu selects when it opens next.
class ILuresMenuModel {
 public:
  virtual ~ILuresMenuModel() = default;
  virtual void SetRequestedItemId(std::optional<int16_t> itemId) = 0;
};
class IRodsMenuModel {
 public:
  virtual ~IRodsMenuModel() = default;
  virtual void SetRequestedItemId(std::optional<int16_t> itemId) = 0;
};

// The area selector's areas; both normally follow the player's current area.
class IAreaSelectorDataAccess {
 public:
  virtual ~IAreaSelectorDataAccess() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedAreaId() const = 0;
  virtual const platform::reactive::IReadOnlyReactiveProperty<int32_t>& SelectedLuresAndRodsAreaId() const = 0;
};

}  // namespace game::ui

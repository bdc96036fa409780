#pragma once
// What the hub asks of the area selector, which comes after the round: the
// selection back on the player's current area each time the hub starts. The
// area selector's model implements it.
namespace game::fishing {

class IAreaSelectorModel {
 public:
  virtual ~IAreaSelectorModel() = default;
  virtual void ResetSelectedId() = 0;
};

}  // namespace game::fishing

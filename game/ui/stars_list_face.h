#pragma once
// The row of star slots of a fish as the menus hold it: shown, then given
// the fish whose stars it draws. The result screens' star row implements it.
#include "game/player_state/fishing_state_model.h"

namespace game::ui {

class IStarsListController {
 public:
  virtual ~IStarsListController() = default;
  virtual void Show() = 0;
  virtual void UpdateModel(player_state::FishData fishData) = 0;
};

}  // namespace game::ui

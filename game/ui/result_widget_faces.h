#pragma once
// Two widgets of the result screens as the menus hold them: the row of star
// slots of a fish, shown and then given the fish whose stars it draws, and
// the tag that names a rarity. The result screens' widgets implement them.
#include "game/player_state/fishing_state_model.h"
#include "shared_model/enums/item_type.h"

namespace game::ui {

class IStarsListController {
 public:
  virtual ~IStarsListController() = default;
  virtual void Show() = 0;
  virtual void UpdateModel(player_state::FishData fishData) = 0;
};

class IRarityTag {
 public:
  virtual ~IRarityTag() = default;
  // The rarity's localised name with its colour and image.
  virtual void UpdateModel(::Common::Base::Types::Enums::ItemRarity rarity) = 0;
};

}  // namespace game::ui

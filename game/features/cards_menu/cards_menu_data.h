#pragma once
// What the lures and rods tabs show, as the menus' neighbours read it: the
// lure cards of the lures tab by lure id, and the player's rod cards.
#include <cstdint>
#include <vector>

#include "game/player_state/cards/lure_card_data.h"
#include "game/player_state/cards/rod_card_data.h"
#include "platform/reactive/reactive_dictionary.h"
#include "platform/reactive/reactive_property.h"

namespace game::features::cards_menu {

class ILureMenuData {
 public:
  virtual ~ILureMenuData() = default;
  virtual const platform::reactive::IReadOnlyReactiveDictionary<int16_t, player_state::LureCardPtr>& LureCards() const = 0;
};

class IRodsMenuData {
 public:
  virtual ~IRodsMenuData() = default;
  virtual const platform::reactive::IReadOnlyReactiveProperty<std::vector<player_state::RodCardPtr>>& Cards() const = 0;
};

}  // namespace game::features::cards_menu

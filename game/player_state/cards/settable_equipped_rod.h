#pragma once
// An equipped rod that its owner sets by hand: for the fight simulator and
// for tests of the rod's readers, where no rod sets follow an inventory.
#include "game/player_state/cards/cards_faces.h"

namespace game::player_state {

class SettableEquippedRodCardsData final : public IEquippedRodCardsData {
 public:
  const platform::reactive::IReadOnlyReactiveProperty<RodCardPtr>& EquippedRod() const override { return Rod; }
  platform::reactive::ReactiveProperty<RodCardPtr> Rod{nullptr};
};

}  // namespace game::player_state

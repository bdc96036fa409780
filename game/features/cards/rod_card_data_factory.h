#pragma once
// Builds the catalogue card of one rod from the rod balancing and the
// localisation: not equipped, locked, every part at level 1, no statistics.
// The rods system fills in what the player has of it.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/features/cards/lure_card_data_factory.h"
#include "game/player_state/cards/rod_card_data.h"

namespace game::features::cards {

using player_state::RodCardData;
using player_state::RodCardPtr;

class RodCardDataFactory : public AbstractCardDataFactory<RodCardData> {
 public:
  using Dependencies = platform::di::Deps<player_state::UserInventory, services::balancing::GameBalancingProvider,
                                          services::localisation::LocalisationDataProvider, player_state::ItemConsts>;
  using AbstractCardDataFactory::AbstractCardDataFactory;

  // A new record on every call.
  RodCardPtr SetupCard(int16_t rodStorageId) override;
  std::vector<player_state::RodPoleUpgrade> GetRodPoleUpgrades(int16_t itemId) const;
  std::vector<player_state::RodHandleUpgrade> GetRodHandleUpgrades(int16_t itemId) const;
  std::vector<player_state::RodReelUpgrade> GetRodReelUpgrades(int16_t itemId) const;
  std::vector<player_state::RodLineUpgrade> GetRodLineUpgrades(int16_t itemId) const;
};

}  // namespace game::features::cards

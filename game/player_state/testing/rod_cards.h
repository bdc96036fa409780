#pragma once
// Rod cards for tests of the modules that read them: an unlocked rod usable
// in the areas given, with only the steps a test names.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/player_state/cards/rod_card_data.h"

namespace game::player_state::testing {

struct RodSteps {
  std::vector<RodPoleUpgrade> Pole{};
  std::vector<RodHandleUpgrade> Handle{};
  std::vector<RodReelUpgrade> Reel{};
  std::vector<RodLineUpgrade> Line{};
};

inline RodCardPtr MakeRodCard(int16_t rodId, RodSteps steps = {}, LocationIdSet locations = {1}, int32_t level = 1) {
  return std::make_shared<const RodCardData>(
      rodId, ItemRarity::Common, "", "", "", "", false, false, std::make_shared<const LocationIdSet>(std::move(locations)),
      LocationIdSet{}, false, level, level, level, level,
      std::make_shared<const std::vector<RodPoleUpgrade>>(std::move(steps.Pole)),
      std::make_shared<const std::vector<RodHandleUpgrade>>(std::move(steps.Handle)),
      std::make_shared<const std::vector<RodReelUpgrade>>(std::move(steps.Reel)),
      std::make_shared<const std::vector<RodLineUpgrade>>(std::move(steps.Line)), std::nullopt);
}

}  // namespace game::player_state::testing

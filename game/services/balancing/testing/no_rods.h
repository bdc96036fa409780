/*
 * Answers every rod query with an empty value, whatever arguments it is given. Lists come back
 * empty, single rod and upgrade configurations come back as null pointers, and single upgrade
 * steps and the rod information come back value-initialized. The class holds no state, so its
 * queries can be made in any order and one instance can serve several users.
 */
#pragma once
// A rod balancing that knows no rods, for tests whose subject needs one
// but none of its rods; a test that needs one answer derives from it.
#include <vector>

#include "game/services/balancing/balancing_families.h"

namespace game::services::balancing::testing {

class NoRods : public IRodBalancingProvider {
 public:
  std::vector<ItemTypeItemId> GetRodIds() const override { return {}; }
  // Null stands for an unknown rod, so code under test that looks up a rod through this class has
  // to check the pointer before using it.
  RodConfigPtr GetRodBalancing(int32_t) const override { return nullptr; }
  RodConfigs GetAllRods() const override { return {}; }
  RodUpgradeConfigPtr GetRodUpgradeBalancing(int32_t, int32_t, int32_t) const override { return nullptr; }
  RodUpgradeConfigPtr GetRodUpgradeModificationBalancing(int32_t, int32_t) const override { return nullptr; }
  std::vector<player_state::RodPoleUpgrade> GetRodPoleUpgrades(int16_t) const override { return {}; }
  player_state::RodPoleUpgrade GetRodPoleUpgradeAtStep(int16_t, int32_t) const override { return {}; }
  std::vector<player_state::RodHandleUpgrade> GetRodHandleUpgrades(int16_t) const override { return {}; }
  player_state::RodHandleUpgrade GetRodHandleUpgradeAtStep(int16_t, int32_t) const override { return {}; }
  std::vector<player_state::RodReelUpgrade> GetRodReelUpgrades(int16_t) const override { return {}; }
  player_state::RodReelUpgrade GetRodReelUpgradeAtStep(int16_t, int32_t) const override { return {}; }
  std::vector<player_state::RodLineUpgrade> GetRodLineUpgrades(int16_t) const override { return {}; }
  player_state::RodLineUpgrade GetRodLineUpgradeAtStep(int16_t, int32_t) const override { return {}; }
  player_state::RodInformation GetRodInformation(int16_t) const override { return {}; }
  bool ZeroTensionBreaksLine() const override { return false; }
};

}  // namespace game::services::balancing::testing

#pragma once
// Stubs of the balancing families whose interfaces the balancing declares
// but whose modules come later (the daily challenge rewards); until those
// land, each family's installer binds its stub, and any call fails with a
// not-implemented error naming the family. The flying-item effects are the
// interface toolkit's asset, the rod line configs the rod rig's.
#include "game/services/balancing/balancing_families.h"
#include "game/services/balancing/game_balancing_provider_installer.h"
#include "platform/di/dependencies.h"

namespace game::startup {

namespace sb = ::game::services::balancing;

class DailyChallengeRewardBalancingProviderStub final : public sb::IDailyChallengeRewardBalancingProvider {
 public:
  using Interfaces = platform::di::Contracts<sb::IDailyChallengeRewardBalancingProvider>;
  bool HasDailyChallengeReward(int32_t place) const override;
  std::shared_ptr<const sb::DailyChallengeRewardRow> GetDailyChallengeRewardChest(int32_t place) const override;
  std::vector<std::shared_ptr<const sb::DailyChallengeRewardRow>> GetDailyChallengeRewards() const override;
};

// The installers that bind them, as the balancing container takes them.
services::balancing::LaterFamilyInstallers LaterBalancingFamilyInstallers();

}  // namespace game::startup

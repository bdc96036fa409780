#pragma once
// The player state subsystem's rewards in the project container: the area
// rewards and the reward model; later the reward claim system with its flows.
// The construction of the reward claim system, which does not name its
// dependencies, is compiled in this unit, which states them.
#include "platform/di/di_container.h"

namespace game::player_state {
class RewardsClaimSystem;
}  // namespace game::player_state

ORV_DI_DECLARE_CONSTRUCTION(::game::player_state::RewardsClaimSystem);

namespace game::startup {

// The system and its flow-type provider in a child container, exposed as
// the system; the five flows and their data in this container, so the
// system receives all five.
class RewardsClaimSystemInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

namespace bindings {
void BindRewards(platform::di::DiContainer& container);
void BindRewardsClaim(platform::di::DiContainer& container);
}  // namespace bindings

}  // namespace game::startup

/*
 * Adapts two large models to the narrow reader interfaces of the fight, so that the mechanics
 * depend on the interfaces alone. Each adapter shares ownership of its model and forwards to it,
 * and the container offers it under the interface named in Interfaces.
 */
#pragma once
// The pulling readers over the balancing facade and the player state.
#include <memory>

#include "game/fishing/pulling/pulling_readers.h"
#include "platform/di/dependencies.h"

namespace game::services::balancing {
// A forward declaration is enough for holding a shared_ptr; the calls into the class need its full
// definition and therefore stay in the source file.
class GameBalancingProvider;
}
namespace game::player_state {
class PlayerStateModel;
}

namespace game::fishing::pulling {

class GameBalancingPullingReader final : public IPullingBalancing {
 public:
  using Dependencies = platform::di::Deps<services::balancing::GameBalancingProvider>;
  using Interfaces = platform::di::Contracts<IPullingBalancing>;
  explicit GameBalancingPullingReader(std::shared_ptr<services::balancing::GameBalancingProvider> facade)
      : _facade(std::move(facade)) {}

  bool ZeroTensionBreaksLine() const override;
  float GetAreaExploringRodDamageKog(int32_t locationId) const override;
  std::shared_ptr<const services::balancing::IFishTensionBehavioursConfig> GetRandomFishTensionBehavioursConfig() const override;
  std::shared_ptr<const services::balancing::IAiPullerRodConfig> GetAiPullerConfigForRod(int32_t rodId) const override;
  std::shared_ptr<const player_state::IRodConfig> GetRodBalancing(int32_t rodId) const override;
  std::shared_ptr<const services::balancing::ILongHoldMechanicsConfig> LongHoldMechanicsConfig(int32_t configId) const override;

 private:
  // Must not be null, as the getters dereference it unchecked. It keeps the facade alive as long
  // as the reader lives.
  std::shared_ptr<services::balancing::GameBalancingProvider> _facade;
};

class PlayerStatePullingReader final : public IPullingPlayerState {
 public:
  using Dependencies = platform::di::Deps<player_state::PlayerStateModel>;
  using Interfaces = platform::di::Contracts<IPullingPlayerState>;
  explicit PlayerStatePullingReader(std::shared_ptr<player_state::PlayerStateModel> player) : _player(std::move(player)) {}
  int32_t CurrentLocation() const override;

 private:
  std::shared_ptr<player_state::PlayerStateModel> _player;
};

}  // namespace game::fishing::pulling

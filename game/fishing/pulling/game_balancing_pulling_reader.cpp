/*
 * Answers the fight's balancing and location questions by passing each call straight to the facade
 * or the player state, with nothing stored or altered on the way.
 */
#include "game/fishing/pulling/game_balancing_pulling_reader.h"

#include "game/player_state/player_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"

namespace game::fishing::pulling {

namespace sb = services::balancing;

bool GameBalancingPullingReader::ZeroTensionBreaksLine() const { return _facade->ZeroTensionBreaksLine(); }
float GameBalancingPullingReader::GetAreaExploringRodDamageKog(int32_t locationId) const {
  return _facade->GetAreaExploringRodDamageKog(locationId);
}
std::shared_ptr<const sb::IFishTensionBehavioursConfig> GameBalancingPullingReader::GetRandomFishTensionBehavioursConfig() const {
  return _facade->GetRandomFishTensionBehavioursConfig();
}
std::shared_ptr<const sb::IAiPullerRodConfig> GameBalancingPullingReader::GetAiPullerConfigForRod(int32_t rodId) const {
  return _facade->GetAiPullerConfigForRod(rodId);
}
std::shared_ptr<const player_state::IRodConfig> GameBalancingPullingReader::GetRodBalancing(int32_t rodId) const {
  return _facade->GetRodBalancing(rodId);
}
std::shared_ptr<const sb::ILongHoldMechanicsConfig> GameBalancingPullingReader::LongHoldMechanicsConfig(int32_t configId) const {
  // The cast views the facade as its ILongHoldMechanicsBalancingProvider face, so the call picks
  // the method of that name declared there. Being a cast to a reference, it copies nothing.
  return static_cast<const sb::ILongHoldMechanicsBalancingProvider&>(*_facade).LongHoldMechanicsConfig(configId);
}

int32_t PlayerStatePullingReader::CurrentLocation() const { return _player->CurrentLocation(); }

}  // namespace game::fishing::pulling

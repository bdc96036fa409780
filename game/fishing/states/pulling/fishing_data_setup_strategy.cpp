/*
 * Copies the balance rows for the current fish and rod into the shared round state. The fish's id
 * must already be in that state, because it selects the row, while the rod's id comes from the
 * player state and its part levels from the equipped card.
 */
#include "game/fishing/states/pulling/fishing_data_setup_strategy.h"

#include <string>

#include "game/player_state/cards/cards_faces.h"
#include "game/player_state/cards/rod_card_data.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/services/balancing/balancing_families.h"
#include "platform/engine/log_console.h"

namespace game::fishing {

FishingDataStorageSetupStrategy::FishingDataStorageSetupStrategy(
    std::shared_ptr<player_state::FishingStateModel> fishingState,
    std::shared_ptr<services::balancing::IFishingProcessBalancingProvider> process,
    std::shared_ptr<services::balancing::IFishBalancingProvider> fishes,
    std::shared_ptr<services::balancing::IRodBalancingProvider> rods,
    std::shared_ptr<player_state::PlayerStateModel> playerState,
    std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod)
    : _fishingState(std::move(fishingState)),
      _process(std::move(process)),
      _fishes(std::move(fishes)),
      _rods(std::move(rods)),
      _playerState(std::move(playerState)),
      _equippedRod(std::move(equippedRod)) {}

// Overwrites the round state in place, so it has to run before anything in the fight reads the
// config, the fish's row or the rod's rows.
void FishingDataStorageSetupStrategy::SetupData() {
  auto& state = *_fishingState;
  state.FishingProcessConfig = _process->FishingProcessConfig();
  state.UpdateRetryPriceFromConfig();
  // A fish the store does not know keeps the last row rather than leaving
  // the round state without one.
  if (auto fish = _fishes->GetFishBalancing(state.FishData.ItemId))
    state.SetupFishData(std::move(fish));
  else
    platform::engine::EngineLog::LogError("FishingDataStorageSetupStrategy: no balance row for fish " +
                                          std::to_string(state.FishData.ItemId));
  const int32_t rodId = _playerState->CurrentRodId();
  const auto card = _equippedRod->EquippedRod().Value();
  // With no equipped card the reel and the line both count as level 1, so an upgrade row is still
  // looked up.
  const int32_t reelLevel = card ? card->ReelLevel : 1;
  const int32_t lineLevel = card ? card->LineLevel : 1;
  state.SetNewRodUpgrade(_rods->GetRodUpgradeBalancing(rodId, reelLevel, lineLevel));
  state.RodConfig = _rods->GetRodBalancing(rodId);
}

// Bound by interface, so users ask for IFishingDataSetupStrategy and share one instance.
void FishingDataSetupStrategyInstaller::InstallBindings() {
  Container().BindInterfacesTo<FishingDataStorageSetupStrategy>().AsSingle();
}

}  // namespace game::fishing

/*
 * Gathers the services both lure selection mechanics need into one bundle at construction and
 * passes it to every mechanic it makes. What can change between duels, the player's location and
 * the balancing times, is asked for at creation. Create only picks the branch; the two creating
 * methods add the screen and timings of their own kind.
 */
#include "game/features/duels/states/lure_selection_mechanics_factory.h"

#include <utility>

#include "game/features/duels/states/master_lure_selection_mechanics.h"
#include "game/features/duels/states/simple_lure_selection_mechanics.h"
#include "game/player_state/player_state_model.h"
#include "game/services/balancing/game_balancing_provider.h"

namespace game::features::duels {

using ::Common::Base::Types::Enums::DuelType;

// The bundle is filled by position, so this list has to follow the order of its fields.
LureSelectionMechanicsFactory::LureSelectionMechanicsFactory(
    std::shared_ptr<LureSelectionStateSettings> settings, std::shared_ptr<IMatchmakingScreenController> matchmakingScreen,
    std::shared_ptr<ui::ISceneMonoController> sceneMonoController, std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
    std::shared_ptr<player_state::DuelStateModel> duelStateModel, std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
    std::shared_ptr<player_state::ItemConsts> itemConsts, std::shared_ptr<DuelManager> duelManager,
    std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
    std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
    std::shared_ptr<ISimpleLureSelectionScreenController> simpleScreen, std::shared_ptr<ILureSelectionScreenController> masterScreen)
    : _services{std::move(settings),       std::move(matchmakingScreen), std::move(sceneMonoController), std::move(coroutineManager),
                std::move(duelStateModel), std::move(lureCardsSystem),   std::move(itemConsts),          std::move(duelManager)},
      _playerStateModel(std::move(playerStateModel)),
      _gameBalancingProvider(std::move(gameBalancingProvider)),
      _simpleScreen(std::move(simpleScreen)),
      _masterScreen(std::move(masterScreen)) {}

// Anything but Master falls to the Simple mechanic. The type itself is not passed on, so such a
// duel also gets the select time of DuelType::Simple.
std::shared_ptr<ILureSelectionMechanics> LureSelectionMechanicsFactory::Create(DuelType duelType) const {
  return duelType == DuelType::Master ? CreateMasterMechanics() : CreateSimpleMechanics();
}

// The bundle is passed without being moved from, so it stays whole for later calls.
std::shared_ptr<ILureSelectionMechanics> LureSelectionMechanicsFactory::CreateMasterMechanics() const {
  return std::make_shared<MasterLureSelectionMechanics>(_services, _playerStateModel->CurrentLocation(),
                                                        _gameBalancingProvider->GetLureSelectTime(DuelType::Master), _masterScreen);
}

// Besides the select time, the slot machine takes the bounds of its spin time, the minimum before
// the maximum.
std::shared_ptr<ILureSelectionMechanics> LureSelectionMechanicsFactory::CreateSimpleMechanics() const {
  return std::make_shared<SimpleLureSelectionMechanics>(
      _services, _playerStateModel->CurrentLocation(), _gameBalancingProvider->GetLureSelectTime(DuelType::Simple), _simpleScreen,
      _gameBalancingProvider->MinSimpleDuelLureSelectionSpinTime(), _gameBalancingProvider->MaxSimpleDuelLureSelectionSpinTime());
}

}  // namespace game::features::duels

/*
 * Declares a factory that keeps its dependencies for its whole life and hands out mechanics under
 * their common interface, so a caller need not know which kind it got. The creating methods are
 * const and leave the factory unchanged, so it can be used for one duel after another.
 */
#pragma once
// Makes a new lure selection mechanic for each entry into lure selection:
// the Master card table for a Master duel, the Simple slot machine for any
// other type, each with the current location and its type's countdown.
#include <memory>

#include "game/features/duels/states/base_lure_selection_mechanics.h"
#include "platform/di/dependencies.h"
#include "shared_model/enums/duel_type.h"

namespace game::player_state {
// A forward declaration is enough, because the header only holds shared pointers to this class;
// its methods are called in the source file.
class PlayerStateModel;
}
namespace game::services::balancing {
class GameBalancingProvider;
}

namespace game::features::duels {

// The two screens have no common base here, so they are kept as separate dependencies.
class ILureSelectionScreenController;
class ISimpleLureSelectionScreenController;

class LureSelectionMechanicsFactory final {
 public:
  using Dependencies =
      platform::di::Deps<LureSelectionStateSettings, IMatchmakingScreenController, ui::ISceneMonoController,
                         Quellbay::Utils::CoroutineManager, player_state::DuelStateModel, player_state::ICardsSystem,
                         player_state::ItemConsts, DuelManager, player_state::PlayerStateModel,
                         services::balancing::GameBalancingProvider, ISimpleLureSelectionScreenController,
                         ILureSelectionScreenController>;

  // Takes the same types in the same order as Dependencies, so a change to one belongs in both.
  // The Simple screen comes before the Master one.
  LureSelectionMechanicsFactory(std::shared_ptr<LureSelectionStateSettings> settings,
                                std::shared_ptr<IMatchmakingScreenController> matchmakingScreen,
                                std::shared_ptr<ui::ISceneMonoController> sceneMonoController,
                                std::shared_ptr<Quellbay::Utils::CoroutineManager> coroutineManager,
                                std::shared_ptr<player_state::DuelStateModel> duelStateModel,
                                std::shared_ptr<player_state::ICardsSystem> lureCardsSystem,
                                std::shared_ptr<player_state::ItemConsts> itemConsts, std::shared_ptr<DuelManager> duelManager,
                                std::shared_ptr<player_state::PlayerStateModel> playerStateModel,
                                std::shared_ptr<services::balancing::GameBalancingProvider> gameBalancingProvider,
                                std::shared_ptr<ISimpleLureSelectionScreenController> simpleScreen,
                                std::shared_ptr<ILureSelectionScreenController> masterScreen);

  // Gives the caller a newly made mechanic with each call; the factory keeps no reference to it.
  std::shared_ptr<ILureSelectionMechanics> Create(::Common::Base::Types::Enums::DuelType duelType) const;
  // Can also be called directly, which skips the choice by duel type.
  std::shared_ptr<ILureSelectionMechanics> CreateMasterMechanics() const;
  std::shared_ptr<ILureSelectionMechanics> CreateSimpleMechanics() const;

 private:
  // Shared by both kinds of mechanic; what only one kind needs is kept in the fields below.
  LureSelectionMechanicsServices _services;
  // The model is kept rather than a location, so that each creation asks for the current one.
  const std::shared_ptr<player_state::PlayerStateModel> _playerStateModel;
  const std::shared_ptr<services::balancing::GameBalancingProvider> _gameBalancingProvider;
  const std::shared_ptr<ISimpleLureSelectionScreenController> _simpleScreen;
  const std::shared_ptr<ILureSelectionScreenController> _masterScreen;
};

}  // namespace game::features::duels

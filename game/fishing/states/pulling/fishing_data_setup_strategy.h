/*
 * Declares the step that prepares the round state, an interface with one implementation that joins
 * the balance providers to the player's equipment, and the installer that binds them. A fight
 * calls it at its start, before it creates the fish's movement or fills the health bar, since both
 * read what it writes.
 */
#pragma once
// Loads the round's tuning into the round state before a fight: the fishing
// process, the fish's row, the equipped rod's upgrade row and its rod row.
#include <memory>

#include "platform/di/di_container.h"

namespace game::player_state {
class FishingStateModel;
class PlayerStateModel;
class IEquippedRodCardsData;
}  // namespace game::player_state
namespace game::services::balancing {
class IFishBalancingProvider;
class IFishingProcessBalancingProvider;
class IRodBalancingProvider;
}  // namespace game::services::balancing

namespace game::fishing {

// Lets a fight ask for its data without knowing where the rows come from.
class IFishingDataSetupStrategy {
 public:
  virtual ~IFishingDataSetupStrategy() = default;
  // Returns nothing: the results are left in the shared round state, and a missing fish row is
  // logged rather than reported to the caller.
  virtual void SetupData() = 0;
};

// Dependencies lists the constructor's parameter types in their order, so a change to one needs
// the same change in the other.
class FishingDataStorageSetupStrategy final : public IFishingDataSetupStrategy {
 public:
  using Dependencies =
      platform::di::Deps<player_state::FishingStateModel, services::balancing::IFishingProcessBalancingProvider,
                         services::balancing::IFishBalancingProvider, services::balancing::IRodBalancingProvider,
                         player_state::PlayerStateModel, player_state::IEquippedRodCardsData>;
  using Interfaces = platform::di::Contracts<IFishingDataSetupStrategy>;

  FishingDataStorageSetupStrategy(std::shared_ptr<player_state::FishingStateModel> fishingState,
                                  std::shared_ptr<services::balancing::IFishingProcessBalancingProvider> process,
                                  std::shared_ptr<services::balancing::IFishBalancingProvider> fishes,
                                  std::shared_ptr<services::balancing::IRodBalancingProvider> rods,
                                  std::shared_ptr<player_state::PlayerStateModel> playerState,
                                  std::shared_ptr<player_state::IEquippedRodCardsData> equippedRod);
  void SetupData() override;

 private:
  // The one object SetupData writes to; it also supplies the fish's id.
  std::shared_ptr<player_state::FishingStateModel> _fishingState;
  std::shared_ptr<services::balancing::IFishingProcessBalancingProvider> _process;
  std::shared_ptr<services::balancing::IFishBalancingProvider> _fishes;
  std::shared_ptr<services::balancing::IRodBalancingProvider> _rods;
  std::shared_ptr<player_state::PlayerStateModel> _playerState;
  // Gives the reel and line levels; the rod's id is taken from _playerState.
  std::shared_ptr<player_state::IEquippedRodCardsData> _equippedRod;
};

class FishingDataSetupStrategyInstaller final : public platform::di::Installer {
 public:
  void InstallBindings() override;
};

}  // namespace game::fishing

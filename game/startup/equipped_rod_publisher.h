#pragma once
// The equipped rod as the fight and the cast read it, until the rods
// subsystem lands: published from the player's inventory and the player's
// rods of the start-up reply, again whenever the current location or its rod
// changes. The readers of the boosters and the area progress beside it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/player_state/user_inventory.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/startup/all_startup_data.h"
#include "platform/di/dependencies.h"
#include "platform/system/disposable.h"

namespace game::services::balancing {
class IRodBalancingProvider;
}

namespace game::startup {

// The rod of the current location, else the selected rod (a new player's
// locations hold none, and the server fishes with the selected rod); its part
// levels from `rods`, 1 for a part the list lacks. Null with neither rod.
std::shared_ptr<player_state::RodCardData> CurrentLocationRod(const player_state::UserInventory& inventory,
                                                                 const std::optional<std::vector<Dto::RodInfoDTO>>& rods);

class EquippedRodPublisher final : public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<player_state::UserInventory, IAllStartupData, player_state::SettableEquippedRodCardsData>;
  using Interfaces = platform::di::Contracts<platform::IDisposable>;

  // `fillSteps` gives a rod its four parts' steps (the rod balancing's);
  // without it a rod has none.
  EquippedRodPublisher(std::shared_ptr<player_state::UserInventory> inventory, std::shared_ptr<IAllStartupData> startupData,
                       std::shared_ptr<player_state::SettableEquippedRodCardsData> equippedRod,
                       std::function<void(player_state::RodCardData&)> fillSteps = {});
  ~EquippedRodPublisher() override { Dispose(); }
  EquippedRodPublisher(const EquippedRodPublisher&) = delete;
  EquippedRodPublisher& operator=(const EquippedRodPublisher&) = delete;

  // Sets the equipped rod when it differs from the one published.
  void Publish();
  void Dispose() override;

 private:
  std::shared_ptr<player_state::UserInventory> _inventory;
  std::shared_ptr<IAllStartupData> _startupData;
  std::shared_ptr<player_state::SettableEquippedRodCardsData> _equippedRod;
  std::function<void(player_state::RodCardData&)> _fillSteps;
  platform::DisposablePtr _subscription;
};

// The factor of the rod's current handle step for the booster; none with no
// rod or no factor for it.
std::optional<float> HandleBoosterEffect(const services::balancing::IRodBalancingProvider& rods,
                                         const player_state::RodCardData* rod,
                                         ::Common::Base::Types::Enums::BoosterTypeEnum booster);

// The stars of the next locked area (the locked one needing fewest), 0 when
// every area is open.
int32_t NextLockedAreaStars(const player_state::UserInventory& inventory, const player_state::IGameBalancingProvider& areas);

}  // namespace game::startup

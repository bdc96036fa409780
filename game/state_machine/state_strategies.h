#pragma once
// The two state strategies the states configurator does not start through
// their BaseGameState: the shop's, which learns the state it was opened
// from, and the analytics companion of the bait-throwing mini-game.
#include <memory>

#include "game/state_machine/fishing_game_states.h"
#include "game/state_machine/state_callbacks.h"

namespace game::state_machine {

class IShopStateStrategy {
 public:
  virtual ~IShopStateStrategy() = default;
  virtual void Start(FishingGameStates originState, std::shared_ptr<ShopStateCallbacks> callbacks) = 0;
  virtual void Exit() = 0;
};

class IBaitThrowingGameAnalyticStrategy {
 public:
  virtual ~IBaitThrowingGameAnalyticStrategy() = default;
  virtual void Start() = 0;
  virtual void Exit() = 0;
};

}  // namespace game::state_machine

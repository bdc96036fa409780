#pragma once
// The project container with what the radar reads of the rest of the game,
// and a location scene over it. Compiled once (radar_composition_fixture.cpp);
// its tests are split by topic: the containers' contracts, and the shipped
// layouts against the real radar.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/fishing/tests/radar_test_support.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "platform/di/di_container.h"
#include "platform/di/kernel.h"
#include "platform/engine/game_object.h"

namespace game::fishing::radar::testing {

class Composition : public ::testing::Test, protected Frames {
 protected:
  Composition();
  ~Composition() override;
  // A location scene run as its context would: built, its eager objects
  // made, its kernel started; Close disposes it.
  struct Location {
    void Close();
    std::shared_ptr<platform::di::DiContainer> container;
    std::shared_ptr<platform::di::Kernel> kernel;
  };
  // `install` adds the scene's other parts before it is built.
  Location Scene(const std::function<void(platform::di::DiContainer&)>& install = {});

  std::shared_ptr<FakeRadarBalancing> balancing = std::make_shared<FakeRadarBalancing>();
  std::shared_ptr<player_state::UserInventory> inventory = MakeInventory();
  std::shared_ptr<player_state::testing::FakeEquippedLureCardsData> equipped =
      std::make_shared<player_state::testing::FakeEquippedLureCardsData>();
  std::shared_ptr<player_state::DuelStateModel> duel = MakeDuel();
  std::shared_ptr<platform::engine::GameObject> castObject = platform::engine::GameObject::Create("cast area");
  std::shared_ptr<platform::di::DiContainer> project = std::make_shared<platform::di::DiContainer>("project");
};

}  // namespace game::fishing::radar::testing

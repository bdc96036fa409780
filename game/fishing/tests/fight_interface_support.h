#pragma once
// Shared pieces of the fight interface's tests: a frame driver, a round
// state with a rod of a given zone, and small UI objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/player_state/fishing_state_model.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log_console.h"
#include "platform/engine/transform.h"

namespace game::fishing::testing {

class FightInterfaceTest : public ::testing::Test {
 public:
  // A UI rectangle of `size` under `parent` (a root when null).
  static std::shared_ptr<platform::engine::RectTransform> Rect(const std::string& name, platform::engine::Vector2 size,
                                                               platform::engine::Transform* parent = nullptr) {
    auto object = platform::engine::GameObject::Create(name, parent);
    auto rect = object->AddComponent<platform::engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }

 protected:
  FightInterfaceTest() {
    rules->powerMoveEnabled = true;
    state = std::make_shared<player_state::FishingStateModel>(nullptr, rodCards, rules,
                                                              std::make_shared<player_state::testing::FakeFishingResultBalancingProvider>(),
                                                              std::make_shared<player_state::TensionData>(), nullptr);
  }

  // The round's rod with its zone from `redZone` to `redZoneEnd`.
  void SetRod(float redZone, float redZoneEnd) {
    auto rod = std::make_shared<player_state::RodUpgradeConfigData>();
    rod->SetRedZone(redZone);
    rod->SetRedZoneEnd(redZoneEnd);
    state->RodUpgradeConfig = rod;
  }

  platform::engine::FrameDriver engine;
  platform::engine::ScopedLogCapture log;
  std::shared_ptr<player_state::testing::FakeGameRulesBalancing> rules =
      std::make_shared<player_state::testing::FakeGameRulesBalancing>();
  std::shared_ptr<player_state::SettableEquippedRodCardsData> rodCards = std::make_shared<player_state::SettableEquippedRodCardsData>();
  std::shared_ptr<player_state::FishingStateModel> state;
};

}  // namespace game::fishing::testing

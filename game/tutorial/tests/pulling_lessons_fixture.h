#pragma once
// The lessons that soften a new player's first fights, in a tutorial test
// scene: the rod override, the unbreakable line and the held energy bound
// as the tutorial's installer binds them, over a balance of a few rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/pulling/testing/null_core_mechanics_model.h"
#include "game/services/balancing/testing/balancing_fixture.h"
#include "game/tutorial/lessons/pulling_lessons.h"
#include "game/tutorial/testing/tutorial_test_scene.h"
#include "libs/game_utils/di_container_extensions.h"

namespace game::tutorial::testing {

using S = state_machine::FishingGameStates;
using services::balancing::testing::Rows;
using services::balancing::testing::ShippedRows;
using Ext = Quellbay::Utils::ContainerQuellbayStaticExtensions;

// The clamp as the pulling mechanic would hold it.
class TensionClampHolder final : public fishing::pulling::testing::NullCoreMechanicsModel {
 public:
  std::optional<fishing::pulling::TensionRange> TensionClamp() const override { return clamp; }
  void SetTensionClamp(std::optional<fishing::pulling::TensionRange> value) override { clamp = value; }

  std::optional<fishing::pulling::TensionRange> clamp;
};

// The round's own rod, as the regular start sets it up.
nlohmann::json RoundRod();

// Catch counts from the tutorial table: the rod override up to 2 catches,
// the unbreakable line below 3, no energy below 1.
nlohmann::json Thresholds();

class PullingLessons : public services::balancing::testing::BalancingTest {
 protected:
  PullingLessons();
  ~PullingLessons() override;
  // Loads `tables`, then builds the scene with the three overrides bound as
  // the tutorial's installer binds them. The round's regular pulling start
  // sets up the round's rod, as the real strategy does, before any
  // companion runs.
  void Build(const nlohmann::json& tables, const std::function<void(platform::di::DiContainer&)>& more = {});

  void SetCatches(int32_t count) { scene->RespondCatches(count); }

  // The modification pushed over the round's rod, or null.
  std::shared_ptr<const player_state::IRodUpgradeConfig> Pushed() const {
    const auto& stack = fishingState->RodBalancingStack();
    return stack.empty() ? nullptr : stack.back()->Overriden();
  }
  bool EnergyHeld() {
    fishingState->SetEnergyBar(0.5f);
    return fishingState->EnergyBar() == 0;
  }

  std::vector<std::string> Warnings() const { return scene->engineLog->Texts(platform::engine::LogType::Warning); }

  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  std::unique_ptr<TutorialTestScene> scene;
  std::shared_ptr<player_state::FishingStateModel> fishingState;
  std::shared_ptr<TensionClampHolder> mechanics = std::make_shared<TensionClampHolder>();
  std::shared_ptr<fishing::pulling::UnbreakableLinePullingStateSettings> lineSettings =
      std::make_shared<fishing::pulling::UnbreakableLinePullingStateSettings>();
  platform::di::DiContainer* sceneContainer = nullptr;
  std::shared_ptr<ModifyRodBalancingStatesActivationStrategy> rod;
  std::shared_ptr<UnbreakableLineStatesActivationStrategy> line;
  std::shared_ptr<ZeroEnergyStatesActivationStrategy> energy;
};

// The thresholds and the round rod's modifier rows (1,1 the round's own, 1,2
// the override's).
nlohmann::json WithRodModifier();

}  // namespace game::tutorial::testing

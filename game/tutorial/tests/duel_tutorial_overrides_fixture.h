#pragma once
// The first duels' lessons in a tutorial test scene: the tutorial rows of
// the first duels, the duel's flow driven state by state, and the overrides
// the tests add, disposed at the end.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/features/duels/duel_tutorial_screen_state_strategy.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/user_inventory.h"
#include "game/tutorial/lessons/duel_tutorial_overrides.h"
#include "game/tutorial/tests/lesson_test_support.h"
#include "game/ui/main_screen/tutorial_screen_layout.h"
#include "platform/engine/time.h"
#include "platform/ui/widgets.h"

namespace game::tutorial::testing {

using services::balancing::testing::json;
using services::balancing::testing::Rows;
using services::balancing::testing::ShippedRows;
using D = state_machine::DuelGameStates;
using DuelState = ::Common::Base::Types::Enums::DuelStateEnum;
using player_state::CounterItemType;

inline constexpr int32_t DuelUnlock = 5;
inline constexpr int32_t SurrenderUnlock = 2;
inline constexpr int64_t PlayerId = 1;
inline constexpr int64_t OpponentId = 2;

// Duels 1 and 2 are scripted and show the duel tutorial screen; surrender
// comes with the second win.
class FirstDuels : public LessonTest {
 protected:
  json LessonTables() const override {
    return {{"TutorialConfigGSI", ShippedRows("TutorialConfigGSI", {{"FishingNumberDuelUnlock", {{"Value", DuelUnlock}}}})},
            {"TutorialDoneConditionGSI",
             ShippedRows("TutorialDoneConditionGSI", {{"FinishedDuelsCount", {{"Value", SurrenderUnlock}}}})},
            {"TutorialDuelGSI", Rows({{"1", {{"BotRank", 1}}}, {"2", {{"BotRank", 2}}}})},
            {"DuelHintGSI", Rows({{"1", {{"HintTime", 5.0}, {"DuelsNumbers", {1, 2}}}}})}};
  }
  void SetUp() override {
    LessonTest::SetUp();
    balancing = Facade();
    pages = ui::BuildTutorialScreenLayout(nullptr);
    screen = pages.Duel;
    screen->Construct(duel, localisation, balancing);
  }
  void TearDown() override {
    for (const auto& strategy : strategies) strategy->Dispose();
    LessonTest::TearDown();
  }
  template <class TStrategy, class TConfigurator, class... Args>
  std::shared_ptr<TStrategy> Add(std::function<std::shared_ptr<TConfigurator>()> make, Args&&... args) {
    auto strategy = std::make_shared<TStrategy>(std::forward<Args>(args)...,
                                                std::make_shared<MakingFactory<TConfigurator>>(std::move(make)));
    strategy->Init();
    strategies.push_back(strategy);
    return strategy;
  }
  void SetDuelsWon(int32_t count) { scene.RespondCounter(CounterItemType::SimpleDuelWins, count); }
  void SetDuelsPlayed(int32_t count) { scene.RespondCounter(CounterItemType::SimpleDuel, count); }
  // The duel interface follows the duel's state a frame later.
  void DuelRunning(bool running) {
    duel->CurrentDuelState.SetValue(running ? DuelState::Started : DuelState::Finished);
    scene.engine.Step();
  }
  void EnterTheDuel() {
    for (auto state : {D::Prepare, D::Matchmaking, D::LuresSelection, D::Duel}) scene.EnterDuelState(state);
  }
  // Leaves the Duel state with the winner set, back to Idle.
  void EndTheDuel(bool won) {
    duel->FinishData.WinnerId = won ? PlayerId : OpponentId;
    scene.EnterDuelState(D::DuelResult);
    for (auto state : {won ? D::DuelWon : D::DuelLost, D::CleanUp, D::Idle}) scene.EnterDuelState(state);
  }

  std::shared_ptr<DuelTutorialScreenActivationStrategy> AddDuelScreen() {
    auto companion =
        std::make_shared<features::duels::DuelTutorialScreenStateStrategy>(Model(), duel, balancing, screen, scene.appEvents);
    auto strategy = std::make_shared<DuelTutorialScreenActivationStrategy>(
        std::make_shared<MakingFactory<DuelTutorialScreenConfigurator>>(
            [this, companion] { return std::make_shared<DuelTutorialScreenConfigurator>(scene.duelMachine, companion); }),
        Model(), balancing);
    strategy->Init();
    strategies.push_back(strategy);
    return strategy;
  }

  std::shared_ptr<services::balancing::GameBalancingProvider> balancing;
  bool ScreenShown() const { return screen->gameObject().activeSelf(); }
  // The player taps the page once its delay of real time is over, the game's
  // time standing still meanwhile; a page not shown takes no tap.
  void CloseScreen() {
    platform::engine::Time::SetTimeScale(0);
    Seconds(5.1f);
    platform::engine::Time::SetTimeScale(1);
    screen->_closeButton->Click();
  }

  ui::TutorialScreenLayout pages;
  std::shared_ptr<ui::DuelTutorialScreenController> screen;
  std::vector<std::shared_ptr<platform::IDisposable>> strategies;
};

}  // namespace game::tutorial::testing

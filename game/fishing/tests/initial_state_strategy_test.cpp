/*
 * Steps a FrameDriver by hand to check, frame by frame, what the initial state does between its
 * start and its way out. A Scene carries what belongs to one strategy, while the duel model, the
 * player model and the coroutine host sit in the fixture and are shared by the strategies it
 * builds. StartScene runs the strategy inside RecordedRound's machine; the last two tests call
 * Start directly with counting callbacks instead. Ambience and duel calls go to one Log, so their
 * order can be compared as well.
 */
#include "game/fishing/states/initial_state_strategy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fishing/machine/fishing_game_state_machine_start_strategy.h"
#include "game/fishing/tests/fishing_test_support.h"
#include "game/player_state/duel_state_model.h"
#include "game/player_state/player_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "game/fishing/audio/fishing_audio_systems.h"
#include "game/player_state/testing/fake_duel_participant_model.h"
#include "game/ui/testing/duel_flow_doubles.h"
#include "game/ui/interface_groups.h"
#include "libs/game_utils/app_events_data.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"

namespace game::fishing::testing {
namespace {

using S = sm::FishingGameStates;
using platform::engine::GameObject;

class LoggingAmbience final : public fishing::AmbientAudioSystem {
 public:
  // The base gets null for its collaborators, which is enough while the tests use only the
  // overridden PlayAmbient. The log is held by reference and has to outlive this object.
  explicit LoggingAmbience(Log& log) : AmbientAudioSystem(nullptr, nullptr, nullptr), log_(log) {}
  void PlayAmbient() override { log_.push_back("PlayAmbient"); }

 private:
  Log& log_;
};

class LoggingDuelFlow final : public ui::testing::StillDuelFlowManager {
 public:
  explicit LoggingDuelFlow(Log& log) : log_(log) {}
  void BeginDuel(::Common::Base::Types::Enums::DuelType duelType, ui::DuelStartSource source) override {
    log_.push_back("BeginDuel " + std::to_string(static_cast<int>(duelType)) + " " +
                   std::to_string(static_cast<int>(source)));
  }

 private:
  Log& log_;
};

// One initial state's surroundings: its own interface and events, the
// shared models.
struct Scene {
  explicit Scene(Log& log) : ambience(std::make_shared<LoggingAmbience>(log)), duelFlow(std::make_shared<LoggingDuelFlow>(log)) {
    for (const char* name : {"Hud", "Menus"}) {
      items.push_back(GameObject::Create(name));
      items.back()->SetActive(false);
    }
    group->Construct(items);
    // The handler captures this, so a Scene must stay at the address where it was built for as
    // long as the event can be raised.
    appEvents->OnInitialStateEntered += [this] { ++announced; };
  }
  // True only with both objects on; a false result does not tell whether one or both are off.
  bool Shown() const { return items[0]->activeSelf() && items[1]->activeSelf(); }

  std::vector<std::shared_ptr<GameObject>> items;
  std::shared_ptr<ui::UiPrefabInterfaceGroup> group = std::make_shared<ui::UiPrefabInterfaceGroup>();
  std::shared_ptr<startup::AppEventsData> appEvents = std::make_shared<startup::AppEventsData>();
  std::shared_ptr<LoggingAmbience> ambience;
  std::shared_ptr<LoggingDuelFlow> duelFlow;
  int announced = 0;
};

class InitialState : public ::testing::Test {
 protected:
  std::shared_ptr<InitialStateStrategy> Strategy(Scene& scene) {
    return std::make_shared<InitialStateStrategy>(duel, player, scene.group, scene.ambience, scene.duelFlow, host,
                                                  scene.appEvents);
  }
  // The round over the real initial strategy, as the scene starts it.
  void StartScene() {
    // The start strategy is a local and is gone when StartScene returns, yet the machine is still
    // Idle then: the move to Initial comes with the first engine.Step().
    round = std::make_unique<RecordedRound>(Strategy(scene));
    FishingGameStateMachineStartStrategy start(round->machine, host);
  }
  S State() const { return round->machine->State(); }

  platform::engine::FrameDriver engine;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<player_state::PlayerStateModel> player =
      std::make_shared<player_state::PlayerStateModel>(nullptr, nullptr, nullptr);
  std::shared_ptr<player_state::DuelStateModel> duel = std::make_shared<player_state::DuelStateModel>(
      std::make_shared<player_state::testing::FakeDuelParticipantModel>(1), std::make_shared<player_state::testing::FakeDuelParticipantModel>(2),
      std::make_shared<player_state::testing::FakeGameRulesBalancing>());
  // Declared before scene, whose loggers keep a reference to it.
  Log log;
  Scene scene{log};
  std::unique_ptr<RecordedRound> round;
};

TEST_F(InitialState, TheSceneIsIdleForOneFrameThenInitial) {
  StartScene();
  EXPECT_EQ(State(), S::Idle);
  engine.Step();
  EXPECT_EQ(State(), S::Initial);
  EXPECT_EQ(log, Log{"PlayAmbient"});
  engine.Step(5);
  // Play not pressed yet.
  EXPECT_EQ(State(), S::Initial);
}

TEST_F(InitialState, TheInterfaceBlinksForOneFrameAndTheEntryIsAnnouncedOnce) {
  player->GameEnteringScreenShown.SetValue(true);
  StartScene();
  engine.Step();
  ASSERT_EQ(State(), S::Initial);
  std::vector<bool> shownAtLateUpdate;
  // Subscribed after the entry frame, so the first sample belongs to the second step; one step,
  // one more and then three give the five samples compared at the end.
  engine.OnLateUpdate += [&] { shownAtLateUpdate.push_back(scene.Shown()); };

  engine.Step();
  // The interface is on during late update and off again when Step returns, so the blink shows
  // only to a handler inside the frame.
  EXPECT_EQ(shownAtLateUpdate, std::vector<bool>{true});
  EXPECT_FALSE(scene.Shown());
  EXPECT_EQ(scene.announced, 0);
  EXPECT_EQ(State(), S::Initial);
  // Two frames after the entry at the earliest.
  engine.Step();
  EXPECT_EQ(scene.announced, 1);
  EXPECT_EQ(State(), S::PreFishingCeremonies);
  engine.Step(3);
  EXPECT_EQ(scene.announced, 1);
  EXPECT_EQ(shownAtLateUpdate, (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(InitialState, PlayPressedLaterLeavesOnTheFrameAfter) {
  StartScene();
  engine.Step(4);
  ASSERT_EQ(scene.announced, 1);
  player->GameEnteringScreenShown.SetValue(true);
  EXPECT_EQ(State(), S::Initial);
  engine.Step();
  EXPECT_EQ(State(), S::PreFishingCeremonies);
}

TEST_F(InitialState, AnUnfinishedDuelIsResumedAndTheMachineStaysInInitial) {
  duel->LastDuelWasNotFinished = true;
  duel->DuelType = ::Common::Base::Types::Enums::DuelType::Master;
  // Play is already pressed, which without the unfinished duel would have left Initial by the
  // third step; five steps show that the resumed duel holds the machine back.
  player->GameEnteringScreenShown.SetValue(true);
  StartScene();
  engine.Step(5);
  EXPECT_EQ(log, (Log{"PlayAmbient", "BeginDuel 2 6"}));
  EXPECT_EQ(State(), S::Initial);
}

TEST_F(InitialState, ANewStartStopsTheRoutinesOfTheLastOneWhoeverStartedThem) {
  player->GameEnteringScreenShown.SetValue(true);
  // The second scene has its own announcement counter, but its strategy runs on the same host as
  // the first.
  Scene other(log);
  auto first = Strategy(scene);
  auto second = Strategy(other);
  int firstLeft = 0, secondLeft = 0;
  first->Start(std::make_shared<sm::InitialStateCallbacks>(platform::Action([&] { ++firstLeft; })));
  engine.Step();
  ASSERT_TRUE(scene.Shown() == false);
  second->Start(std::make_shared<sm::InitialStateCallbacks>(platform::Action([&] { ++secondLeft; })));
  engine.Step(4);
  EXPECT_EQ(scene.announced, 0);
  EXPECT_EQ(other.announced, 1);
  EXPECT_EQ(firstLeft, 0);
  EXPECT_EQ(secondLeft, 1);

  // Started again on itself before the blink is over: one announcement, one way out.
  second->Start(std::make_shared<sm::InitialStateCallbacks>(platform::Action([&] { ++secondLeft; })));
  engine.Step();
  // Two more starts add only one announcement and one exit: the counts go from 1 to 2, where a
  // surviving routine of the earlier start would have made them 3.
  second->Start(std::make_shared<sm::InitialStateCallbacks>(platform::Action([&] { ++secondLeft; })));
  engine.Step(4);
  EXPECT_EQ(other.announced, 2);
  EXPECT_EQ(secondLeft, 2);
}

TEST_F(InitialState, AStrategyThatIsGoneLeavesNoRoutineBehind) {
  auto strategy = Strategy(scene);
  int left = 0;
  strategy->Start(std::make_shared<sm::InitialStateCallbacks>(platform::Action([&] { ++left; })));
  // Drops the test's own reference before a frame has run. Play is then pressed and four frames
  // pass, enough for a live strategy to announce and leave, so both zeros mean that the routine
  // ended with its strategy.
  strategy.reset();
  player->GameEnteringScreenShown.SetValue(true);
  engine.Step(4);
  EXPECT_EQ(scene.announced, 0);
  EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace game::fishing::testing

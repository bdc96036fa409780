// The stick pulling state on the classic state's fixture, the duel's pulling
// state, and the pulling state's settings as read from JSON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/fishing/tests/pulling_state_fixture.h"

namespace game::fishing::testing::pulling_state {
namespace {


// The stick is never touched, so the loss comes from time alone.
TEST_F(PullingStickState, AStickLeftAtRestBreaksTheLineAndReportsALossAfterTheExit) {
  settings->RodWobbleFadeOffTime = 0.2f;
  rod->hook->SetPosition({2, 0, 6});
  EnterStick();
  EXPECT_EQ(fish->position, (Vector3{2, 0, 6})) << "the fish starts at the hook";
  // 120 frames of 0.1 s allow 12 s for the break, the wobble of 0.2 s and the report.
  ASSERT_GT(StepUntilLogged("PullRodAsync lost throwing", 120, 0.1f), 0);
  EXPECT_TRUE(stickModel->LineIsBroken);
  EXPECT_LT(IndexOf("LineBroke"), IndexOf("PullRodAsync lost throwing"));
  EXPECT_FALSE(Logged("ExitState"));
  // The mechanics' model, the shared state and the rod's hook each hold a position, and all three
  // must agree once the round is over.
  EXPECT_EQ(stickModel->FishPosition(), state->HookPosition);
  EXPECT_EQ(rod->hook->Position(), state->HookPosition);
  EXPECT_FALSE(stickUi->gameObject().activeSelf()) << "the exit hid the joystick";
}

TEST_F(PullingStickState, SkipStateLeavesAsACatchWithoutAReport) {
  settings->SkipState = true;
  EnterStick();
  engine.Step(5);
  EXPECT_TRUE(Logged("ExitState"));
  // Both outcomes are checked, since a report of either kind would be wrong after a skipped state.
  EXPECT_FALSE(Logged("PullRodAsync lost throwing"));
  EXPECT_FALSE(Logged("PullRodAsync caught throwing"));
}

TEST_F(PullingStickState, WithoutARodTheStickStateWritesOneErrorAndReportsALoss) {
  rods->Rod.SetValue(nullptr);
  // The fixture's constructor built its strategy while the rod was there, so a new one is made
  // after the provider has been emptied.
  stick = Make();
  calls.clear();
  EnterStick();
  ASSERT_GT(StepUntilLogged("PullRodAsync lost throwing"), 0);
  EXPECT_TRUE(Logged("LineBroke"));
  EXPECT_FALSE(Logged("SetupData"));
  const auto errors = log->Texts(platform::engine::LogType::Error);
  // The count must be one even though the state runs for several frames before the report.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("PullingStickStateStrategy"), std::string::npos);
}

// The container first holds the classic strategy under the pulling id. After the installer has
// run, the same id must resolve to the stick strategy.
TEST_F(PullingStickState, TheInstallerPutsTheStickStateInPlaceOfTheClassicOne) {
  using Base = sm::BaseGameState<sm::PullingStateCallbacks>;
  const std::string id = strategy_ids::Pulling.value;
  auto container = std::make_shared<platform::di::DiContainer>();
  auto& c = *container;
  c.Bind<Base>().WithId(id).FromInstance(strategy);
  // These are the objects the fixture otherwise passes to the stick strategy and its mechanics by
  // hand; here the container supplies them.
  c.Bind<PullingStateSettings>().FromInstance(settings);
  c.Bind<ps::FishingStateModel>().FromInstance(state);
  c.Bind<FishMoveStrategyFactory>().FromInstance(factory);
  c.Bind<FishBaitController>().FromInstance(ui->fishBait);
  c.Bind<IRodMoveStrategy>().FromInstance(rodMove);
  c.Bind<HealthBar>().FromInstance(ui->healthBar);
  c.Bind<HealthBarMover>().FromInstance(ui->healthBarMover);
  c.Bind<WaterCirclesController>().FromInstance(ui->waterCircles);
  c.Bind<IReelAudioController>().FromInstance(ui->reelAudio);
  c.Bind<IReelAudioMechanics>().FromInstance(ui->reelAudioMechanics);
  c.Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
  c.Bind<IFishingDataSetupStrategy>().FromInstance(std::make_shared<RecordingSetup>(calls));
  c.Bind<sm::IFishingModelProvider>().FromInstance(std::make_shared<PullModelProvider>(PullingState::model));
  c.Bind<IGameRodProvider>().FromInstance(rods);
  c.Bind<platform::engine::Camera>().FromInstance(camera);
  c.Bind<pulling::IStickPullingBalancing>().FromInstance(std::make_shared<FixedStickBalancing>());
  auto installer = GameObject::Create("PullingStickInstaller")->AddComponent<PullingStickInstaller>();
  // Set as a field of the installer, as it is the one piece of the stick fight not bound above.
  installer->_pullingStickUIController = stickUi;
  installer->InstallInto(c);
  const auto resolved = c.Resolve<Base>(id);
  // The cast gives null for any other type, so it fails if the classic strategy is still bound.
  EXPECT_NE(std::dynamic_pointer_cast<PullingStickStateStrategy>(resolved), nullptr);
  // Resolving again must give the same pointer. A new instance per resolve would carry its own
  // mechanics and state.
  EXPECT_EQ(c.Resolve<Base>(id), resolved) << "one stick state for the scene";
  // No scene owns this container, so the test runs both phases of its teardown itself, Dispose
  // before LateDispose.
  c.Disposables().Dispose();
  c.Disposables().LateDispose();
}

// Needs no frame loop, so it runs without a fixture. The fight writes to `log` merely because its
// constructor asks for one; the duel's own entries go to `calls`. Changing the flag between two
// exits of one strategy shows that it is read at the exit, not at construction.
TEST(PullingDuelState, TheDuelsParticipantsMoveOutOnlyWhenTheLineBroke) {
  Calls log;
  auto fight = std::make_shared<ScriptedFight>(log);
  ui::testing::CallLog calls;
  auto duel = std::make_shared<ui::testing::RecordingDuelInterface>(calls);
  PullingDuelStateStrategy strategy(fight, duel);
  fight->broken = false;
  strategy.Exit();
  EXPECT_EQ(calls, ui::testing::CallLog{});
  fight->broken = true;
  strategy.Exit();
  EXPECT_EQ(calls, ui::testing::CallLog{"Participants MoveOut"});
}

// The second argument names the source and has to reappear in the error text, so that a bad value
// can be traced to its file and field.
TEST(PullingStateSettingsJson, ReadsTheFieldsAndRefusesAValueOfTheWrongKind) {
  const auto settings = PullingStateSettings::FromJson(
      nlohmann::json::parse(R"({"RodWobbleFadeOffTime": 0.4, "SkipState": true, "UseTrajectory": true})"), "loc.json");
  EXPECT_FLOAT_EQ(settings->RodWobbleFadeOffTime, 0.4f);
  EXPECT_TRUE(settings->SkipState);
  EXPECT_TRUE(settings->UseTrajectory);
  EXPECT_FLOAT_EQ(settings->DelayBeforeLoosePopup, 0.5f) << "an absent value keeps its default";
  try {
    // JSON keeps numbers and booleans apart, so 1 is not accepted as true.
    PullingStateSettings::FromJson(nlohmann::json::parse(R"({"SkipState": 1})"), "loc.json");
    // Reached only if nothing was thrown. An exception of another type is not caught below and
    // fails the test as well.
    FAIL() << "a number for a flag is refused";
  } catch (const platform::FormatException& e) {
    EXPECT_NE(std::string(e.what()).find("loc.json"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("SkipState"), std::string::npos);
  }
}

}  // namespace
}  // namespace game::fishing::testing::pulling_state

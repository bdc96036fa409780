// The pull's measurements for the end-of-fishing event: power moves counted
// while a pull is tracked, the energy sampled at each end of frame while the
// fish lives, the round's result ending it, and the scene's end taking the
// tracker's subscriptions off.
#include "game/fishing/analytics/finish_fishing_analytic_property_tracker.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/fishing/scene/location_anchors.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/di/di_container.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"

namespace game::fishing::testing {
namespace {

namespace sm = game::state_machine;
using Tracker = FinishFishingAnalyticPropertyTracker;

// The state objects are driven by no machine: a test starts them by hand with null callbacks.
// Energy is sampled on a frame step, so setting the bar alone leaves the tracker's sum as it was.
class PullTrackerTest : public ::testing::Test {
 protected:
  PullTrackerTest() {
    // Only a live fish has its energy sampled, so health must be above zero before a pull starts.
    fishingState->FishData.TotalHealth = 10;
    fishingState->FishData.Health = 10;
  }

  // The strategies raise their started events as the machine enters their states.
  void EnterPulling() { pulling->Start(nullptr); }
  void EnterSuccessfulFishing() { successful->Start(nullptr); }
  void EnterUnsuccessfulFishing() { unsuccessful->Start(nullptr); }
  // One move flips the flag on and off again, and the tests expect a count of one, so just one of
  // the two changes may count.
  void PowerMove() {
    fishingState->SetPowerMoveIsActive(true);
    fishingState->SetPowerMoveIsActive(false);
  }
  // A frame during whose update the pull shows `energy`.
  void Frame(float energy) {
    fishingState->SetEnergyBar(energy);
    engine.Step();
  }

  platform::engine::FrameDriver engine;
  std::shared_ptr<Quellbay::Utils::CoroutineManager> host = std::make_shared<Quellbay::Utils::CoroutineManager>();
  std::shared_ptr<player_state::testing::FakeGameRulesBalancing> rules =
      std::make_shared<player_state::testing::FakeGameRulesBalancing>();
  std::shared_ptr<player_state::FishingStateModel> fishingState = std::make_shared<player_state::FishingStateModel>(
      nullptr, nullptr, rules, std::make_shared<player_state::testing::FakeFishingResultBalancingProvider>(),
      std::make_shared<player_state::TensionData>(), nullptr);
  std::shared_ptr<platform::engine::GameObject> sceneObject = platform::engine::GameObject::Create("SceneContext");
  std::shared_ptr<SceneMonoController> scene = sceneObject->AddComponent<SceneMonoController>();
  std::shared_ptr<sm::BaseGameState<sm::PullingStateCallbacks>> pulling =
      std::make_shared<sm::BaseGameState<sm::PullingStateCallbacks>>();
  std::shared_ptr<sm::BaseGameState<sm::BasicStateCallbacks>> successful =
      std::make_shared<sm::BaseGameState<sm::BasicStateCallbacks>>();
  std::shared_ptr<sm::BaseGameState<sm::BasicStateCallbacks>> unsuccessful =
      std::make_shared<sm::BaseGameState<sm::BasicStateCallbacks>>();
  // Declared last because it is built from the members above; it is also destroyed first, while
  // they still exist.
  std::unique_ptr<Tracker> tracker =
      std::make_unique<Tracker>(host, fishingState, scene, pulling, successful, unsuccessful);
};

TEST_F(PullTrackerTest, TwoPowerMovesCountOneBarEachOnTopOfTheLastEnergy) {
  EnterPulling();
  Frame(0.4f);
  PowerMove();
  Frame(0.2f);
  PowerMove();
  Frame(0.65f);
  EnterSuccessfulFishing();
  EXPECT_EQ(tracker->PowerMoveActivations(), 2);
  // The sum is the last sample plus one per move: 0.65 + 2 = 2.65. The earlier 0.4 and 0.2 are
  // replaced, not added up.
  EXPECT_FLOAT_EQ(tracker->EnergySum(), 2.65f);
}

TEST_F(PullTrackerTest, TheEnergyIsTakenAtTheEndOfTheFrame) {
  EnterPulling();
  fishingState->SetEnergyBar(0.3f);
  EXPECT_FLOAT_EQ(tracker->EnergySum(), 0.f) << "nothing is sampled before the frame ends";
  // Changed again later in the same frame: the frame's last value counts.
  auto late = engine.OnLateUpdate.Add([this] { fishingState->SetEnergyBar(0.7f); });
  // The step runs the late-update handler, which overwrites 0.3, so the sample has to be taken
  // after it.
  engine.Step();
  EXPECT_FLOAT_EQ(tracker->EnergySum(), 0.7f);
}

TEST_F(PullTrackerTest, ASpentFishKeepsTheEnergyOfItsLastLiveFrame) {
  EnterPulling();
  Frame(0.3f);
  Frame(0.5f);
  // Health drops between frames, so 0.5 belongs to the last frame with a live fish, and 0.9 and 1
  // must not replace it.
  fishingState->FishData.Health = 0;
  Frame(0.9f);
  Frame(1.f);
  EXPECT_FLOAT_EQ(tracker->EnergySum(), 0.5f);
  EnterUnsuccessfulFishing();
  EXPECT_FLOAT_EQ(tracker->EnergySum(), 0.5f);
}

TEST_F(PullTrackerTest, EitherResultStopsAndTheValuesStayUntilTheNextPull) {
  // Both passes use the same tracker, so the second also checks the reset: a move carried over
  // from the first would make the count 2.
  for (bool landed : {true, false}) {
    SCOPED_TRACE(landed ? "landed" : "lost");
    EnterPulling();
    EXPECT_EQ(fishingState->OnPowerMoveStateChanged.Count(), 1u);
    PowerMove();
    Frame(0.25f);
    landed ? EnterSuccessfulFishing() : EnterUnsuccessfulFishing();
    EXPECT_EQ(fishingState->OnPowerMoveStateChanged.Count(), 0u);

    // After the result: neither counted nor sampled.
    PowerMove();
    Frame(0.8f);
    // Still one move and the 0.25 sample; tracking past the result would give 2 moves and a sum of
    // 2.8.
    EXPECT_EQ(tracker->PowerMoveActivations(), 1);
    EXPECT_FLOAT_EQ(tracker->EnergySum(), 1.25f);
  }
  // The next pull starts from zero at once.
  EnterPulling();
  // No frame has been stepped since the start, so the start itself must do the clearing.
  EXPECT_EQ(tracker->PowerMoveActivations(), 0);
  EXPECT_FLOAT_EQ(tracker->EnergySum(), 0.f);
}

TEST_F(PullTrackerTest, ASecondPullStartCountsEachPowerMoveOnce) {
  EnterPulling();
  // No result came between the two starts. A second subscription left beside the first would count
  // the move twice and give 2.5 instead of 1.5.
  EnterPulling();
  PowerMove();
  Frame(0.5f);
  EXPECT_EQ(tracker->PowerMoveActivations(), 1);
  EXPECT_FLOAT_EQ(tracker->EnergySum(), 1.5f);
}

TEST_F(PullTrackerTest, TheScenesEndTakesItsFourSubscriptionsOff) {
  // The tracker subscribes on construction, before any pull; these counts of one make the zeros
  // below proof of a removal.
  EXPECT_EQ(scene->OnSceneDestroy().Count(), 1u);
  EXPECT_EQ(pulling->OnStarted.Count(), 1u);
  EXPECT_EQ(successful->OnStarted.Count(), 1u);
  EXPECT_EQ(unsuccessful->OnStarted.Count(), 1u);

  // No frame is stepped before the counts are read, so the removal has to happen within this call.
  platform::engine::Object::DestroyImmediate(sceneObject.get());
  EXPECT_EQ(scene->OnSceneDestroy().Count(), 0u);
  EXPECT_EQ(pulling->OnStarted.Count(), 0u);
  EXPECT_EQ(successful->OnStarted.Count(), 0u);
  EXPECT_EQ(unsuccessful->OnStarted.Count(), 0u);

  // A pull entered afterwards is not tracked.
  EnterPulling();
  PowerMove();
  Frame(0.5f);
  EXPECT_EQ(tracker->PowerMoveActivations(), 0);
  EXPECT_FLOAT_EQ(tracker->EnergySum(), 0.f);
}

TEST_F(PullTrackerTest, GoneMidPullItLeavesNothingBehind) {
  EnterPulling();
  Frame(0.5f);
  // Neither a result nor the scene's end came first, so destruction itself must take the
  // subscriptions off and end the sampling.
  tracker.reset();
  EXPECT_EQ(fishingState->OnPowerMoveStateChanged.Count(), 0u);
  EXPECT_EQ(pulling->OnStarted.Count(), 0u);
  PowerMove();
  // These frames carry no expectation: they run whatever the host still holds, which must no
  // longer reach the destroyed tracker.
  Frame(0.6f);
  Frame(0.7f);
}

TEST_F(PullTrackerTest, BuiltByTheContainerFromTheScenesStrategies) {
  tracker.reset();
  platform::di::DiContainer container;
  container.Bind<Quellbay::Utils::CoroutineManager>().FromInstance(host);
  container.Bind<player_state::FishingStateModel>().FromInstance(fishingState);
  container.Bind<services::performance::ISceneDestroyNotifier>().FromInstance(scene);
  container.Bind<sm::BaseGameState<sm::PullingStateCallbacks>>()
      .WithId(strategy_ids::Pulling.value)
      .FromInstance(pulling);
  // Both results share one callback type, so only the id tells their bindings apart.
  container.Bind<sm::BaseGameState<sm::BasicStateCallbacks>>()
      .WithId(strategy_ids::SuccessfulFishing.value)
      .FromInstance(successful);
  container.Bind<sm::BaseGameState<sm::BasicStateCallbacks>>()
      .WithId(strategy_ids::UnsuccessfulFishing.value)
      .FromInstance(unsuccessful);
  container.BindInterfacesTo<Tracker>().AsSingle();
  // Resolved before the pull starts, since a tracker built later would miss the started event.
  auto measurements = container.Resolve<services::analytics::IFinishFishingAnalyticsTrackerData>();

  EnterPulling();
  PowerMove();
  Frame(0.5f);
  EnterSuccessfulFishing();
  EXPECT_EQ(measurements->PowerMoveActivations(), 1);
  EXPECT_FLOAT_EQ(measurements->EnergySum(), 1.5f);
}

}  // namespace
}  // namespace game::fishing::testing

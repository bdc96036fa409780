/*
 * Drives PullingRodMovingStrategy frame by frame and checks what it writes to the rod's parts. A
 * test sets the move settings, the round state and the reel input, calls Frames, then reads the
 * line, deformer, rotator or reel. The round state's power move flag picks which of the two
 * settings objects is in force, and Reset marks the start of a new fight. The last test stands
 * apart and covers reading the settings from JSON.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "game/fishing/pulling/core_mechanics_model.h"
#include "game/fishing/pulling/rod/reel_input_controller.h"
#include "game/fishing/pulling/testing/null_core_mechanics_model.h"
#include "game/fishing/rod/pulling_rod_moving_strategy.h"
#include "game/fishing/rod/reel_button_view.h"
#include "game/fishing/rod/rod_animation.h"
#include "game/fishing/tests/fight_interface_support.h"
#include "game/fishing/tests/rod_doubles.h"
#include "libs/game_utils/angle_utils.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/transform.h"
#include "platform/system/exceptions.h"

namespace game::fishing::testing {
namespace {

using platform::engine::GameObject;

// The fight as the rod sees it: only whether a power move runs, which the
// round state's flag says.
class PowerMoveFlag final : public pulling::testing::NullCoreMechanicsModel {
 public:
  explicit PowerMoveFlag(std::shared_ptr<player_state::FishingStateModel> state) : _state(std::move(state)) {}
  // Asks the shared state at each call, so a flag changed by a test is seen at the strategy's next
  // update.
  bool IsPowerMoveActive() const override { return _state->PowerMoveIsActive(); }

 private:
  std::shared_ptr<player_state::FishingStateModel> _state;
};

// Swaps in a real RodRotateController, whose pose the tests read, and a reel that counts its
// steps. The getters overridden here return null in TestRod.
class MovingRod final : public TestRod {
 public:
  MovingRod() {
    auto object = GameObject::Create("Rod");
    // The child has to exist before GetChild(0) is called below. It is the transform the rotator
    // turns separately from the rod itself.
    GameObject::Create("Child", &object->transform());
    rodRotator = object->AddComponent<RodRotateController>();
    rodRotator->childTransform = &object->transform().GetChild(0);
    rodRotator->MinRotateAngleZ = -30;
    rodRotator->MaxRotateAngleZ = 30;
  }
  std::shared_ptr<RodRotateController> ConcreteRodRotator() const override { return rodRotator; }
  std::shared_ptr<IGameReelModel> ReelModel() const override { return reelPart; }
  std::shared_ptr<IGameReelData> ReelData() const override { return reelPart; }
  std::shared_ptr<RodRotateController> rodRotator;
  std::shared_ptr<CountingReel> reelPart = std::make_shared<CountingReel>();
};

class RodMoving : public FightInterfaceTest {
 protected:
  RodMoving() {
    button = GameObject::Create("ReelButton")->AddComponent<ReelButtonController>();
    button->_reelHandle = Rect("Handle", {10, 10}, &button->transform());
    normal->RodTensionChnagingSpeed = 1;
    // Zero switches off the taut start of a fight, so the line follows the tension at once unless
    // a test sets a time.
    normal->StartFullStretchtensionTime = 0;
    normal->MaxRodDeformDistance = 10;
    normal->RodDeformSpeed = 1;
    normal->RodSideSwitchingSpeed = 1;
    // The two sides differ only in the sign of x, so the rod's x alone tells which side it took.
    normal->LeftRodPosition = {-1, 0, 0};
    normal->RightRodPosition = {1, 0, 0};
    rods->Rod.SetValue(rod);
    // The button is told about the rod by hand, apart from the provider, because it steps and
    // shows the reel by itself.
    button->RodChanged(rod);
    strategy = std::make_shared<PullingRodMovingStrategy>(input, std::make_shared<PowerMoveFlag>(state), normal, power, button,
                                                          state, rods);
  }
  void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) {
      // The engine steps first, so the strategy's update works with this frame's time. The step
      // also runs the button's own update.
      engine.Step(1, dt);
      strategy->Update();
    }
  }
  float Stretch() const { return rod->line->Stretch(); }

  std::shared_ptr<pulling::ReelInputController> input = std::make_shared<pulling::ReelInputController>();
  std::shared_ptr<PullingRodMoveSettings> normal = std::make_shared<PullingRodMoveSettings>();
  std::shared_ptr<PullingRodMoveSettings> power = std::make_shared<PullingRodMoveSettings>();
  std::shared_ptr<ReelButtonController> button;
  std::shared_ptr<MovingRod> rod = std::make_shared<MovingRod>();
  std::shared_ptr<TestRodProvider> rods = std::make_shared<TestRodProvider>();
  std::shared_ptr<PullingRodMovingStrategy> strategy;
};

TEST_F(RodMoving, TheWobbleCycleHasAQuietAndAnActivePartWhileTheReelIsHeld) {
  normal->RodResponseEnabled = true;
  normal->HoldStartDelayTime = 0.5f;
  normal->ActiveResponseTime = 1;
  strategy->Reset();
  input->OnPointerDown();
  // One cycle is 0.5 s quiet and 1 s active. 12 frames make 1.2 s, which is 0.7 s into the active
  // part; 21 frames make 2.1 s, which is 0.6 s into the second cycle and so 0.1 s into its active
  // part.
  Frames(12);
  EXPECT_NEAR(strategy->ActiveResponseTime(), 0.7f, 1e-4);
  Frames(4);
  EXPECT_EQ(strategy->ActiveResponseTime(), 0) << "1.6 s: the second cycle's quiet part";
  Frames(5);
  EXPECT_NEAR(strategy->ActiveResponseTime(), 0.1f, 1e-4) << "2.1 s: the second cycle's active part";
  input->OnPointerUp();
  // The release is noticed at the next update, which drops the hold time to 0 in one go instead of
  // letting the cycle run out.
  Frames(1);
  EXPECT_EQ(strategy->HoldTime(), 0);
  EXPECT_FALSE(strategy->ActiveResponseEnabled());
}

TEST_F(RodMoving, WithoutTheResponseHoldingLeavesTheRodStill) {
  normal->HoldStartDelayTime = 0.5f;
  normal->ActiveResponseTime = 1;
  // The amplitudes are not zero, so a wobble would show as a pitch of the child. With the response
  // on, the same 12 frames would reach the active part.
  normal->RodDeformWobblingAmplitude = 0.3f;
  normal->WobbleSpeedMultiplier = 5;
  normal->GlobalHorizontalRotationWobblingAmplitude = 10;
  strategy->Reset();
  input->OnPointerDown();
  Frames(12);
  EXPECT_EQ(strategy->HoldTime(), 0);
  EXPECT_EQ(strategy->ActiveResponseTime(), 0);
  EXPECT_EQ(rod->rodRotator->CachedChildLocalRotation.x, 0);
}

TEST_F(RodMoving, TheRodTakesTheSideAwayFromTheHook) {
  normal->RodSwitchingBorderX = 2;
  struct Case {
    float hookX;
    float expectedX;
  };
  // The border itself still belongs to the right side: 2 gives x = 1 and 2.01 gives -1. The last
  // case also shows that the rod comes back from the left.
  for (const Case c : {Case{2, 1}, Case{2.01f, -1}, Case{-5, 1}}) {
    state->HookPosition = {c.hookX, 0, 5};
    Frames(1);
    EXPECT_FLOAT_EQ(rod->rodRotator->LocalPosition().x, c.expectedX) << "hook x " << c.hookX;
  }
}

// A largest distance of 0 or less has no distance to add to the bend: the
// rod keeps its least bend whatever the hook's distance.
TEST_F(RodMoving, TheBendGrowsWithTheSidewaysDistanceAndStopsAtOne) {
  normal->MinRodDeformLevel = 0.2f;
  struct Case {
    float maxDistance;
    float hookX;
    float bend;
  };
  // The hook at -40 shows that the size of the distance counts, not its sign, and that the bend is
  // capped at 1. For a largest distance of 0 a plain division would give infinity or NaN, and for
  // -1 a negative share.
  for (const Case c : {Case{10, 5, 0.6f}, Case{10, -40, 1}, Case{0, 0, 0.2f}, Case{0, 5, 0.2f}, Case{-1, 5, 0.2f}}) {
    SCOPED_TRACE(::testing::Message() << "largest " << c.maxDistance << ", hook x " << c.hookX);
    normal->MaxRodDeformDistance = c.maxDistance;
    state->HookPosition = {c.hookX, 0, 5};
    Frames(1);
    EXPECT_FLOAT_EQ(rod->deformer->LastVerticalDeformValue(), c.bend);
  }
}

TEST_F(RodMoving, DuringAPowerMoveTheReelTurnsOnlyInTheQuietPartWithTheHandleOpposite) {
  power->RodResponseEnabled = true;
  power->HoldStartDelayTime = 0.5f;
  power->ActiveResponseTime = 1;
  power->ReelRotationSpeed = 100;
  state->SetPowerMoveIsActive(true);
  // The cast holds because this test leaves the rod's reel as the NullReelRotator it was created
  // with.
  auto& reel = static_cast<NullReelRotator&>(*rod->reel);
  // 0.4 s at 100 degrees per second turn the reel by 40, without the player pressing it. The
  // handle reads -40 once its angle is brought to the short form, and the reel model is not
  // stepped at all.
  Frames(4);
  EXPECT_NEAR(reel.Turned, 40, 1e-3);
  EXPECT_NEAR(Quellbay::Utils::AngleUtils::CalculateShortAngle(button->_reelHandle->localEulerAngles().z), -40, 1e-2);
  EXPECT_EQ(rod->reelPart->updates, 0);
  // These frames reach 0.7 s, past the end of the quiet part at 0.5 s. The next three end at 1.0
  // s, well before the active part ends at 1.5 s.
  Frames(3);
  const float turned = reel.Turned;
  Frames(3);
  EXPECT_FLOAT_EQ(reel.Turned, turned) << "the active part holds the reel";

  state->SetPowerMoveIsActive(false);
  Frames(1);
  EXPECT_EQ(rod->reelPart->updates, 2) << "the strategy and the button step the reel model once each";
}

TEST_F(RodMoving, TheLineIsTautAtAFightsStartThenFollowsTheTension) {
  normal->StartFullStretchtensionTime = 0.5f;
  normal->RodTensionMultiplier = 1;
  state->SetTensionBar(0.3f);
  Frames(1);
  EXPECT_FLOAT_EQ(Stretch(), 0.3f) << "no fight started: nothing loads the countdown";

  strategy->Reset();
  // Reset only makes the countdown due for loading. The next update loads it, which is why it
  // still reads 0 here.
  EXPECT_EQ(strategy->FullStretchCountdown(), 0);
  // Two frames of 0.25 s use up the 0.5 s, and both still show a taut line. The third follows the
  // tension bar.
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(Stretch(), 1);
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(Stretch(), 0.3f);
  Frames(5, 0.25f);
  EXPECT_FLOAT_EQ(Stretch(), 0.3f) << "loaded once per fight, not at every selection";

  strategy->Reset();
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(Stretch(), 1) << "the next fight starts taut again";
}

TEST_F(RodMoving, TheBlendEndsInTheStrategysPoseAndANaNTensionTakesTheComputedStretch) {
  normal->RodTensionOffset = 0.2f;
  normal->RodTensionMultiplier = 1;
  normal->GlobalHorizontalRotation = -15;
  state->SetTensionBar(0.5f);
  state->HookPosition = {-3, 0, 5};
  auto host = GameObject::Create("Host")->AddComponent<Quellbay::Utils::CoroutineManager>();
  struct Case {
    float overrideTension;
    float expectedStretch;
  };
  // NaN means that no tension is imposed, so the stretch is computed as 0.5 * 1 + 0.2 = 0.7. A
  // real number, here 1, is taken as the final stretch.
  for (const Case c : {Case{std::numeric_limits<float>::quiet_NaN(), 0.7f}, Case{1, 1}}) {
    rod->line->SetStretch(0);
    strategy->Reset();
    bool done = false;
    host->RunCoroutine(strategy->InterpolateToNextStrategyValue(0.5f, c.overrideTension), [&] { done = true; });
    // Only the engine is stepped, so the routine has to reach the pose without the strategy's
    // update. The limit of 60 steps, 3 s for a 0.5 s blend, keeps a routine that does not end from
    // hanging the test.
    for (int i = 0; i < 60 && !done; ++i) engine.Step(1, 0.05f);
    ASSERT_TRUE(done);
    EXPECT_FLOAT_EQ(Stretch(), c.expectedStretch);
    EXPECT_FLOAT_EQ(rod->rodRotator->LocalPosition().x, 1);
    EXPECT_NEAR(rod->rodRotator->CachedLocalRotationValue.x, -15, 1e-3);
  }
}

TEST(RodMoveSettings, DesignerValuesAreReadAndAWrongKindIsRefusedNamingTheField) {
  const auto read = PullingRodMoveSettings::FromJson(
      nlohmann::json::parse(R"({"LeftRodPosition": [1, 2, 3], "RodResponseEnabled": true, "GlobalHorizontalRotationEasing": 5,
                                "HoldStartDelayTime": 0.25})"),
      "NormalSettings");
  EXPECT_EQ(read->LeftRodPosition, (Vector3{1, 2, 3}));
  EXPECT_TRUE(read->RodResponseEnabled);
  EXPECT_EQ(read->GlobalHorizontalRotationEasing, Quellbay::Utils::EasingFunctions::CubicOut);
  EXPECT_FLOAT_EQ(read->HoldStartDelayTime, 0.25f);
  EXPECT_FLOAT_EQ(read->RodTensionChnagingSpeed, 1) << "left out: the default";

  // A vector with two numbers, an easing number that is not accepted and a text in place of a
  // number each have to throw.
  for (const char* bad : {R"({"LeftRodPosition": [1, 2]})", R"({"GlobalHorizontalRotationEasing": 28})",
                          R"({"MoveToRingsSpeed": "fast"})"}) {
    try {
      PullingRodMoveSettings::FromJson(nlohmann::json::parse(bad), "PowerMoveSettings");
      // Reached only when the bad value was accepted. It does not end the test, so the remaining
      // inputs are still tried.
      ADD_FAILURE() << bad;
    } catch (const platform::FormatException& e) {
      EXPECT_NE(std::string(e.what()).find("PowerMoveSettings"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace game::fishing::testing

/*
 * Tests the stick fight from its small parts up to whole frames: the model's setters, the check of
 * the stick against the target zone, and then the mechanics that update both model and fishing
 * state. The fight fixture uses fixed balancing values and equal minimum and maximum times, so
 * each expected number can be worked out by hand. A test changes the values it needs, calls Build,
 * and then plays frames that set the inputs, move the clock and update the mechanics, in that
 * order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/fishing/pulling/pulling_stick_mechanics.h"
#include "game/fishing/pulling/rig/fight_rows.h"
#include "game/player_state/cards/settable_equipped_rod.h"
#include "game/player_state/fishing_state_model.h"
#include "game/player_state/rod_upgrade_config.h"
#include "game/player_state/testing/fake_game_balancing_provider.h"
#include "platform/engine/camera.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"

namespace game::fishing::pulling {
namespace {

using ItemType = ::Common::Base::Types::Enums::ItemType;

// Tests write to Values before Build, so the mechanics meet the final numbers from their first
// read.
class FixedStickBalancing final : public IStickPullingBalancing {
 public:
  StickPullingValues StickValues() const override { return Values; }
  StickPullingValues Values;
};

// A passive fish resting 2 s and resisting 3 s, a rod dealing 10 a second,
// and a camera looking along +z from the origin.
class StickFight : public ::testing::Test {
 protected:
  StickFight() {
    // The engine's random state is global; a fixed seed makes each test start from the same one.
    platform::engine::Random::InitState(3);
    platform::engine::Screen::SetResolution(1000, 500);
    auto fishRow = std::make_shared<rig::FightFishConfig>();
    // Equal bounds leave a random draw just one result, so the fish changes state at known times.
    fishRow->passiveFishRestingTimeMin = fishRow->passiveFishRestingTimeMax = 2;
    fishRow->passiveFishResistingTimeMin = fishRow->passiveFishResistingTimeMax = 3;
    state->FishConfig = fishRow;
    state->FishData.ItemType = ItemType::Fish;
    state->FishData.StartState = FishState::Resting;
    state->FishData.Health = 100;
    auto rod = std::make_shared<player_state::RodUpgradeConfigData>();
    rod->SetDamage(10);
    state->RodUpgradeConfig = rod;
    balancing->Values.ComboIncreaseRate = 2;
    balancing->Values.ComboDecreaseRate = 4;
    balancing->Values.TimeToShowHint = 0.5f;
    balancing->Values.TimeToBreakLine = 1;
    balancing->Values.DamageMultiplier = 0.5f;
    balancing->Values.TargetZoneSize = 45;
    // The tracked direction is the swimming one unless a test weighs the screen in.
    balancing->Values.DirectionWeight = 0;
    balancing->Values.MaxCombo = 3;
  }

  // Kept out of the constructor so that a test can still change health and balancing before the
  // mechanics are made and reset.
  void Build() {
    mechanics = std::make_unique<PullingStickMechanics>(model, state, camera, balancing);
    mechanics->Reset();
  }
  // The true direction alone is not enough: the first update only records the fish's screen
  // position and leaves the fish direction as it was. Setting both lets the stick count as in the
  // zone from the first frame.
  void Aim(Vector2 swim) {
    model->SetTrueDirection(swim);
    model->SetFishDirection(swim);
  }
  // One frame with the fish at `fish` and the stick at `stick`.
  void Frame(Vector3 fish, Vector2 stick, float dt = 0.25f) {
    model->SetFishPosition(fish);
    model->SetStickDirection(stick);
    // The clock moves before the update, so the mechanics work with this frame's `dt`. The default
    // 0.25 is exact in binary, so four frames make exactly one second.
    engine.Step(1, dt);
    mechanics->Update();
  }

  platform::engine::FrameDriver engine;
  std::shared_ptr<player_state::FishingStateModel> state = std::make_shared<player_state::FishingStateModel>(
      nullptr, std::make_shared<player_state::SettableEquippedRodCardsData>(),
      std::make_shared<player_state::testing::FakeGameRulesBalancing>(),
      std::make_shared<player_state::testing::FakeFishingResultBalancingProvider>(), std::make_shared<player_state::TensionData>(),
      nullptr);
  std::shared_ptr<platform::engine::Camera> camera =
      platform::engine::GameObject::Create("Camera")->AddComponent<platform::engine::Camera>();
  std::shared_ptr<FixedStickBalancing> balancing = std::make_shared<FixedStickBalancing>();
  std::shared_ptr<PullingStickMechanicsModel> model = std::make_shared<PullingStickMechanicsModel>();
  std::unique_ptr<PullingStickMechanics> mechanics;
};

// {3, 4} has length 5 and becomes {0.6, 0.8}. A stick vector too short to give a reliable
// direction becomes zero, and the desired direction keeps the length of the fish direction, only
// with its sign turned in Opposite mode.
TEST(StickModel, SettersKeepTheirRules) {
  PullingStickMechanicsModel model;
  model.SetStickDirection({3, 4});
  EXPECT_FLOAT_EQ(model.NormalizedStickDirection().x, 0.6f);
  EXPECT_FLOAT_EQ(model.NormalizedStickDirection().y, 0.8f);
  model.SetStickDirection({0.000001f, 0});
  EXPECT_EQ(model.NormalizedStickDirection(), (Vector2{0, 0}));

  model.SetFishDirection({1, 2});
  EXPECT_EQ(model.DesiredDirection(), (Vector2{1, 2}));
  model.SetControlsMode(ControlsModeEnum::Opposite);
  model.SetFishDirection({1, 2});
  EXPECT_EQ(model.DesiredDirection(), (Vector2{-1, -2}));

}

// The combo stays within [0, MaxCombo] and the bar is its share of it; a
// largest combo of 0 or less leaves nothing to fill: the bar reads empty.
TEST(StickModel, TheComboBarIsTheComboShareOfTheLargestCombo) {
  struct Case {
    int32_t maxCombo;
    float set;
    float bonus;
    float bar;
  };
  // With a largest combo of 4, setting 7 is cut to 4 and fills the bar, and setting 1 gives 1/4.
  // With 0 or -2 both combo and bar stay 0, so the share never comes from a division by zero.
  for (const Case c : {Case{4, 7, 4, 1}, Case{4, 1, 1, 0.25f}, Case{4, -1, 0, 0}, Case{0, 3, 0, 0}, Case{-2, 3, 0, 0}}) {
    SCOPED_TRACE(::testing::Message() << "largest " << c.maxCombo << ", set " << c.set);
    PullingStickMechanicsModel model;
    model.SetMaxCombo(c.maxCombo);
    model.SetComboBonus(c.set);
    EXPECT_FLOAT_EQ(model.ComboBonus(), c.bonus);
    EXPECT_FLOAT_EQ(model.ComboBar(), c.bar);
  }
}

// The zone size is the angle allowed to either side, not the full width: 89 degrees off passes in
// a 90-degree zone. Without a desired direction the stick counts as 90 degrees off, so a zone of
// 90 takes it and one of 45 does not. A released stick fails even at 180.
TEST(StickZone, TheStickCountsWithinTheZoneAroundTheDesiredDirection) {
  struct Case {
    const char* name;
    ControlsModeEnum mode;
    Vector2 fish;
    Vector2 stick;
    float zone;
    bool expected;
  };
  const Case cases[] = {
      {"released stick", ControlsModeEnum::Along, {1, 0}, {0, 0}, 180, false},
      {"89 degrees off in a 90-degree zone", ControlsModeEnum::Along, {1, 0}, {0.0175f, 0.9998f}, 90, true},
      {"91 degrees off in a 90-degree zone", ControlsModeEnum::Along, {1, 0}, {-0.0175f, 0.9998f}, 90, false},
      {"no desired direction, 90-degree zone", ControlsModeEnum::Along, {0, 0}, {0, 1}, 90, true},
      {"no desired direction, 45-degree zone", ControlsModeEnum::Along, {0, 0}, {0, 1}, 45, false},
      {"opposite: along the fish is wrong", ControlsModeEnum::Opposite, {1, 0}, {1, 0}, 45, false},
      {"opposite: against the fish is right", ControlsModeEnum::Opposite, {1, 0}, {-1, 0}, 45, true},
  };
  for (const auto& c : cases) {
    PullingStickMechanicsModel model;
    model.SetControlsMode(c.mode);
    model.SetFishDirection(c.fish);
    model.SetStickDirection(c.stick);
    model.SetTargetZoneSize(c.zone);
    // The one model serves as both arguments of the check.
    EXPECT_EQ(DirectionInZoneMechanics(model, model).InZone(), c.expected) << c.name;
  }
}

// Screen movement needs two positions, so the first frame can give no direction. In the second the
// fish goes from x = 1 to x = 2 at the same depth, and with weight 1 the upward true direction has
// no share in the result.
TEST_F(StickFight, TheFirstUpdateOnlyRecordsTheFishOnScreen) {
  balancing->Values.DirectionWeight = 1;
  Build();
  model->SetTrueDirection({0, 1});
  Frame({1, 0, 10}, {0, 0});
  EXPECT_EQ(model->FishDirection(), (Vector2{0, 0}));
  // Moving right on screen with the full weight on the screen movement.
  Frame({2, 0, 10}, {0, 0});
  EXPECT_NEAR(model->FishDirection().x, 1, 1e-5);
  EXPECT_NEAR(model->FishDirection().y, 0, 1e-5);
}

// Damage is dealt in whole windows: 0.3 three times makes 0.9 s, and the next 0.1 s closes the
// window and takes 10. With the stick released for another second, the line breaks in the same
// frame in which the second window would close.
TEST_F(StickFight, HealthFallsOnlyWhenAOneSecondWindowCloses) {
  Build();
  Aim({1, 0});
  for (int i = 0; i < 3; ++i) Frame({}, {1, 0}, 0.3f);
  EXPECT_FLOAT_EQ(state->FishData.Health, 100) << "0.9 s deals nothing";
  Frame({}, {1, 0}, 0.1f);
  EXPECT_NEAR(state->FishData.Health, 90, 1e-4) << "full damage in the zone";
  for (int i = 0; i < 4; ++i) Frame({}, {0, 0}, 0.25f);
  EXPECT_NEAR(state->FishData.Health, 90, 1e-4) << "the line broke first";
}

TEST_F(StickFight, OutOfTheZoneForExactlyTheBreakTimeBreaksTheLineBeforeDamage) {
  state->FishData.Health = 4;  // the window closing in the same frame would finish the fish
  Build();
  // Three frames make 0.75 s, still short of the break time of 1 s; the fourth reaches it exactly,
  // and reaching it is enough.
  for (int i = 0; i < 3; ++i) {
    Frame({}, {0, 0});
    EXPECT_FALSE(model->FishingComplete);
  }
  Frame({}, {0, 0});
  EXPECT_TRUE(model->LineIsBroken);
  EXPECT_TRUE(model->FishingComplete);
  // The hint is due after 0.5 s out of the zone, so the end of the fight must have taken it away
  // again.
  EXPECT_FALSE(model->HintNeeded());
  EXPECT_FLOAT_EQ(state->FishData.Health, 4);
}

// Out of the zone one window deals 10 * 0.5 = 5, so 12 falls to 7. The full 10 of the next window
// is more than the 7 left and ends the fight without a break.
TEST_F(StickFight, ReducedDamageOutOfTheZoneAndTheFishFinishedInIt) {
  // The long break time keeps the line whole while the stick stays out of the zone for a full
  // window.
  balancing->Values.TimeToBreakLine = 100;
  state->FishData.Health = 12;
  Build();
  for (int i = 0; i < 4; ++i) Frame({}, {0, 0});
  EXPECT_NEAR(state->FishData.Health, 7, 1e-4);
  EXPECT_EQ(model->PowerStage, player_state::PowerStage::Medium);
  Aim({1, 0});
  for (int i = 0; i < 4; ++i) Frame({}, {1, 0});
  EXPECT_EQ(model->PowerStage, player_state::PowerStage::High);
  EXPECT_TRUE(model->FishingComplete);
  EXPECT_FALSE(model->LineIsBroken);
}

// The first 0.6 s at a rate of 2 gives 1.2, of which the state keeps 1. Five more frames would
// reach 7.2 but stop at 3; then each frame takes 0.6 * 4 = 2.4, so 3 goes to 0.6 and then to 0.
TEST_F(StickFight, TheComboStaysInItsBoundsAndTheRoundKeepsItsWholePart) {
  balancing->Values.TimeToBreakLine = 100;
  Build();
  Aim({1, 0});
  Frame({}, {1, 0}, 0.6f);
  EXPECT_FLOAT_EQ(model->ComboBonus(), 1.2f);
  EXPECT_EQ(state->ComboBonus, 1);
  for (int i = 0; i < 5; ++i) Frame({}, {1, 0}, 0.6f);
  EXPECT_FLOAT_EQ(model->ComboBonus(), 3);
  for (int i = 0; i < 5; ++i) Frame({}, {0, 0}, 0.6f);
  EXPECT_FLOAT_EQ(model->ComboBonus(), 0);
  EXPECT_EQ(state->ComboBonus, 0);
}

TEST_F(StickFight, TheHintShowsAfterItsHeatAndHidesOnceTheHeatHasCooled) {
  balancing->Values.TimeToBreakLine = 100;
  Build();
  Aim({1, 0});
  Frame({}, {0, 0});
  EXPECT_FALSE(model->HintNeeded());
  Frame({}, {0, 0});
  EXPECT_TRUE(model->HintNeeded());
  Frame({}, {1, 0}, 0.2f);
  EXPECT_TRUE(model->HintNeeded()) << "heat 0.3 is not below the hide heat 0.2";
  Frame({}, {1, 0}, 0.2f);
  EXPECT_FALSE(model->HintNeeded());
}

// Eight frames of 0.25 s make the 2 s of rest and twelve more the 3 s of resistance. The raised
// break time is needed because the stick stays released for all 5 s.
TEST_F(StickFight, TheFishCyclesBetweenRestingAndResisting) {
  balancing->Values.TimeToBreakLine = 100;
  Build();
  EXPECT_EQ(state->FishData.FishState, FishState::Resting);
  for (int i = 0; i < 8; ++i) Frame({}, {0, 0});
  EXPECT_EQ(state->FishData.FishState, FishState::Resisting);
  for (int i = 0; i < 12; ++i) Frame({}, {0, 0});
  EXPECT_EQ(state->FishData.FishState, FishState::Resting);
}

}  // namespace
}  // namespace game::fishing::pulling

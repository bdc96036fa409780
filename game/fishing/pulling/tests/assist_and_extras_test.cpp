/*
 * Checks the assist zones, the tap cycle, the long hold and the idle play, mostly by running whole
 * fights. A test first edits the hand-written rows, then builds a FightRig from them, starts the
 * fight, sends presses through rig.Reel and steps frames, mostly of 0.1 s. It then reads the
 * tension from rig.State or resolves a model from the rig's container to look at its state. The
 * expected changes are worked out from speeds per second times the frame time.
 */
#include "game/fishing/pulling/ai_puller_model.h"
#include "game/fishing/pulling/extra_mechanics.h"
#include "game/fishing/pulling/tests/fight_test_support.h"
#include "platform/system/exceptions.h"

namespace game::fishing::pulling::testing {
namespace {

using rig::MakeZone;

// Zones are open below and closed above, so neighbours can share a bound without both matching: at
// 0.3 a zone ending there matches and one starting there does not. The range and the work range
// follow the same rule separately.
TEST(TensionZone, LowerBoundsAreOutsideAndUpperBoundsInside) {
  TensionZoneData zone;
  zone.StartZone = 0.2f;
  zone.EndZone = 0.5f;
  zone.StartWorkZone = 0.3f;
  zone.EndWorkZone = 0.6f;
  EXPECT_FALSE(zone.CheckTensionInRange(0.2f));
  EXPECT_TRUE(zone.CheckTensionInRange(0.5f));
  EXPECT_FALSE(zone.CheckTensionInWorkZone(0.3f));
  EXPECT_TRUE(zone.CheckTensionInWorkZone(0.6f));
  EXPECT_FALSE(zone.RequiresPreUpdate() || zone.RequiresPostUpdate());
  zone.PlayerHoldSpeedInfluence = 2;
  EXPECT_TRUE(zone.RequiresPreUpdate());
}

class AssistTest : public FightTest {
 protected:
  std::shared_ptr<AiPullerModel> Assist(FightRig& rig) { return rig.Container->Resolve<AiPullerModel>(); }
  int32_t SharedZone(FightRig& rig) { return rig.Container->Resolve<AiPullerSharedData>()->ZoneId; }
};

TEST_F(AssistTest, TensionOutsideTheBarIsLookedUpAtItsEnds) {
  struct Case {
    float start;
    int32_t zone;
  };
  // 1.05 is looked up as 1 and falls in zone 2. -0.05 is looked up as 0, which zone 1 excludes as
  // its lower bound, so the result is -1 for no zone. 0.0001 lies just above that bound and gives
  // zone 1.
  for (const Case c : {Case{1.05f, 2}, Case{-0.05f, -1}, Case{0.0001f, 1}}) {
    auto rows = HandRows();
    rows->Zones->Items = {MakeZone(1, 0, 0.5f), MakeZone(2, 0.9f, 1)};
    // Equal minimum and maximum leave the random start draw only one possible result.
    rows->Rod->_rodStartPowerMin = rows->Rod->_rodStartPowerMax = c.start;
    FightRig rig(rows);
    rig.StartFight();
    rig.Frame(0.1f);
    EXPECT_EQ(SharedZone(rig), c.zone) << "start " << c.start;
  }
}

TEST_F(AssistTest, NeutralZonesOnlyNameTheZoneAndNoZoneLeavesTheFrameAlone) {
  auto trace = [&](std::vector<std::shared_ptr<services::balancing::RodTensionEntryConfig>> zones, int32_t& zone) {
    auto rows = HandRows();
    rows->Zones->Items = {zones.begin(), zones.end()};
    // The same seed before each rig gives the three fights the same random draws, which is what
    // allows their tensions to be compared for exact equality.
    platform::engine::Random::InitState(5);
    FightRig rig(rows);
    rig.StartFight();
    std::vector<float> tensions;
    for (int i = 0; i < 20; ++i) {
      rig.Frame(0.1f);
      tensions.push_back(rig.State->TensionBar());
    }
    zone = SharedZone(rig);
    return tensions;
  };
  int32_t neutralZone = 0, noZone = 0, farZone = 0;
  const auto neutral = trace({MakeZone(4, 0, 1)}, neutralZone);
  const auto none = trace({}, noZone);
  // This zone has strong factors but covers only tensions above 0.95. The fight stays below it, so
  // neither its factors nor its id may show.
  const auto far = trace({MakeZone(5, 0.95f, 1, 0.1f, 3, 3, 3)}, farZone);
  EXPECT_EQ(neutral, none);
  EXPECT_EQ(far, none);
  EXPECT_EQ(neutralZone, 4);
  EXPECT_EQ(noZone, -1);
  EXPECT_EQ(farZone, -1);
}

TEST_F(AssistTest, TheFirstFramesChangeIsScaledFromTheTensionBeforeTheStartDraw) {
  auto rows = HandRows();
  // The zone starts at -1 because lower bounds are exclusive: starting at 0 would leave a tension
  // of exactly 0 outside.
  rows->Zones->Items = {MakeZone(1, -1, 1, 0.5f)};
  FightRig rig(rows);
  rig.StartFight();
  rig.Frame(0.1f);
  // 0 before the draw, 0.485 after the core's frame: half of that change.
  EXPECT_NEAR(rig.State->TensionBar(), 0.2425f, 1e-5f);
}

TEST_F(AssistTest, ScaledSpeedsApplyInsideTheZone) {
  auto rows = HandRows();
  // After the bounds come the factor on the whole change, 1, and then the factors for the fish, 2,
  // the rod, 1, and the hold, 3.
  rows->Zones->Items = {MakeZone(1, 0, 1, 1, 2, 1, 3)};
  FightRig rig(rows);
  rig.StartFight();
  rig.Reel->OnPointerDown();
  Run(rig, 5);  // past the 0.3 s hold threshold
  // Measuring one frame after the hold has set in keeps the earlier frames out of the result. The
  // expected change is 0.125, against 0.035 with unscaled speeds.
  const float before = rig.State->TensionBar();
  rig.Frame(0.1f);
  // Hold 0.5 × 3, fish 0.1 × 2, rod 0.05, over 0.1 s.
  EXPECT_NEAR(rig.State->TensionBar() - before, (1.5f - 0.2f - 0.05f) * 0.1f, 1e-5f);
}

TEST_F(AssistTest, TheShiftedCopyGoesInOnceInFrontOfItsZone) {
  auto rows = HandRows();
  rows->Zones->Items = {MakeZone(1, 0, 0.3f), MakeZone(2, 0.3f, 0.6f), MakeZone(3, 0.6f, 1)};
  rows->Rod->_zoneIdDecreasing = 2;
  rows->Rod->_zoneIdDecreasingDeltaMin = rows->Rod->_zoneIdDecreasingDeltaMax = -0.1f;
  // With no press, the fish's 0.1 and the rod's 0.05 per second lower the tension by 0.015 in a
  // 0.1 s frame. From 0.7, five frames leave 0.625, still in zone 3, and twenty leave about 0.4,
  // inside zone 2, where the copy is added.
  rows->Rod->_rodStartPowerMin = rows->Rod->_rodStartPowerMax = 0.7f;
  FightRig rig(rows);
  rig.StartFight();
  auto assist = Assist(rig);
  Run(rig, 5);
  EXPECT_EQ(assist->ZoneModels.size(), 3u) << "not yet in zone 2";
  Run(rig, 15);
  ASSERT_EQ(assist->ZoneModels.size(), 4u);
  const auto& copy = assist->ZoneModels[1];
  EXPECT_EQ(copy.DebugName, "ZoneIdDecreasing Mechanics");
  EXPECT_EQ(copy.ZoneId, 3) << "the last zone's id";
  // Both bounds move by the fixed -0.1, so zone 2's 0.3 to 0.6 becomes 0.2 to 0.5.
  EXPECT_NEAR(copy.StartZone, 0.2f, 1e-6f);
  EXPECT_NEAR(copy.EndZone, 0.5f, 1e-6f);
  Run(rig, 20);
  EXPECT_EQ(assist->ZoneModels.size(), 4u);
  rig.StartFight();
  EXPECT_EQ(assist->ZoneModels.size(), 3u) << "each fight starts from the rod's own zones";
}

TEST_F(AssistTest, ARodWithoutItsDecreasingZoneStartsTheFightDisarmed) {
  auto rows = HandRows();
  rows->Zones->Items = {MakeZone(1, 0, 1)};
  // No zone has the id 9, so there is nothing to copy and the list must keep its single zone.
  rows->Rod->_zoneIdDecreasing = 9;
  FightRig rig(rows);
  rig.StartFight();
  EXPECT_FALSE(rig.Container->Resolve<ZoneIdDecreasingMechanics>()->Armed());
  Run(rig, 20);
  EXPECT_EQ(Assist(rig)->ZoneModels.size(), 1u);
}

TEST(AssistDecorators, TheFishViewRefusesWrites) {
  AiPullerGeneratedFishingConfigDecorator decorator;
  // A try block is used so that the message can be compared as well as the type; FAIL covers the
  // case where nothing is thrown.
  try {
    decorator.SetRestingPowerDecreasing(1);
    FAIL();
  } catch (const platform::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "this implementation should not set value");
  }
}

TEST_F(FightTest, TheFourthTapOfThreeCoefficientsOpensANewCycle) {
  auto rows = HandRows();
  rows->Rod->_tapCoefficients = {0.9f, 0.6f, 0.3f};
  // Long enough that the cycle cannot time out during the four frames, so only the number of taps
  // can restart it.
  rows->Rod->_timeCycle = 100;
  FightRig rig(rows);
  rig.StartFight();
  auto cycled = rig.Container->Resolve<CycledTapReduceCoreMechanicsModel>();
  std::vector<float> multipliers;
  for (int tap = 0; tap < 4; ++tap) {
    // Press and release both come before the frame. The release does not clear Taped, so the frame
    // still sees the tap.
    rig.Reel->OnPointerDown();
    rig.Reel->OnPointerUp();
    rig.Frame(0.1f);
    multipliers.push_back(cycled->Multiplier());
  }
  EXPECT_EQ(multipliers, (std::vector<float>{0.9f, 0.6f, 0.3f, 0.9f}));
  EXPECT_EQ(cycled->CycleTap(), 1);
}

TEST_F(FightTest, ATimedOutCycleStartsOverAtMultiplierOne) {
  auto rows = HandRows();
  rows->Rod->_tapCoefficients = {0.5f, 0.25f};
  rows->Rod->_timeCycle = 0.35f;
  FightRig rig(rows);
  rig.StartFight();
  auto cycled = rig.Container->Resolve<CycledTapReduceCoreMechanicsModel>();
  rig.Reel->OnPointerDown();
  rig.Frame(0.1f);
  EXPECT_FLOAT_EQ(cycled->Multiplier(), 0.5f);
  // Four frames of 0.1 s are already longer than the 0.35 s cycle, so it runs out without another
  // tap.
  Run(rig, 4);
  EXPECT_FLOAT_EQ(cycled->Multiplier(), 1);
  EXPECT_EQ(cycled->CycleTap(), 0);
  rig.Reel->OnPointerDown();
  rig.Frame(0.1f);
  // The new cycle's first tap is the count already applied: the multiplier stays 1.
  EXPECT_FLOAT_EQ(cycled->Multiplier(), 1);
}

TEST_F(FightTest, TheLongHoldBlendsToItsSpeedOnlyInItsZones) {
  for (const bool inZone : {false, true}) {
    auto rows = HandRows();
    // Only zone 7 is in the long hold's list, so zone 8 serves as the control with the same
    // bounds.
    rows->Zones->Items = {MakeZone(inZone ? 7 : 8, 0, 1)};
    rows->LongHold = std::make_shared<services::balancing::LongHoldMechanicsConfig>(0.5f, 1.0f, 0.0f, 0.2f,
                                                                                     std::vector<int32_t>{7});
    rows->Rod->_holdActivateTime = 0.05f;
    // Puts the idle play's start far out of reach; otherwise the held press could hand the tension
    // to the scripted steps.
    rows->Process->_idlePlayingTime = 1000;
    // A low start leaves room to rise: at the core's 0.035 a frame, 18 frames lead to about 0.73,
    // still inside the zone.
    rows->Rod->_rodStartPowerMin = rows->Rod->_rodStartPowerMax = 0.1f;
    FightRig rig(rows);
    rig.StartFight();
    rig.Reel->OnPointerDown();
    Run(rig, 18);
    const float before = rig.State->TensionBar();
    rig.Frame(0.1f);
    const float change = rig.State->TensionBar() - before;
    if (inZone)
      EXPECT_NEAR(change, 0.2f * 0.1f, 1e-5f) << "fully blended into the steady speed";
    else
      EXPECT_NEAR(change, (0.5f - 0.1f - 0.05f) * 0.1f, 1e-5f) << "the core's own change";
  }
}

class IdlePlayTest : public FightTest {
 protected:
  // Each inner list is one scripted step whose last two numbers bound its speed; equal pairs make
  // the step predictable. A speed of 0.2 moves the tension by 0.02 in a 0.1 s frame.
  std::shared_ptr<FightRows> IdleRows(std::vector<std::vector<float>> steps) {
    auto rows = HandRows();
    rows->Behaviours = {rig::MakeBehaviours(steps)};
    rows->Process->_idlePlayingTime = 0.5f;
    rows->Rod->_holdActivateTime = 0.1f;
    return rows;
  }
  static bool AssistOn(FightRig& rig) { return rig.Container->Resolve<AiPullerModel>()->Activated().Get(); }
};

TEST_F(IdlePlayTest, HoldingTheFirstPressHandsTheTensionToTheScriptedSteps) {
  FightRig rig(IdleRows({{0.3f, 0.3f, 0.2f, 0.2f}}));
  rig.StartFight();
  auto idle = rig.Container->Resolve<IdlePlayingMechanics>();
  rig.Reel->OnPointerDown();
  // Seven frames last 0.7 s, past the idle time of 0.5 s set in IdleRows, so the script is already
  // in control when the change is measured.
  Run(rig, 7);
  EXPECT_EQ(idle->CurrentStep(), 0);
  EXPECT_FALSE(AssistOn(rig)) << "the other extras are off while scripted";
  const float before = rig.State->TensionBar();
  rig.Frame(0.1f);
  EXPECT_NEAR(rig.State->TensionBar() - before, 0.02f, 1e-5f);
  Run(rig, 10);
  EXPECT_EQ(idle->CurrentStep(), 0) << "a one-step set repeats its step";
  rig.Reel->OnPointerUp();
  rig.Frame(0.1f);
  EXPECT_FALSE(idle->Activated().Get());
  EXPECT_TRUE(AssistOn(rig)) << "ending gives control back";
}

TEST_F(IdlePlayTest, ASecondPressEndsTheIdlePlayAndAnEmptySetEndsItAtOnce) {
  {
    FightRig rig(IdleRows({{0.3f, 0.3f, 0.2f, 0.2f}}));
    rig.StartFight();
    rig.Reel->OnPointerDown();
    rig.Reel->OnPointerUp();
    Run(rig, 2);
    rig.Reel->OnPointerDown();
    rig.Frame(0.1f);
    EXPECT_FALSE(rig.Container->Resolve<IdlePlayingMechanics>()->Activated().Get());
  }
  // The press is never released here, so the idle play has to end because the set has no steps,
  // not because of the pointer.
  FightRig rig(IdleRows({}));
  rig.StartFight();
  rig.Reel->OnPointerDown();
  Run(rig, 4);
  EXPECT_FALSE(rig.Container->Resolve<IdlePlayingMechanics>()->Activated().Get());
  EXPECT_TRUE(AssistOn(rig));
}

TEST_F(IdlePlayTest, AOneSignedScriptedSpeedStopsAtTheBarsBounds) {
  FightRig rig(IdleRows({{100, 100, -3, -3}}));
  rig.StartFight();
  rig.Reel->OnPointerDown();
  // At -3 per second each frame would take off 0.3, so the tension would pass the lower end within
  // a few frames and drift on if nothing stopped it.
  for (int i = 0; i < 100; ++i) {
    rig.Frame(0.1f);
    EXPECT_GE(rig.State->TensionBar(), -0.05f);
  }
  EXPECT_FLOAT_EQ(rig.State->TensionBar(), -0.05f);
  // The history is checked as well because a value recorded before being limited would not show in
  // the tension read after the frame.
  EXPECT_GE(*rig.Tensions->Min(), -0.05f) << "the round's history holds no drifted values";
}

}  // namespace
}  // namespace game::fishing::pulling::testing

/*
 * Tests the core fight model without the extra mechanics, with numbers that can be worked out by
 * hand. A test usually takes the base rows, changes the few values it is about, builds a rig from
 * them, starts the fight and then steps it in frames of 0.1 s. Input goes to the reel directly or
 * through a callback that receives the frame number. Results are read from the shared fishing
 * state, from the model's snapshot and, for a few tests, from the captured log. Because the rows
 * use single-value ranges, a changed expectation points to changed arithmetic rather than to a
 * different draw.
 */
#include "game/fishing/pulling/core_mechanics_model.h"

#include <cmath>
#include <limits>
#include <optional>

#include "game/fishing/pulling/tests/fight_test_support.h"
#include "platform/system/exceptions.h"

namespace game::fishing::pulling::testing {
namespace {

using Op = Orvendal::Logger::CapturingLogWriter::Op;

TEST_F(FightTest, TheFirstTenFramesFollowTheHandCheckedSums) {
  FightRig rig(HandRows(), /*composite=*/false);
  rig.StartFight();
  EXPECT_FLOAT_EQ(rig.State->TensionBar(), 0.5f);
  for (int n = 1; n <= 10; ++n) {
    rig.Frame(0.1f);
    // The fish pulls 0.1 and the rod 0.05 a second; energy fills 0.5 a second above 0.3.
    EXPECT_NEAR(rig.State->TensionBar(), 0.5f - 0.015f * n, 1e-5f) << "frame " << n;
    EXPECT_NEAR(rig.State->EnergyBar(), 0.05f * n, 1e-5f) << "frame " << n;
    EXPECT_EQ(rig.State->FishData.Health, 100) << "no damage within the first second, frame " << n;
    EXPECT_EQ(rig.State->FishData.FishState, FishState::Resting);
  }
  // Damage is booked for whole seconds, so two more frames carry the clock clearly past the first
  // one.
  Run(rig, 2);
  // The first whole second's damage: the tensions of its ten frames × 10 × 0.1 s.
  const float firstSecond = 5.0f - 0.015f * 55;
  EXPECT_NEAR(rig.State->FishData.Health, 100 - firstSecond, 0.1f);
  EXPECT_FALSE(rig.Complete());
}

TEST_F(FightTest, AResetSetsTheTapDurationAndTheHoldTimerCountsFromThePress) {
  auto rows = HandRows();
  rows->Rod->_delayToGainPowerMoveEnergyByHold = 0.1f;
  rows->Rod->_rodRotateEnergyGain = 1;
  // With the tension-based gain at zero, and the tap gain already zero in the base rows, energy
  // can come from the hold alone.
  rows->Rod->_powerEnergyGain = 0;
  rows->Fish->timeStartMin = 0.1f;
  rows->Fish->twickStart = 1;
  rows->Fish->twickDuration = 10;
  rows->Fish->twickStartDuration = 1;
  rows->Fish->twickEnd = 0;
  rows->Fish->twickEndDuration = 1;
  FightRig rig(rows, false);
  rig.StartFight();
  EXPECT_FLOAT_EQ(rig.Reel->TapDuration(), 0.3f);
  rig.Reel->OnPointerDown();
  // Two frames are 0.2 s: past the 0.1 s hold delay but short of the 0.3 s at which a press
  // becomes a hold.
  Run(rig, 2);
  ASSERT_FALSE(rig.Reel->Holding()) << "still a tap by the reel's measure";
  // Hold energy and twitch both run from the press, not from Holding.
  EXPECT_GT(rig.State->EnergyBar(), 0);
  EXPECT_GT(rig.Core->Snapshot().TwickTime, 0);
}

TEST_F(FightTest, ATapReachingTheAccumulationLimitCountsAndOnePastItDoesNot) {
  FightRig rig(HandRows(), false);
  rig.StartFight();
  // Frozen game time: taps add up without the owed time running down.
  platform::engine::Time::SetTimeScale(0);
  // A tap owes 0.5 s and the limit is 2 × 0.5 = 1.0. The second tap lands exactly on it and
  // counts; the third would make 1.5 and adds nothing.
  const float expected[] = {0.5f, 1.0f, 1.0f};
  for (float owed : expected) {
    rig.Reel->OnPointerDown();
    rig.Reel->OnPointerUp();
    rig.Frame(0.1f);
    EXPECT_FLOAT_EQ(rig.Core->Snapshot().TapAcummulatingTime, owed);
  }
  EXPECT_EQ(rig.Core->Snapshot().Taps, 3) << "a refused tap is still a tap";
}

TEST_F(FightTest, AnOldTapEmptiesTheWholeQueue) {
  auto rows = HandRows();
  rows->Process->_tapWindow = 0.35f;
  FightRig rig(rows, false);
  rig.StartFight();
  rig.OnInput = [&](int64_t frame) {
    // A press is enough to count as a tap; no release is sent here.
    if (frame == 0 || frame == 2) rig.Reel->OnPointerDown();
  };
  Run(rig, 3);
  EXPECT_EQ(rig.Core->Snapshot().Taps, 2);
  // By the fifth frame the first tap is 0.4 s old, beyond the 0.35 s window, while the second is
  // only 0.2 s old and would still fit.
  Run(rig, 2);
  EXPECT_EQ(rig.Core->Snapshot().Taps, 0) << "the newer tap goes with the old one";
}

TEST_F(FightTest, ZeroTensionStartsTheBreakTimerOnlyWhenTheFlagIsOn) {
  for (const bool zeroBreaks : {false, true}) {
    auto rows = HandRows();
    rows->ZeroTensionBreaksLine = zeroBreaks;
    // From a start of 0 the first frame already takes the tension below zero, and 20 frames are 2
    // s, well beyond the 0.5 s break time.
    rows->Rod->_rodStartPowerMin = rows->Rod->_rodStartPowerMax = 0;
    FightRig rig(rows, false);
    rig.StartFight();
    Run(rig, 20);
    EXPECT_LT(rig.State->TensionBar(), 0);
    EXPECT_EQ(rig.Core->LineIsBroken(), zeroBreaks) << "flag " << zeroBreaks;
  }
}

TEST_F(FightTest, TensionStaysWithinItsBoundsAndBreaksAfterTheTimer) {
  struct Case {
    float hold, fishPull, bound;
  };
  // The first case drives the tension up with a strong hold, the second drives it down with a
  // strong fish; each must stop 0.05 outside the 0 to 1 range.
  for (const Case c : {Case{5, 0, 1.05f}, Case{0, 5, -0.05f}}) {
    auto rows = HandRows();
    rows->Rod->_rodSpeedHold = c.hold;
    rows->Fish->restingSpeedDecreasingMin = rows->Fish->restingSpeedDecreasingMax = c.fishPull;
    rows->ZeroTensionBreaksLine = true;
    // The timer outlasts the 3 s run, and the immediate break value of 2 is above the upper bound,
    // so the line holds while the tension rests at its limit.
    rows->Rod->_timeToBreakTheLine = 100;
    FightRig rig(rows, false);
    rig.StartFight();
    rig.Reel->OnPointerDown();
    for (int i = 0; i < 30; ++i) {
      rig.Frame(0.1f);
      EXPECT_GE(rig.State->TensionBar(), -0.05f);
      EXPECT_LE(rig.State->TensionBar(), 1.05f);
    }
    EXPECT_FLOAT_EQ(rig.State->TensionBar(), c.bound);
  }
}

TEST_F(FightTest, APowerMoveKeepsTheLineWholeAndEndsWithTheFishResting) {
  auto rows = HandRows();
  rows->Rod->_rodSpeedHold = 5;
  // 10 a second over 0.1 s fills the bar in a single frame, so the move waits only for the swipe.
  rows->Rod->_powerEnergyGain = 10;
  rows->Rod->_timeToBreakTheLine = 0.3f;
  FightRig rig(rows, false);
  rig.StartFight();
  rig.Reel->OnPointerDown();
  rig.Reel->EndDrag();  // swipe done, the button released
  // This press clears the swipe just made. The move therefore depends on the drag that ends in
  // frame 1.
  rig.Reel->OnPointerDown();
  rig.OnInput = [&](int64_t frame) {
    if (frame == 1) rig.Reel->EndDrag();
  };
  Run(rig, 2);
  ASSERT_TRUE(rig.Core->IsPowerMoveActive());
  EXPECT_EQ(rig.State->PowerMoveActivations, 1);
  // A press during the move clears the swipe, so no second move follows.
  rig.Reel->OnPointerDown();
  // During a move the tension keeps to 0 and 1, tighter than the usual -0.05 to 1.05. The eight
  // frames also exceed the 0.3 s break time, so a running timer would show.
  for (int i = 0; i < 8; ++i) {
    rig.Frame(0.1f);
    EXPECT_GE(rig.State->TensionBar(), 0);
    EXPECT_LE(rig.State->TensionBar(), 1);
    EXPECT_FALSE(rig.Core->LineIsBroken());
    EXPECT_LT(rig.State->EnergyBar(), 1) << "the bar drains over the move";
  }
  // Eight and three frames make 1.1 s, just over the move's duration of 1 s.
  Run(rig, 3);
  EXPECT_FALSE(rig.Core->IsPowerMoveActive());
  EXPECT_EQ(rig.State->FishData.FishState, FishState::Resting);
}

TEST_F(FightTest, EnergyRefilledAfterAMoveStartsASecondOneWithoutANewSwipe) {
  auto rows = HandRows();
  rows->Rod->_powerEnergyGain = 100;
  // A move lasts two frames and the bar refills in one, so ten frames have room for more than one
  // move although the drag ended only once.
  rows->Rod->_movePowerDuration = 0.2f;
  FightRig rig(rows, false);
  rig.StartFight();
  rig.Reel->OnPointerDown();
  rig.Reel->EndDrag();
  Run(rig, 10);
  EXPECT_GE(rig.State->PowerMoveActivations, 2) << "the swipe stays set until the next press";
}

TEST_F(FightTest, AFishWithoutHealthIsCaughtOnTheFirstFrame) {
  auto rows = HandRows();
  rows->Health = 0;
  FightRig rig(rows, false);
  rig.StartFight();
  rig.Frame(0.1f);
  EXPECT_TRUE(rig.Core->FishIsCaught());
  EXPECT_TRUE(rig.Fight->FishingComplete());
}

TEST_F(FightTest, PowerMovesOffKeepEnergyAtZeroAndStartNoMove) {
  auto rows = HandRows();
  rows->PowerMoveEnabled = false;
  // Tension starts above the energy level and the swipe is set, so with this gain a move would
  // start almost at once; the switch alone holds it back.
  rows->Rod->_powerEnergyGain = 100;
  FightRig rig(rows, false);
  rig.StartFight();
  rig.Reel->OnPointerDown();
  rig.Reel->EndDrag();
  Run(rig, 10);
  EXPECT_EQ(rig.State->EnergyBar(), 0);
  EXPECT_FALSE(rig.Core->IsPowerMoveActive());
  EXPECT_EQ(rig.State->PowerMoveActivations, 0);
}

TEST_F(FightTest, AClampBelowTheBreakingPointsMakesTheLineUnbreakable) {
  auto rows = HandRows();
  rows->Rod->_rodSpeedHold = 10;
  rows->Rod->_powerValueToBrokeLineImmediately = 0.95f;
  rows->Rod->_timeToBreakTheLine = 0.1f;
  FightRig rig(rows, false);
  rig.StartFight();
  // The clamp's top of 0.9 stays under the immediate break value of 0.95, and 5 s of strong hold
  // with a 0.1 s break time must not break the line.
  rig.Fight->SetTensionClamp(TensionRange{0.05f, 0.9f});
  rig.Reel->OnPointerDown();
  Run(rig, 50);
  EXPECT_FALSE(rig.Core->LineIsBroken());
  EXPECT_FLOAT_EQ(rig.State->TensionBar(), 0.9f);
  rig.Fight->SetTensionClamp(std::nullopt);
  // One free frame adds up to 10 × 0.1 = 1 to the tension, which then passes 0.95.
  Run(rig, 1);
  EXPECT_TRUE(rig.Core->LineIsBroken()) << "without the clamp the immediate break applies";
}

TEST_F(FightTest, ACatchThatIsNoFishRestsForTheWholeFight) {
  auto rows = HandRows();
  rows->IsFish = false;
  rows->Fish->startState = 1;
  FightRig rig(rows, false);
  rig.StartFight();
  // The largest float as state time means the rest cannot run out. The 200 frames are 20 s, twice
  // the rest a fish has in the base rows.
  EXPECT_EQ(rig.Core->Snapshot().CurrentStateTime, std::numeric_limits<float>::max());
  Run(rig, 200);
  EXPECT_EQ(rig.State->FishData.FishState, FishState::Resting);
}

TEST_F(FightTest, FishStatesCycleAndAreLogged) {
  auto rows = HandRows();
  rows->Fish->passiveFishRestingTimeMin = rows->Fish->passiveFishRestingTimeMax = 0.25f;
  rows->Fish->passiveFishResistingTimeMin = rows->Fish->passiveFishResistingTimeMax = 0.25f;
  FightRig rig(rows, false);
  rig.StartFight();
  // Six frames are 0.6 s, enough for two changes at 0.25 s each. The starting state writes no log
  // line, so the list begins with Resisting.
  Run(rig, 6);
  EXPECT_EQ(logWriter->Texts(Op::Debug),
            (std::vector<std::string>{"[Fish State] Resisting", "[Fish State] Resting"}));
}

TEST_F(FightTest, AnUnknownFishTypeFailsTheDurationDraw) {
  auto rows = HandRows();
  rows->FishType = static_cast<player_state::FishType>(7);
  FightRig rig(rows, false);
  try {
    // The durations are drawn while the fight starts, so the error comes from here and not from
    // the first frame.
    rig.StartFight();
    FAIL() << "no error";
  } catch (const platform::ArgumentException& error) {
    EXPECT_NE(std::string(error.what()).find("This case is unprocessable"), std::string::npos) << error.what();
  }
}

TEST_F(FightTest, ANaNTensionIsRefusedAndThePreviousValueStays) {
  auto rows = HandRows();
  rows->Rod->_rodSpeedHold = std::numeric_limits<float>::quiet_NaN();
  FightRig rig(rows, false);
  rig.StartFight();
  rig.Reel->OnPointerDown();
  Run(rig, 5);
  EXPECT_FALSE(std::isnan(rig.State->TensionBar()));
  // NaN is unequal to itself, so this comparison fails for NaN too.
  EXPECT_EQ(rig.State->TensionBar(), rig.State->TensionBar());
  const auto errors = logWriter->Texts(Op::Error);
  // Must be an ASSERT: front() on an empty vector is undefined.
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.front(), "TensionBar set to NaN");
}

TEST_F(FightTest, PowerMoveDamageWrapsAsA32BitProduct) {
  auto rows = HandRows();
  // 65536 × 65536 wraps to 0: the move deals nothing, and nothing overflows.
  rows->Rod->_damage = 65536;
  rows->Rod->_powerMoveDamage = 65536;
  // The move has to last through all 25 following frames, or ordinary damage would return and hide
  // the result.
  rows->Rod->_movePowerDuration = 100;
  rows->Rod->_powerEnergyGain = 100;
  FightRig rig(rows, false);
  rig.StartFight();
  rig.Reel->OnPointerDown();
  rig.Reel->EndDrag();
  Run(rig, 3);
  ASSERT_TRUE(rig.Core->IsPowerMoveActive());
  const float before = rig.State->FishData.Health;
  Run(rig, 25);
  EXPECT_LE(before - rig.State->FishData.Health, 2.0f) << "only the pre-move leftover of the window";
}

TEST_F(FightTest, DamageDependsOnTheZoneTheTensionIsIn) {
  struct Case {
    float startPower;
    float perSecond;
  };
  // Below 0.2: line's lower percent × reel damage; between: tension × reel damage.
  for (const Case c : {Case{0.1f, 0.5f * 10}, Case{0.5f, 0.5f * 10}}) {
    auto rows = HandRows();
    rows->Rod->_rodStartPowerMin = rows->Rod->_rodStartPowerMax = c.startPower;
    // With neither rod nor fish pulling, the tension stays at its start value and the damage is
    // the same in each frame.
    rows->Rod->_rodPowerDecreasing = 0;
    rows->Fish->restingSpeedDecreasingMin = rows->Fish->restingSpeedDecreasingMax = 0;
    FightRig rig(rows, false);
    rig.StartFight();
    Run(rig, 12);
    EXPECT_NEAR(100 - rig.State->FishData.Health, c.perSecond, 0.05f) << "start " << c.startPower;
  }
}

// The area's explore bonus scales the damage by the unlock progress, on top
// of a Speed booster's effect.
TEST_F(FightTest, DamageScalesByTheAreaProgressAndTheSpeedBooster) {
  struct Case {
    float coef;
    float progress;
    std::optional<float> booster;
    float perSecond;
  };
  // The base is 0.5 × 10 = 5. The area factor is 1 + coefficient × progress, so 0.5 and 0.5 give
  // 1.25 and 6.25 damage; the booster doubles that to 12.5. A zero in either place leaves 5.
  const Case cases[] = {{0, 0.5f, std::nullopt, 5},      {0.5f, 0, std::nullopt, 5},
                        {0.5f, 0.5f, std::nullopt, 6.25f}, {0.5f, 0.5f, 2.0f, 12.5f}};
  for (const auto& c : cases) {
    auto rows = HandRows();
    rows->Rod->_rodStartPowerMin = rows->Rod->_rodStartPowerMax = 0.5f;
    rows->Rod->_rodPowerDecreasing = 0;
    rows->Fish->restingSpeedDecreasingMin = rows->Fish->restingSpeedDecreasingMax = 0;
    rows->AreaExploreBonusCoef = c.coef;
    rows->AreaProgress = c.progress;
    rows->SpeedBooster = c.booster;
    FightRig rig(rows, false);
    rig.StartFight();
    // Twelve frames are 1.2 s, so exactly one whole second of damage is booked.
    Run(rig, 12);
    EXPECT_NEAR(100 - rig.State->FishData.Health, c.perSecond, 0.05f)
        << "coefficient " << c.coef << ", progress " << c.progress << ", booster " << c.booster.value_or(0);
  }
}

}  // namespace
}  // namespace game::fishing::pulling::testing

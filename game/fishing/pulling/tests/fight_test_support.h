/*
 * Provides the base rows and the fixture that the fight tests build on. A test takes fresh rows,
 * changes what it needs, hands them to a rig and steps the rig with the fixture's helper. The
 * fixture also controls three process-wide things, the random seed, the logger and the time scale,
 * so that one test does not affect the next.
 */
#pragma once
// A hand-checkable fight: single-value ranges, a passive fish resting for
// 10 s that pulls 0.1 a second, a rod that pulls back 0.05, taps that add
// nothing, a hold speed of 0.5, start tension 0.5, no twitch, no zones, damage 10
// between the zone limits 0.2 and 0.8.
#include <gtest/gtest.h>

#include <memory>

#include "game/fishing/pulling/rig/fight_rig.h"
#include "libs/foundation/capturing_log_writer.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/time.h"

namespace game::fishing::pulling::testing {

using rig::FightRig;
using rig::FightRows;

// Each call makes new rows, so changes stay within one test. The expected sums in the tests rest
// on these values; altering one here moves them.
inline std::shared_ptr<FightRows> HandRows() {
  auto rows = std::make_shared<FightRows>();
  auto& fish = *rows->Fish;
  fish.restingSpeedDecreasingMin = fish.restingSpeedDecreasingMax = 0.1f;
  fish.resistingSpeedDecreasingMin = fish.resistingSpeedDecreasingMax = 0.2f;
  fish.startSpeedDecreasingMin = fish.startSpeedDecreasingMax = 0.3f;
  fish.passiveFishRestingTimeMin = fish.passiveFishRestingTimeMax = 10;
  fish.passiveFishResistingTimeMin = fish.passiveFishResistingTimeMax = 2;
  fish.startState = 0;
  auto& rod = *rows->Rod;
  rod._rodStartPowerMin = rod._rodStartPowerMax = 0.5f;
  rod._rodPowerDecreasing = 0.05f;
  rod._rodSpeedTap = 0;
  rod._rodTapSpeedingDuration = 0.5f;
  rod._rodMaxTapAccumulation = 2;
  rod._rodSpeedHold = 0.5f;
  rod._holdActivateTime = 0.3f;
  rod._timeCycle = 1;
  rod._timeToBreakTheLine = 0.5f;
  // Above the highest tension the bar can reach, 1.05, so the immediate break stays off until a
  // test lowers it.
  rod._powerValueToBrokeLineImmediately = 2;
  rod._rodPowerLevelToGainEnergy = 0.3f;
  rod._powerEnergyGain = 0.5f;
  rod._rodPowerLevelToGainEnergyTAP = 0;
  rod._rodTapEnergyGain = 0;
  // Far longer than these fights, so holding gives no energy unless a test shortens the delay.
  rod._delayToGainPowerMoveEnergyByHold = 1000;
  rod._movePowerDuration = 1;
  rod._damage = 10;
  rod._powerMoveDamage = 3;
  rod._lowerLimitDamageZone = 0.2f;
  rod._upperLimitDamageZone = 0.8f;
  rows->Process->_tapWindow = 10;
  rows->Process->_maxTaps = 100;
  rows->Process->_idlePlayingTime = 1;
  rows->Reel.Damage = 10;
  rows->Line.LowerLimitDamagePercent = 0.5f;
  rows->Line.UpperLimitDamagePercent = 0.25f;
  return rows;
}

class FightTest : public ::testing::Test {
 protected:
  FightTest() : logWriter(Orvendal::Logger::CapturingLogWriter::InstallGlobal()) { platform::engine::Random::InitState(7); }
  // Restores the global time scale, since a test may have frozen it, and detaches the capturing
  // logger.
  ~FightTest() override {
    platform::engine::Time::SetTimeScale(1);
    Orvendal::Logger::Log::SetLogger(nullptr);
  }
  // Simulated time is frames × dt, so 12 frames at the default step are 1.2 s.
  static void Run(FightRig& rig, int frames, float dt = 0.1f) {
    for (int i = 0; i < frames; ++i) rig.Frame(dt);
  }
  std::shared_ptr<Orvendal::Logger::CapturingLogWriter> logWriter;
};

}  // namespace game::fishing::pulling::testing

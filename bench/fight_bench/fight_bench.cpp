// One frame of the pulling fight in three settings, each against the same
// frame's arithmetic written straight-line on plain floats, both run through
// the frame driver (so both carry the same loop cost): holding in an assist
// zone with long hold and cycled taps; scripted idle play; a power move. It
// prints each ratio (aim: at most 5), each frame's share of a 60 fps budget,
// and the heap allocations over ten seconds of frames after the first (only
// the round's tension history is expected to grow). Then the slack line
// against its known curve, and a whole Pulling frame of the location scene,
// played by the real client in-process, against the same scene's hub frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "bench/platform_bench/ratio_reporter.h"
#include "game/fishing/pulling/rig/fight_rig.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/time.h"

#include "bench/common/counting_allocator.h"
#include "bench/fight_bench/line_bench.h"
#include "bench/fight_bench/scene_frame.h"

namespace {

namespace rig = game::fishing::pulling::rig;
namespace pulling = game::fishing::pulling;
// Frame step in seconds. The frame counts below rest on it: 120 frames are two seconds and 600 are
// ten.
constexpr float kDt = 1.0f / 60;

// Selects the rig's rows and scripted input, and the flags of the plain baseline.
enum class Setting { AssistHold, IdlePlay, PowerMove };

// Builds the fight's configuration. Just two values depend on the setting, the power move's
// duration and the idle time; the rest is shared. PlainFight repeats many of these numbers as
// literals, so a change here needs the same change there.
std::shared_ptr<rig::FightRows> RowsFor(Setting setting) {
  auto rows = std::make_shared<rig::FightRows>();
  auto& fish = *rows->Fish;
  fish.restingSpeedDecreasingMin = 0.1f, fish.restingSpeedDecreasingMax = 0.2f;
  fish.resistingSpeedDecreasingMin = 0.3f, fish.resistingSpeedDecreasingMax = 0.4f;
  fish.twickStart = 0.1f, fish.twickEnd = 0.1f, fish.twickDuration = 1, fish.twickCycle = 0.5f;
  fish.timeStartMin = 0.5f;
  auto& rod = *rows->Rod;
  // Equal bounds leave no spread in the starting power; 0.5 is also the plain frame's starting
  // tension.
  rod._rodStartPowerMin = rod._rodStartPowerMax = 0.5f;
  rod._rodPowerDecreasing = 0.05f;
  rod._rodSpeedTap = 0.6f, rod._rodTapSpeedingDuration = 0.2f, rod._rodMaxTapAccumulation = 3;
  rod._rodSpeedHold = 0.3f, rod._holdActivateTime = 0.2f, rod._timeCycle = 1;
  rod._tapCoefficients = {1, 0.8f, 0.6f};
  rod._timeToBreakTheLine = 1, rod._powerValueToBrokeLineImmediately = 2;
  rod._rodPowerLevelToGainEnergy = 0.4f, rod._powerEnergyGain = 0.2f, rod._rodTapEnergyGain = 0.05f;
  rod._rodRotateEnergyGain = 0.05f, rod._delayToGainPowerMoveEnergyByHold = 1;
  // A billion seconds keeps the power move from running out while frames are measured. The plain
  // frame divides its remaining time by the same number.
  rod._movePowerDuration = setting == Setting::PowerMove ? 1e9f : 1;
  rod._damage = 10, rod._powerMoveDamage = 3;
  rod._lowerLimitDamageZone = 0.2f, rod._upperLimitDamageZone = 0.8f;
  rows->Process->_tapWindow = 1, rows->Process->_maxTaps = 10;
  // Half a second lets idle play begin during the warm-up; the huge value keeps it out of the
  // other settings.
  rows->Process->_idlePlayingTime = setting == Setting::IdlePlay ? 0.5f : 1e9f;
  // The plain frame picks from the same bounds, 0.3 and 0.7, and repeats three of the multipliers
  // of each zone: for the middle one 0.9, 1.1 and 0.8.
  rows->Zones->Items = {rig::MakeZone(1, 0, 0.3f, 1.2f, 0.8f, 1.3f, 1.2f), rig::MakeZone(2, 0.3f, 0.7f, 0.9f, 1.1f, 0.9f, 0.8f),
                        rig::MakeZone(3, 0.7f, 1, 0.7f, 1.3f, 0.7f, 0.6f)};
  rows->LongHold = std::make_shared<game::services::balancing::LongHoldMechanicsConfig>(0.5f, 1, 0.1f, 0.05f,
                                                                                     std::vector<int32_t>{2});
  rows->Behaviours = {rig::MakeBehaviours({{0.5f, 1, -0.2f, -0.1f}, {0.5f, 1, 0.1f, 0.2f}})};
  rows->Reel.Damage = 10;
  rows->Line = {0.3f, 0.4f};
  // Far beyond any damage dealt here, so the fight does not end while the benchmark chooses its
  // iteration count.
  rows->Health = 1e30f;
  return rows;
}

// A running fight of the setting, past its first frames.
std::unique_ptr<rig::FightRig> StartedRig(Setting setting) {
  // A fixed seed, set before the rig is built, makes repeated runs draw the same random numbers.
  platform::engine::Random::InitState(1);
  auto fight = std::make_unique<rig::FightRig>(RowsFor(setting));
  fight->StartFight();
  // Keeps tension inside the middle zone, 0.3 to 0.7, and away from the line's breaking point.
  // PlainFight applies the same clamp.
  fight->Fight->SetTensionClamp(pulling::TensionRange{0.35f, 0.65f});
  // The handler is stored in the rig itself, so it captures a plain pointer. The rig stays at the
  // same heap address when the unique_ptr is returned.
  auto* f = fight.get();
  fight->OnInput = [f, setting](int64_t frame) {
    if (frame == 0) f->Reel->OnPointerDown();
    // Presses on frames 10, 30, 50 and so on, three a second, on top of the press of frame 0.
    if (setting == Setting::AssistHold && frame % 20 == 10) f->Reel->OnPointerDown();
    // Ends the first press and fills the energy bar one frame ahead, so that the press on frame 2
    // finds it full.
    if (setting == Setting::PowerMove && frame == 1) f->Reel->EndDrag(), f->State->SetEnergyBar(1);
    if (setting == Setting::PowerMove && frame == 2) f->Reel->OnPointerDown();
  };
  // Two seconds of warm-up, longer than the half-second idle and long-hold delays, so the timed
  // frames start with those already passed.
  for (int i = 0; i < 120; ++i) fight->Frame(kDt);
  return fight;
}

// Uses a fresh rig and reads the counter after its warm-up, so the difference covers the 600
// frames and not the construction.
std::size_t AllocationsOverTenSeconds(Setting setting) {
  auto fight = StartedRig(setting);
  const std::size_t before = bench_common::allocations.load();
  for (int i = 0; i < 600; ++i) fight->Frame(kDt);
  return bench_common::allocations.load() - before;
}

// The same frame on plain floats: taps and hold, twitch, pull-backs, clamps,
// the zone's scaling, the long-hold blend, the break timer, energy and damage.
struct PlainFight {
  float tension = 0.5f, energy = 0, health = 1e30f, damageTime = 0, damageSum = 0, breakTime = 0, owedTap = 0,
        twickTime = 0, holdTime = 0, longHold = 0, stateTime = 5, moveTime = 0, scripted = 0.15f;
  int frame = 0;
  bool powerMove = false, idle = false;

  void Frame(float dt) {
    ++frame;
    const bool tap = frame % 20 == 10;
    holdTime += dt;
    owedTap = std::max(0.0f, owedTap - dt);
    // A tap adds 0.2 s of pull, up to 0.6 s owed. Taps come a third of a second apart, so one is
    // used up before the next.
    if (tap && owedTap + 0.2f <= 0.6f) owedTap += 0.2f;
    stateTime -= dt;
    if (stateTime <= 0) stateTime = 1.5f;
    // Kept before any change, because the zone's influence and the long hold scale this frame's
    // movement and not the tension itself.
    const float previous = tension;
    const float zoneTension = std::clamp(tension, 0.0f, 1.0f);
    const float fishMult = zoneTension <= 0.3f ? 0.8f : zoneTension <= 0.7f ? 1.1f : 1.3f;
    const float holdMult = zoneTension <= 0.3f ? 1.2f : zoneTension <= 0.7f ? 0.8f : 0.6f;
    const float influence = zoneTension <= 0.3f ? 1.2f : zoneTension <= 0.7f ? 0.9f : 0.7f;
    if (powerMove) {
      moveTime -= dt;
      energy = std::clamp(moveTime / 1e9f, 0.0f, 1.0f);
    } else {
      if (owedTap > 0) tension += 0.6f * dt * 0.8f;
      tension += 0.3f * holdMult * dt;
      twickTime += dt;
      // One second of twitch and half a second of pause make the 1.5 s cycle.
      if (twickTime > 1.5f) twickTime = 0;
      tension += (twickTime < 1 ? 0.5f : 0.0f) * dt;
      tension -= 0.05f * dt;
      tension -= 0.15f * fishMult * dt;
      tension = std::clamp(tension, 0.35f, 0.65f);
      tension = std::clamp(tension, -0.05f, 1.05f);
      // Scales the movement left after the clamps: from 0.50 to 0.51 with influence 0.9 gives
      // 0.509.
      tension = previous + (tension - previous) * influence;
      longHold += dt;
      // The blend starts after half a second of holding and is complete a second later; at 1.0 s
      // it is 0.5.
      const float k = std::clamp(longHold - 0.5f, 0.0f, 1.0f);
      const float d = tension - previous;
      // Moves from the computed change, at k of 0, to a steady rise of 0.05 a second, at k of 1.
      tension = previous + d + (0.05f * dt - d) * k;
      // Replaces the result after all the arithmetic above has run, so the idle baseline still
      // pays for the whole frame.
      if (idle) tension = std::clamp(previous + scripted * dt, -0.05f, 1.05f);
      // Time over the limit must be unbroken: one frame at or below 1 sets it back to zero.
      breakTime = tension > 1 ? breakTime + dt : 0;
      if (tension >= 0.4f) energy = std::clamp(energy + 0.2f * dt, 0.0f, 1.0f);
      if (holdTime >= 1) energy = std::clamp(energy + 0.05f * dt, 0.0f, 1.0f);
    }
    // Damage lands about once a second as the average rate. With 5.05 gathered over 1.01 s, 5 is
    // taken and 0.05 stays for the 0.01 s carried over.
    if (damageTime >= 1) {
      const float d = damageSum / damageTime;
      health -= d;
      damageTime = std::fmod(damageTime, 1.0f);
      damageSum -= d;
    }
    damageTime += dt;
    // 30 is the rod's damage of 10 times the power move's 3; otherwise the damage follows the
    // tension.
    damageSum += powerMove ? dt * 30 : dt * tension * 10;
  }
};

// The rig is started before the timed loop, so its warm-up is left out of the measurement.
void Composite(benchmark::State& state, Setting setting) {
  auto fight = StartedRig(setting);
  for (auto _ : state) fight->Frame(kDt);
  benchmark::DoNotOptimize(fight->State->TensionBar());
}

void Plain(benchmark::State& state, Setting setting) {
  platform::engine::FrameDriver driver;
  PlainFight fight;
  fight.powerMove = setting == Setting::PowerMove;
  fight.idle = setting == Setting::IdlePlay;
  // The callback holds the local fight by reference, so the subscription is disposed before the
  // function returns.
  auto subscription = driver.OnUpdate.Add([&fight] { fight.Frame(platform::engine::Time::deltaTime()); });
  for (auto _ : state) driver.Step(1, kDt);
  benchmark::DoNotOptimize(fight.tension);
  subscription->Dispose();
}

void BM_AssistHoldFrame(benchmark::State& s) { Composite(s, Setting::AssistHold); }
void BM_AssistHoldBaseline(benchmark::State& s) { Plain(s, Setting::AssistHold); }
void BM_IdlePlayFrame(benchmark::State& s) { Composite(s, Setting::IdlePlay); }
void BM_IdlePlayBaseline(benchmark::State& s) { Plain(s, Setting::IdlePlay); }
void BM_PowerMoveFrame(benchmark::State& s) { Composite(s, Setting::PowerMove); }
void BM_PowerMoveBaseline(benchmark::State& s) { Plain(s, Setting::PowerMove); }
BENCHMARK(BM_AssistHoldFrame);
BENCHMARK(BM_AssistHoldBaseline);
BENCHMARK(BM_IdlePlayFrame);
BENCHMARK(BM_IdlePlayBaseline);
BENCHMARK(BM_PowerMoveFrame);
BENCHMARK(BM_PowerMoveBaseline);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  struct Line {
    const char* name;
    const char* frame;
    const char* baseline;
    Setting setting;
  };
  // The strings must equal the registered function names, since the reporter finds the times by
  // them.
  const Line lines[] = {{"holding in an assist zone, long hold, cycled taps", "BM_AssistHoldFrame", "BM_AssistHoldBaseline",
                         Setting::AssistHold},
                        {"scripted idle play", "BM_IdlePlayFrame", "BM_IdlePlayBaseline", Setting::IdlePlay},
                        {"power move", "BM_PowerMoveFrame", "BM_PowerMoveBaseline", Setting::PowerMove}};
  for (const auto& line : lines) {
    const double frame = reporter.Seconds(line.frame);
    const double baseline = reporter.Seconds(line.baseline);
    // A pair without two positive times is skipped, which avoids dividing by zero and running its
    // allocation count.
    if (frame <= 0 || baseline <= 0) continue;
    // The share is frame time over a sixtieth of a second: 1 microsecond prints as 0.0060%. The
    // allocation count runs a new fight here, after the timed benchmarks are done.
    std::printf("fight frame, %s: %.2f x the straight-line frame (aim: at most 5), %.4f%% of a 16.67 ms frame, "
                "%zu allocations over ten seconds of frames\n",
                line.name, frame / baseline, frame / (1.0 / 60) * 100, AllocationsOverTenSeconds(line.setting));
  }
  PrintLineRatio(reporter);
  PrintSceneFrameRatio(reporter);
  return 0;
}

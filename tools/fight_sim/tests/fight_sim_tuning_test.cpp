// The shipped fight balance, played by the headless player's caption policy
// on the starter rod: every fish of the first location must be catchable in
// most fights without the line never breaking, so a run shows both outcomes.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "tools/fight_sim/fight_sim.h"

namespace tools::fight_sim {
namespace {

// The first lure-percent range of the shipped data: a fresh player's lures.
constexpr double kLurePercentMin = 0.0;
constexpr double kLurePercentMax = 0.3;

// One lure percent per seed, a fixed draw (splitmix64) so the tuning sweep
// can reproduce the same fights outside the test.
double LurePercentForSeed(int32_t seed) {
  uint64_t z = static_cast<uint64_t>(seed) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return kLurePercentMin + (kLurePercentMax - kLurePercentMin) * static_cast<double>(z >> 11) * 0x1p-53;
}

TEST(FightSimTuning, EachFishOfTheFirstLocationIsCaughtInMostButNotAllStarterRodFights) {
  constexpr int32_t kSeeds = 50;
  FightOptions options;
  options.CaptionPolicy = true;
  options.MaxGameSeconds = 90;
  for (int16_t fish = 1; fish <= 6; ++fish) {
    int32_t caught = 0;
    std::map<std::string, int32_t> outcomes;
    for (int32_t seed = 1; seed <= kSeeds; ++seed) {
      StoreSelection selection;
      selection.Store = FIGHT_SIM_STORE;
      selection.Rod = 1;
      selection.Reel = 1;
      selection.Line = 1;
      selection.Location = 1;
      selection.Fish = fish;
      selection.LurePercent = LurePercentForSeed(seed);
      options.Seed = seed;
      const auto outcome = RunFight(ReadStore(selection), options, nullptr);
      ++outcomes[outcome.Result];
      if (outcome.Result == "caught") ++caught;
    }
    std::ostringstream seen;
    for (const auto& [result, count] : outcomes) seen << result << ' ' << count << ' ';
    const double rate = static_cast<double>(caught) / kSeeds;
    EXPECT_GE(rate, 0.60) << "fish " << fish << ": " << seen.str();
    EXPECT_LE(rate, 0.95) << "fish " << fish << ": " << seen.str();
  }
}

}  // namespace
}  // namespace tools::fight_sim

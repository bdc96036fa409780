#include "game/stand_ins/headless_round.h"


namespace game::stand_ins {

namespace {
uint64_t state = 0x9e3779b97f4a7c15ull;
}  // namespace

void HeadlessRandom::Reseed(uint64_t seed) { state = seed; }

double HeadlessRandom::Next() {
  // splitmix64: the same stream for a seed on every machine.
  uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

std::optional<platform::engine::Vector2> HeadlessTargetsCollectionData::TryGetTarget(int32_t index) const {
  if (index < 0 || index >= kTargets) return std::nullopt;
  return platform::engine::Vector2{0.25f + 0.25f * static_cast<float>(index), 0.6f};
}

MinigameResult HeadlessRadarSystem::ShotResult() {
  MinigameResult result;
  result.TargetIndex = static_cast<int32_t>(HeadlessRandom::Next() * HeadlessTargetsCollectionData::kTargets);
  const float probability = 0.5f + 0.5f * static_cast<float>(HeadlessRandom::Next());
  result.ProbabilityResult.Probability = probability;
  result.ProbabilityResult.ResultType = probability >= 0.9f    ? ProbabilityResultType::Perfect
                                        : probability >= 0.75f ? ProbabilityResultType::Great
                                                               : ProbabilityResultType::Nice;
  return result;
}

}  // namespace game::stand_ins

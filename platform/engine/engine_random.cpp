#include "platform/engine/engine_random.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "platform/system/exceptions.h"

namespace platform::engine {
namespace {

struct State {
  uint32_t s[4];
};

State Seeded(uint32_t seed) {
  State st{};
  st.s[0] = seed;
  for (int i = 1; i < 4; ++i) st.s[i] = 1812433253u * (st.s[i - 1] ^ (st.s[i - 1] >> 30)) + static_cast<uint32_t>(i);
  return st;
}

State& Current() {
  static State state = Seeded(std::random_device{}());
  return state;
}

// Its seed is the main one with its bits turned, so the two never run in step.
State& EffectsState() {
  static State state = Seeded(std::random_device{}());
  return state;
}

Random::Script* installedScript = nullptr;

}  // namespace

void Random::InitState(int32_t seed) {
  Current() = Seeded(static_cast<uint32_t>(seed));
  EffectsState() = Seeded(~static_cast<uint32_t>(seed));
}

uint32_t Random::Next(bool effects) {
  uint32_t* s = (effects ? EffectsState() : Current()).s;
  uint32_t t = s[0] ^ (s[0] << 11);
  s[0] = s[1];
  s[1] = s[2];
  s[2] = s[3];
  s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
  return s[3];
}

uint32_t Random::Below(uint32_t bound) {
  // Lemire's multiply-and-reject.
  uint64_t m = uint64_t{Next()} * bound;
  auto low = static_cast<uint32_t>(m);
  if (low < bound) {
    const uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      m = uint64_t{Next()} * bound;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<uint32_t>(m >> 32);
}

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
  if (installedScript) return installedScript->NextInteger(min, maxExclusive);
  if (min == maxExclusive) return min;
  // Offsets in unsigned arithmetic: the span of two int32 bounds fits 32 bits.
  if (min < maxExclusive)
    return static_cast<int32_t>(static_cast<uint32_t>(min) +
                                Below(static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(min)));
  return static_cast<int32_t>(static_cast<uint32_t>(min) -
                              Below(static_cast<uint32_t>(min) - static_cast<uint32_t>(maxExclusive)));
}

float Random::Unit(float min, float max, bool effects) {
  if (installedScript) return static_cast<float>(installedScript->NextUnit(min, max));
  return static_cast<float>(Next(effects) & 0x7FFFFFu) / 8388607.0f;
}

float Random::value() { return Unit(0.0f, 1.0f); }

Vector3 Random::onUnitSphere() {
  // Height uniform in [-1, 1] and an angle uniform around it: uniform over the
  // surface (Archimedes), with no rejection loop for scripts to feed.
  const float z = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 6.28318530717959f);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// Exact at both ends and never outside the bounds, which a plain
// min + (max - min) * t is not.
float Random::Range(float min, float max) { return std::lerp(min, max, Unit(min, max)); }

float Random::EffectRange(float min, float max) { return std::lerp(min, max, Unit(min, max, true)); }

Random::Script::Script(std::vector<double> units, std::vector<int32_t> integers)
    : RandomScript(std::move(units), std::move(integers)) {
  if (installedScript) throw InvalidOperationException("A random script is already installed.");
  installedScript = this;
}

Random::Script::~Script() { installedScript = nullptr; }

}  // namespace platform::engine

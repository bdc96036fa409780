#pragma once
// The engine's global random generator: a xorshift128 stream, seeded from the
// system at start and reseeded with InitState (tests, the client's --seed).
// Main-thread use only, like the rest of the engine state.
#include <cstdint>

namespace platform::engine {

class Random {
 public:
  static void InitState(int32_t seed);

  // [min, maxExclusive); min when the two are equal. With min above max the
  // draw comes from (maxExclusive, min].
  static int32_t Range(int32_t min, int32_t maxExclusive);
  // [min, max], both ends included.
  static float Range(float min, float max);
  // [0, 1], both ends included.
  static float value();

 private:
  static uint32_t Next();
  // Uniform in [0, bound) without modulo bias; bound > 0.
  static uint32_t Below(uint32_t bound);
};

}  // namespace platform::engine

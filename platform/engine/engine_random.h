#pragma once
// The engine's global random generator: a xorshift128 stream, seeded from the
// system at start and reseeded with InitState (tests, the client's --seed).
// Main-thread use only, like the rest of the engine state.
#include <cstdint>
#include <vector>

#include "platform/engine/value_types.h"
#include "platform/system/random_script.h"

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
  // A point on the sphere of radius 1, uniform over its surface (two draws).
  static Vector3 onUnitSphere();
  // [min, max] from a stream of its own, seeded with the main one, for the
  // engine's cosmetic effects (a tween's shake): what a screen animates then
  // never moves the draws of play, so a seeded round plays the same whatever
  // badges are shaking beside it. A script feeds it as it feeds the rest.
  static float EffectRange(float min, float max);

  using Draw = platform::RandomScript::Draw;

  // While alive, draws come from the given values instead of the stream
  // (tests): a float draw takes the next unit value in [0, 1] and maps it
  // onto its bounds as the stream's own values are mapped (0 gives min, 1
  // gives max), an integer draw over unequal bounds takes the next integer
  // as it is. Every call is recorded with its bounds (value() as 0 and 1),
  // the integer draw over equal bounds too, which takes no value. Running
  // out of values throws InvalidOperationException; the stream is left
  // where it was. One script at a time.
  class Script : public platform::RandomScript {
   public:
    explicit Script(std::vector<double> units, std::vector<int32_t> integers = {});
    ~Script();
  };

 private:
  // From the main stream, or the effects' one.
  static uint32_t Next(bool effects = false);
  // Uniform in [0, bound) without modulo bias; bound > 0.
  static uint32_t Below(uint32_t bound);
  // [0, 1] for a draw between min and max.
  static float Unit(float min, float max, bool effects = false);
};

}  // namespace platform::engine

#pragma once
// The one shared random generator of the rule code the client shares with the
// server. Seeded unpredictably at start. Draws may come from several threads:
// a lock serialises them, so one thread alone sees the same stream as before.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/system/random_script.h"

namespace Orvendal::Common {

class CustomRandom {
 public:
  // [min, max); min when equal; ArgumentOutOfRangeException when min > max.
  static int32_t RandomRange(int32_t min, int32_t max);
  // The same draw with both bounds read as signed; keep them below 2^31.
  static uint32_t RandomRange(uint32_t min, uint32_t max);
  // min + (max - min) * d with d in [0, 1).
  static double RandomRange(double min, double max);
  // [0, 1).
  static double RandomRange();

  // Restarts the stream from a seed, for reproducible runs and tests.
  static void Reseed(uint64_t seed);

  using Draw = platform::RandomScript::Draw;

  // While alive, draws come from the given values instead of the generator
  // (tests): each double draw takes the next unit value in [0, 1), each
  // integer draw with min < max the next integer as it is; every call,
  // including the integer draw over equal bounds that takes no value, is
  // recorded. Running out of values throws InvalidOperationException.
  // One script at a time.
  class Script : public platform::RandomScript {
   public:
    Script(std::vector<double> units, std::vector<int32_t> integers);
    ~Script();
  };

 private:
  static double Unit(double min, double max);
};

}  // namespace Orvendal::Common

#pragma once
// The one shared random generator of the rule code the client shares with the
// server. Seeded unpredictably at start. Draws may come from several threads:
// a lock serialises them, so one thread alone sees the same stream as before.
#include <cstdint>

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
};

}  // namespace Orvendal::Common

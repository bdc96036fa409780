#pragma once
// The headless round's own generator, seeded by the client's seed, for the
// stand-in fight's outcome: the engine random is drawn a timing-dependent
// number of times, so its stream would not repeat.
#include <cstdint>

namespace game::stand_ins {

class HeadlessRandom {
 public:
  static void Reseed(uint64_t seed);
  // [0, 1).
  static double Next();
};

}  // namespace game::stand_ins

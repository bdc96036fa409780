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

}  // namespace game::stand_ins

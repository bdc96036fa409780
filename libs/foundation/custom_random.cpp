/*
 * Draws integers and unit doubles from one of three sources, tried in a fixed order: the installed
 * script, the calling thread's current stream, then the shared engine. A draw takes the shared
 * lock first, because that lock guards both the script pointer and the shared engine. Use and
 * Script switch the source for as long as they live.
 */
#include "libs/foundation/custom_random.h"

#include <mutex>
#include <random>
#include <utility>

#include "platform/system/exceptions.h"

namespace Orvendal::Common {
namespace {

struct Generator {
  std::mutex mutex;
  std::mt19937_64 engine{std::random_device{}()};
  CustomRandom::Script* script = nullptr;
};

Generator& Shared() {
  static Generator generator;
  return generator;
}

thread_local CustomRandom::Stream* tStream = nullptr;

// Uniform in [0, bound) without modulo bias; bound > 0.
uint64_t Below(std::mt19937_64& engine, uint64_t bound) {
  // The limit is a multiple of bound, so below it each remainder is equally likely. For bound 10
  // the six highest 64-bit values are rejected and drawn again.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  uint64_t x;
  do x = engine();
  while (x >= limit);
  return x % bound;
}

}  // namespace

int32_t CustomRandom::RandomRange(int32_t min, int32_t max) {
  if (min > max) throw platform::ArgumentOutOfRangeException("minValue", "'minValue' cannot be greater than maxValue.");
  auto& g = Shared();
  std::unique_lock lock(g.mutex);
  // Asked before the equal-bounds shortcut, so that the script sees that call too.
  if (Script* script = g.script) return script->NextInteger(min, max);
  if (min == max) return min;
  // Subtracted in 64 bits, since the span can reach 2^32 - 1. For [-5, 5) it is 10, and a draw of
  // 7 gives 2.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  if (Stream* stream = tStream) {
    // Released before the stream's own lock is taken, so the two are not held together.
    lock.unlock();
    std::lock_guard own(stream->mutex_);
    return static_cast<int32_t>(min + static_cast<int64_t>(Below(stream->engine_, span)));
  }
  return static_cast<int32_t>(min + static_cast<int64_t>(Below(g.engine, span)));
}

uint32_t CustomRandom::RandomRange(uint32_t min, uint32_t max) {
  return static_cast<uint32_t>(RandomRange(static_cast<int32_t>(min), static_cast<int32_t>(max)));
}

double CustomRandom::RandomRange(double min, double max) { return min + (max - min) * Unit(min, max); }

double CustomRandom::RandomRange() { return Unit(0.0, 1.0); }

double CustomRandom::Unit(double min, double max) {
  auto& g = Shared();
  std::unique_lock lock(g.mutex);
  if (Script* script = g.script) return script->NextUnit(min, max);
  if (Stream* stream = tStream) {
    lock.unlock();
    std::lock_guard own(stream->mutex_);
    // The top 53 bits fit a double exactly; the largest result is 1 - 2^-53, so 1.0 never comes
    // out.
    return static_cast<double>(stream->engine_() >> 11) * 0x1.0p-53;
  }
  return static_cast<double>(g.engine() >> 11) * 0x1.0p-53;
}

void CustomRandom::Reseed(uint64_t seed) {
  auto& g = Shared();
  std::lock_guard lock(g.mutex);
  g.engine.seed(seed);
}

CustomRandom::Stream::Use::Use(Stream& stream) : previous_(tStream) { tStream = &stream; }

// Putting the previous stream back lets uses nest, provided they end in reverse order on the
// thread that began them.
CustomRandom::Stream::Use::~Use() { tStream = previous_; }

CustomRandom::Script::Script(std::vector<double> units, std::vector<int32_t> integers)
    : RandomScript(std::move(units), std::move(integers)) {
  auto& g = Shared();
  std::lock_guard lock(g.mutex);
  // The destructor does not run after this throw, so the script installed earlier stays in place.
  if (g.script) throw platform::InvalidOperationException("A random script is already installed.");
  g.script = this;
}

CustomRandom::Script::~Script() {
  auto& g = Shared();
  std::lock_guard lock(g.mutex);
  g.script = nullptr;
}

}  // namespace Orvendal::Common

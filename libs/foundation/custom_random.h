#pragma once
// The one shared random generator of the rule code the client shares with the
// server. Seeded unpredictably at start. Draws may come from several threads:
// a lock serialises them, so one thread alone sees the same stream as before.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <random>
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

  // A stream apart from the shared one, for draws that must not depend on
  // how many others came before them. While a `Use` of it lives, the draws
  // of that thread come from it (a script still comes first) and leave the
  // shared stream where it was.
  class Stream {
   public:
    explicit Stream(uint64_t seed) : engine_(seed) {}
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    class Use {
     public:
      explicit Use(Stream& stream);
      ~Use();
      Use(const Use&) = delete;
      Use& operator=(const Use&) = delete;

     private:
      Stream* previous_;
    };

   private:
    friend class CustomRandom;
    std::mutex mutex_;
    std::mt19937_64 engine_;
  };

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

// Runs the platform cases and prints the ratios their aims are set in.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/platform_bench/allocation_count.h"
#include "bench/platform_bench/ratio_reporter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The names must equal the registered benchmark functions. A case left out by a filter reads as
  // 0, and the checks below then skip its line instead of dividing by zero.
  const double empty = reporter.Seconds("BM_EmptyFrame");
  const double awaiting = reporter.Seconds("BM_FrameWithAwaitingTasks");
  // For example, 1 µs empty and 301 µs awaiting give 300 µs over 10,000 tasks, or 30 ns each.
  if (empty > 0 && awaiting > 0)
    std::printf("frame with 10,000 tasks awaiting the next frame: %.1f ns per awaiting task over the empty frame (aim: at most 50)\n",
                (awaiting - empty) * 1e9 / 10'000);
  const double resolve = reporter.Seconds("BM_Resolve1000BuiltSingletons");
  const double lookup = reporter.Seconds("BM_HashMapLookup1000");
  // Both cases handle 1,000 objects per iteration, so the counts cancel out.
  if (resolve > 0 && lookup > 0)
    std::printf("resolve of a built singleton: %.2f x a hash-map lookup of the same key (aim: at most 3)\n", resolve / lookup);
  const double audio = reporter.Seconds("BM_FrameWithFadesLoopsAndTrackers");
  // A time for the audio case also means its allocation count was set, so the initial -1 is not
  // printed.
  if (empty > 0 && audio > 0)
    std::printf("frame with two fades, five looping sources and both frame-rate windows: %.2f x the empty frame, "
                "%.1f allocations per frame (aim: 0)\n",
                audio / empty, AudioFrameAllocations);
  return 0;
}

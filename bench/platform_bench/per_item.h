#pragma once
// Per-item time counter shared by the platform benchmarks.
#include <benchmark/benchmark.h>

// Reports the time of one iteration divided over `items`, in seconds, which
// the console prints with its prefix and unit ("372.035ns").
inline void ReportTimePerItem(benchmark::State& state, int items) {
  state.counters["time_per_item"] =
      benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

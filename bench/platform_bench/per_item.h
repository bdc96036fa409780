#pragma once
#include <benchmark/benchmark.h>

// Reports the time of one iteration divided over `items`, in nanoseconds
// (the counter shows as "<n>s" because the library labels inverted rates so).
inline void ReportNanosecondsPerItem(benchmark::State& state, int items) {
  state.counters["ns_per_item"] =
      benchmark::Counter(items / 1e9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

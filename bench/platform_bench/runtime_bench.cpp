// One frame of the runtime under load: live routines, tasks awaiting the next
// frame, and idle routines waiting on time, against an empty frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/platform_bench/per_item.h"
#include "platform/async/frame_awaitables.h"
#include "platform/engine/frame_driver.h"

namespace {

using platform::async::NextFrame;
using platform::async::Task;
using platform::engine::FrameDriver;
using platform::engine::Routine;
using platform::engine::RoutineOwner;
using platform::engine::WaitForSeconds;

// The main program divides the awaiting case's extra time by a literal 10,000, so a change here
// must be made there too.
constexpr int kItems = 10'000;

void BM_EmptyFrame(benchmark::State& state) {
  FrameDriver engine;
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_EmptyFrame);

// Never finishes, so the number of live routines stays at kItems however many frames are run.
Routine EveryFrame(int* counter) {
  for (;;) {
    ++*counter;
    co_yield nullptr;
  }
}

void BM_FrameWithLiveRoutines(benchmark::State& state) {
  FrameDriver engine;
  RoutineOwner owner;
  int counter = 0;
  for (int i = 0; i < kItems; ++i) owner.StartRoutine(EveryFrame(&counter));
  for (auto _ : state) engine.Step();
  benchmark::DoNotOptimize(counter);
  ReportTimePerItem(state, kItems);
}
BENCHMARK(BM_FrameWithLiveRoutines);

Routine Sleeping() {
  // The loop starts another hour's wait should one ever end, so the routine stays alive and idle.
  for (;;) co_yield WaitForSeconds{3600.0f};
}

void BM_FrameWithIdleRoutines(benchmark::State& state) {
  FrameDriver engine;
  RoutineOwner owner;
  for (int i = 0; i < kItems; ++i) owner.StartRoutine(Sleeping());
  for (auto _ : state) engine.Step();
  ReportTimePerItem(state, kItems);
}
BENCHMARK(BM_FrameWithIdleRoutines);

// The await comes before the increment, so a task counts only once a frame has resumed it.
Task<void> AwaitEveryFrame(int* counter) {
  for (;;) {
    co_await NextFrame();
    ++*counter;
  }
}

void BM_FrameWithAwaitingTasks(benchmark::State& state) {
  FrameDriver engine;
  int counter = 0;
  std::vector<Task<void>> tasks;
  tasks.reserve(kItems);
  // The vector holds the tasks for the whole run. Being declared last, it is destroyed before the
  // counter its coroutines point to and before the engine.
  for (int i = 0; i < kItems; ++i) tasks.push_back(AwaitEveryFrame(&counter));
  for (auto _ : state) engine.Step();
  benchmark::DoNotOptimize(counter);
  ReportTimePerItem(state, kItems);
}
BENCHMARK(BM_FrameWithAwaitingTasks);

}  // namespace

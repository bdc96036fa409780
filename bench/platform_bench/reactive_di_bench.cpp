// Reactive notification and container resolution under load: one write
// reaching 1,000 subscribers, and resolving 1,000 single-instance bindings
// (already built, and built from scratch with their bindings). The 1,000
// bindings are 100 service types under 10 ids each, which keeps the
// compile time of the program reasonable.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/platform_bench/per_item.h"
#include "platform/di/di_container.h"
#include "platform/reactive/reactive_property.h"

namespace {

constexpr int kItems = 1'000;

void BM_ReactivePropertyWriteTo1000Subscribers(benchmark::State& state) {
  platform::reactive::ReactiveProperty<int> value(0);
  long sum = 0;
  std::vector<platform::DisposablePtr> subscriptions;
  for (int i = 0; i < kItems; ++i) subscriptions.push_back(value.Subscribe([&sum](int v) { sum += v; }));
  int next = 0;
  for (auto _ : state) value.SetValue(++next);
  benchmark::DoNotOptimize(sum);
  ReportTimePerItem(state, kItems);
}
BENCHMARK(BM_ReactivePropertyWriteTo1000Subscribers);

template <int N>
struct Service {
  int value = N;
};

constexpr int kTypes = 100;
constexpr int kIdsPerType = kItems / kTypes;
const std::vector<platform::di::BindingId>& Ids() {
  static const auto ids = [] {
    std::vector<platform::di::BindingId> out;
    for (int i = 0; i < kIdsPerType; ++i) out.emplace_back("service " + std::to_string(i));
    return out;
  }();
  return ids;
}

template <int... N>
void BindAll(platform::di::DiContainer& container, std::integer_sequence<int, N...>) {
  for (const auto& id : Ids()) (container.Bind<Service<N>>().WithId(id).AsCached(), ...);
}
template <int... N>
long ResolveAll(platform::di::DiContainer& container, std::integer_sequence<int, N...>) {
  long sum = 0;
  for (const auto& id : Ids()) sum += (static_cast<long>(container.Resolve<Service<N>>(id)->value) + ...);
  return sum;
}
using Thousand = std::make_integer_sequence<int, kTypes>;

void BM_Resolve1000BuiltSingletons(benchmark::State& state) {
  platform::di::DiContainer container;
  BindAll(container, Thousand{});
  ResolveAll(container, Thousand{});
  for (auto _ : state) benchmark::DoNotOptimize(ResolveAll(container, Thousand{}));
  ReportTimePerItem(state, kItems);
}
BENCHMARK(BM_Resolve1000BuiltSingletons);

void BM_BindAndBuild1000Singletons(benchmark::State& state) {
  for (auto _ : state) {
    platform::di::DiContainer container;
    BindAll(container, Thousand{});
    benchmark::DoNotOptimize(ResolveAll(container, Thousand{}));
  }
  ReportTimePerItem(state, kItems);
}
BENCHMARK(BM_BindAndBuild1000Singletons);

}  // namespace

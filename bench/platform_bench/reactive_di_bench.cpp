// Reactive notification and container resolution under load: one write
// reaching 1,000 subscribers, and resolving 1,000 single-instance bindings
// (already built, and built from scratch with their bindings) beside the
// same 1,000 objects found in a hash map by the same keys, type and id. The
// 1,000 bindings are 100 service types under 10 ids each, which keeps the
// compile time of the program reasonable.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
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
  // The callbacks only add to a sum, which keeps the measured time close to that of the
  // notification itself.
  for (int i = 0; i < kItems; ++i) subscriptions.push_back(value.Subscribe([&sum](int v) { sum += v; }));
  int next = 0;
  // Each write carries a new value, so no write repeats the one before it.
  for (auto _ : state) value.SetValue(++next);
  benchmark::DoNotOptimize(sum);
  ReportTimePerItem(state, kItems);
}
BENCHMARK(BM_ReactivePropertyWriteTo1000Subscribers);

// Each N makes a distinct type, and so a distinct key in both the container and the map.
template <int N>
struct Service {
  int value = N;
};

constexpr int kTypes = 100;
// kTypes must divide kItems evenly; otherwise fewer objects would exist than the kItems by which
// the time per item is divided.
constexpr int kIdsPerType = kItems / kTypes;
const std::vector<platform::di::BindingId>& Ids() {
  // Built once, on the first call, and then shared, so the container and the map are keyed by the
  // same ids.
  static const auto ids = [] {
    std::vector<platform::di::BindingId> out;
    for (int i = 0; i < kIdsPerType; ++i) out.emplace_back("service " + std::to_string(i));
    return out;
  }();
  return ids;
}

template <int... N>
void BindAll(platform::di::DiContainer& container, std::integer_sequence<int, N...>) {
  // The fold over the comma binds all 100 types for one id before the loop moves to the next,
  // 1,000 bindings in total.
  for (const auto& id : Ids()) (container.Bind<Service<N>>().WithId(id).AsCached(), ...);
}
template <int... N>
long ResolveAll(platform::di::DiContainer& container, std::integer_sequence<int, N...>) {
  long sum = 0;
  // Reading value makes every resolved object be used. The sum is 10 times 0 + 1 + ... + 99, or
  // 49,500.
  for (const auto& id : Ids()) sum += (static_cast<long>(container.Resolve<Service<N>>(id)->value) + ...);
  return sum;
}
using Thousand = std::make_integer_sequence<int, kTypes>;

void BM_Resolve1000BuiltSingletons(benchmark::State& state) {
  platform::di::DiContainer container;
  BindAll(container, Thousand{});
  // Builds every object before timing starts, so the loop measures only resolves of existing ones.
  ResolveAll(container, Thousand{});
  for (auto _ : state) benchmark::DoNotOptimize(ResolveAll(container, Thousand{}));
  ReportTimePerItem(state, kItems);
}
BENCHMARK(BM_Resolve1000BuiltSingletons);

// The baseline of a resolve: a map from (type, id) to the object.
struct Key {
  std::type_index type;
  std::string id;
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  std::size_t operator()(const Key& key) const {
    // The multiplication binds first, so only the id's hash is scaled before the two are combined.
    return std::hash<std::type_index>()(key.type) ^ std::hash<std::string>()(key.id) * 31;
  }
};
using ObjectMap = std::unordered_map<Key, std::shared_ptr<void>, KeyHash>;

template <int... N>
void FillMap(ObjectMap& map, std::integer_sequence<int, N...>) {
  // The void pointer still destroys the object as its own Service type, because the shared pointer
  // keeps the deleter it was made with.
  for (const auto& id : Ids()) ((map[Key{typeid(Service<N>), id.Text()}] = std::make_shared<Service<N>>()), ...);
}
template <class T>
std::shared_ptr<T> Find(const ObjectMap& map, const std::string& id) {
  // The key must have been stored by FillMap, as the result of the search is used unchecked. The
  // cast holds because each object is stored under its own type. Building the key copies the id,
  // and that cost is part of the baseline.
  return std::static_pointer_cast<T>(map.find(Key{typeid(T), id})->second);
}
template <int... N>
long FindAll(const ObjectMap& map, std::integer_sequence<int, N...>) {
  long sum = 0;
  for (const auto& id : Ids()) sum += (static_cast<long>(Find<Service<N>>(map, id.Text())->value) + ...);
  return sum;
}

void BM_HashMapLookup1000(benchmark::State& state) {
  ObjectMap map;
  FillMap(map, Thousand{});
  for (auto _ : state) benchmark::DoNotOptimize(FindAll(map, Thousand{}));
  ReportTimePerItem(state, kItems);
}
BENCHMARK(BM_HashMapLookup1000);

void BM_BindAndBuild1000Singletons(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh container per iteration makes every resolve build its object; the container's
    // destruction at the end of the body is timed too.
    platform::di::DiContainer container;
    BindAll(container, Thousand{});
    benchmark::DoNotOptimize(ResolveAll(container, Thousand{}));
  }
  ReportTimePerItem(state, kItems);
}
BENCHMARK(BM_BindAndBuild1000Singletons);

}  // namespace

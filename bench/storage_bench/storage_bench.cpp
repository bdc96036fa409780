// Loading a balance store of 50,000 rows (about 5 MB) with its MD5 check,
// against reading the same file and hashing it alone, in the same run. Prints
// both times and their ratio; the aim is a load within 1.15 times the read.
//
// Preloading 100 tables of 1,000 rows on the worker pool, against the same
// tables created and decoded one after the other on one thread; prints the
// speed-up.
//
// On the real tables and the store the build made of the shipped sources: a
// preload on one thread per row, against decoding the very rows' bytes with
// their column codecs alone; and one column of a cached row read through the
// facade (`Storage::GetGrid<T>()->Get(key)->Price()`), against the same value
// read from a plain struct in a hash map by the same key.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "libs/storage/binary_storage_persistence.h"
#include "libs/storage/static_gsi.h"
#include "libs/storage/storage.h"
#include "libs/storage/storage_instance.h"
#include "libs/storage/storage_preloader.h"
#include "platform/async/thread_pool.h"
#include "platform/engine/application_paths.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/testing/temp_folder.h"
#include "shared_model/byte_parser/custom_library.h"
#include "shared_model/storage/shop_tables_1.h"
#include "shared_model/storage/storage_helper.h"
#include "libs/storage/table_family.h"

extern const char* const kShippedStorePath;

namespace {

using namespace Orvendal::BalanceStorage;
namespace fs = std::filesystem;

constexpr int kRows = 50000;
constexpr size_t kRowBytes = 100;

struct Setup {
  platform::test_data::TempFolder folder{"storage_bench"};
  fs::path root = folder.Path();
  fs::path file = root / "data" / "Storage" / "prod_1.bytes";
  std::shared_ptr<platform::storage::MemoryPreferences> preferences = std::make_shared<platform::storage::MemoryPreferences>();

  Setup() {
    BinaryStoragePersistence::InitializeMainThreadId();
    fs::create_directories(root / "resources");
    platform::engine::ApplicationPaths::SetPersistentDataPath(root / "data");
    platform::engine::ApplicationPaths::SetResourcesPath(root / "resources");
    platform::storage::PreferencesHolder::Install(preferences);

    BinaryStorageDTO store = BinaryStorageDTO::Default();
    store.Version = 7;
    std::mt19937 random(42);
    for (int i = 0; i < kRows; ++i) {
      std::vector<uint8_t> row(kRowBytes);
      for (auto& b : row) b = static_cast<uint8_t>(random());
      store.KeyValues->emplace((int64_t{i} << 8) | 20, MakeRowBytes(std::move(row)));
    }
    const std::vector<uint8_t> bytes = BinaryStorageCodec::Encode(store);
    fs::create_directories(file.parent_path());
    platform::storage::WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    preferences->SetString(BinaryStoragePersistence::kVersionHashKey, BinaryStoragePersistence::Md5Sum(bytes));
  }
  ~Setup() {
    platform::storage::PreferencesHolder::Install(nullptr);
  }
};

Setup& TheSetup() {
  static Setup setup;
  return setup;
}

void BM_Load_Store(benchmark::State& state) {
  TheSetup();
  for (auto _ : state) {
    BinaryStoragePersistence persistence;
    persistence.SetEnvironmentAndBranch("prod", 1);
    if (persistence.GetVersion() != 7) state.SkipWithError("the downloaded store was not used");
    benchmark::DoNotOptimize(persistence);
  }
}
BENCHMARK(BM_Load_Store)->Unit(benchmark::kMillisecond);

void BM_Load_ReadAndMd5(benchmark::State& state) {
  Setup& setup = TheSetup();
  for (auto _ : state) {
    const auto bytes = platform::storage::ReadFileIfExists(setup.file, BinaryStoragePersistence::kMaxStoreBytes);
    std::string digest =
        BinaryStoragePersistence::Md5Sum({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
    benchmark::DoNotOptimize(digest);
  }
}
BENCHMARK(BM_Load_ReadAndMd5)->Unit(benchmark::kMillisecond);

// ---- preload ----

constexpr int kTables = 100;
constexpr int kTableRows = 1000;

class BenchGRSI : public GridRowStorageItem {
  ORV_STORAGE_CLASS(BenchGRSI, "Bench", GridRowStorageItem, (A, 0, "A", int32_t), (B, 1, "B", int32_t),
                    (C, 2, "C", float), (D, 3, "D", std::string), (E, 4, "E", std::vector<int32_t>))
};
ORV_DEFINE_STORAGE_CLASSES(BenchGRSI)

template <int N>
class BenchGSI : public ShortStaticGSI<BenchGRSI> {
  ORV_STORAGE_INLINE_CLASS(BenchGSI, "Bench", ShortStaticGSI<BenchGRSI>)
  uint8_t GridKey() const override { return static_cast<uint8_t>(100 + N); }
};

template <int... N>
StorageTypeList BenchTables(std::integer_sequence<int, N...>) {
  return {&StorageTypeOf<BenchGSI<N>>()...};
}

// The rows in memory: the preload, not the file, is measured.
class MemoryPersistence final : public IStoragePersistence, public std::enable_shared_from_this<MemoryPersistence> {
 public:
  std::unordered_map<int64_t, RowBytes> rows;
  // Every stored key a load asked for, while set.
  std::vector<int64_t>* loaded = nullptr;
  void SaveKeys(const UpdatedRows&, int32_t) override {}
  void Store() override {}
  void Remove(int64_t) override {}
  // Version 1 for every key without a lookup, as the store file's persistence
  // answers: a key it does not hold then loads as no bytes. Looking each key
  // up for its version as well as for its bytes would time a second hash
  // lookup per row that the client's preload never makes.
  int32_t GetVersion(const IStorageKey<>&, int32_t) const override { return 1; }
  KeyVersions GetVersions(const KeySet& keys, int32_t) const override {
    KeyVersions out;
    out.reserve(keys.size());
    for (const auto& key : keys) out.emplace_back(key, 1);
    return out;
  }
  RowBytes LoadKey(const IStorageKey<>& key, int32_t) const override {
    const RowBytes* row = Find(key.Key());
    return row ? *row : nullptr;
  }
  KeyRows LoadKeys(const KeyVersions& keys) const override {
    KeyRows out;
    for (const auto& [key, version] : keys) out.emplace_back(key, LoadKey(*key, version));
    return out;
  }
  // As the store file's persistence answers a table's request: into the engine's lists.
  void GetVersionsInto(KeyRefs keys, int32_t, std::span<int32_t> out) const override {
    std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(keys.size()), 1);
  }
  size_t LoadKeysInto(KeyRefs keys, std::span<const int32_t> versions, std::span<RowBytes> out) const override {
    for (size_t i = 0; i < keys.size(); ++i) out[i] = LoadKey(*keys[i], versions[i]);
    return keys.size();
  }
  // As the store file's persistence lends a table's rows, held once a
  // request: by the persistence itself, whose rows never change once set up.
  size_t LendKeysInto(KeyRefs keys, std::span<const int32_t>, std::span<const RowView*> views,
                      std::vector<std::shared_ptr<const void>>& holders) const override {
    for (size_t i = 0; i < keys.size(); ++i) {
      const RowBytes* row = Find(keys[i]->Key());
      views[i] = row ? row->get() : nullptr;
    }
    holders.push_back(shared_from_this());
    return keys.size();
  }

 private:
  // The row of `key`, or null; a row found is recorded in `loaded` while that is set.
  const RowBytes* Find(int64_t key) const {
    const auto it = rows.find(key);
    if (it == rows.end()) return nullptr;
    if (loaded) loaded->push_back(key);
    return &it->second;
  }
};

class FixedContext final : public IStorageContext {
 public:
  int32_t BranchVersion() const override { return 1; }
};

struct PreloadSetup {
  std::shared_ptr<MemoryPersistence> persistence = std::make_shared<MemoryPersistence>();
  StorageTypeList tables = BenchTables(std::make_integer_sequence<int, kTables>());

  PreloadSetup() {
    const std::vector<Codec>& codecs = DataTypeStorageTypeCache::Instance().Get(StorageTypeOf<BenchGRSI>());
    for (int t = 0; t < kTables; ++t) {
      const int64_t table = 100 + t;
      persistence->rows[table] = MakeRowBytes({static_cast<uint8_t>(kTableRows & 0xFF), static_cast<uint8_t>(kTableRows >> 8)});
      for (int k = 1; k <= kTableRows; ++k) {
        const Orvendal::ByteParser::Object values[] = {
            Orvendal::ByteParser::Object(int32_t{k}), Orvendal::ByteParser::Object(int32_t{t}),
            Orvendal::ByteParser::Object(1.5f), Orvendal::ByteParser::Object(std::string("row ") + std::to_string(k)),
            Orvendal::ByteParser::Object(std::vector<int32_t>{k, t, k + t})};
        persistence->rows[table | (int64_t{k} << 8)] = MakeRowBytes(Orvendal::ByteParser::Methods::ToByteArray(codecs, values));
      }
    }
  }
  std::shared_ptr<StorageInstance> NewEngine() const {
    return StorageInstance::Create(persistence, std::make_shared<StorageInstanceCache>(), nullptr);
  }
};

PreloadSetup& ThePreloadSetup() {
  static PreloadSetup setup;
  return setup;
}

// Freeing 100,000 rows is no part of a preload.
void DropUntimed(benchmark::State& state, std::shared_ptr<StorageInstance>& engine) {
  state.PauseTiming();
  engine.reset();
  state.ResumeTiming();
}

// Each iteration preloads the set-up's tables one after the other into a new engine.
template <class TableSetup>
void PreloadOnOneThread(benchmark::State& state, const TableSetup& setup) {
  for (auto _ : state) {
    auto engine = setup.NewEngine();
    for (const StorageTypeInfo* table : setup.tables) engine->GetGrid(*table, 1)->PreLoad();
    benchmark::DoNotOptimize(engine);
    DropUntimed(state, engine);
  }
}

// The speed-up compares the medians of five repetitions of each: on a
// shared machine one repetition's mean moves by a few per cent from the next.
constexpr int kSpeedUpRepetitions = 5;

void BM_Preload_SingleThread(benchmark::State& state) { PreloadOnOneThread(state, ThePreloadSetup()); }
BENCHMARK(BM_Preload_SingleThread)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kSpeedUpRepetitions)
    ->ReportAggregatesOnly(true);

void BM_Preload_WorkerPool(benchmark::State& state) {
  PreloadSetup& setup = ThePreloadSetup();
  std::unique_ptr<platform::async::ThreadPool> own;
  if (state.range(0) > 0) own = std::make_unique<platform::async::ThreadPool>(static_cast<size_t>(state.range(0)));
  platform::async::ThreadPool& pool = own ? *own : platform::async::ThreadPool::Default();
  for (auto _ : state) {
    auto engine = setup.NewEngine();
    {
      // The preloader holds the engine too: it goes first, so the rows are freed untimed.
      StoragePreloader preloader(std::make_shared<FixedContext>(), engine, pool);
      preloader.PreLoad(setup.tables);
    }
    benchmark::DoNotOptimize(engine);
    DropUntimed(state, engine);
  }
}
// 0: the shared worker pool; otherwise a pool of that many threads.
BENCHMARK(BM_Preload_WorkerPool)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kSpeedUpRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Preload_WorkerPool)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the real tables ----

// A key by its 64-bit value alone, which is all the item cache matches on.
class PlainKey final : public IStorageKey<> {
 public:
  explicit PlainKey(int64_t key) : key_(key) {}
  int64_t Key() const override { return key_; }
  std::string ToStringFull() const override { return std::to_string(key_); }

 private:
  int64_t key_;
};

struct ShippedSetup {
  std::shared_ptr<MemoryPersistence> persistence = std::make_shared<MemoryPersistence>();
  const StorageTypeList& tables = Common::Storage::StorageHelper::Types();
  // What one preload decodes: each item's column codecs and its stored bytes.
  std::vector<std::pair<const std::vector<Codec>*, RowBytes>> decoded;
  std::shared_ptr<StorageInstance> cached;
  std::vector<int16_t> purchaseKeys;

  ShippedSetup() {
    Common::Logic::ByteParser::CustomLibrary::Init();
    const auto file = platform::storage::ReadFileIfExists(kShippedStorePath, BinaryStoragePersistence::kMaxStoreBytes);
    if (!file) throw std::runtime_error(std::string("no store at ") + kShippedStorePath);
    BinaryStorageDTO store = BinaryStorageCodec::ByteBinaryStorageDto(
        {reinterpret_cast<const uint8_t*>(file->data()), file->size()});
    for (auto& [key, bytes] : *store.KeyValues) persistence->rows.emplace(key, bytes.Share());

    std::vector<int64_t> loaded;
    persistence->loaded = &loaded;
    auto cache = std::make_shared<StorageInstanceCache>();
    cached = StorageInstance::Create(persistence, cache, nullptr);
    for (const StorageTypeInfo* table : tables) cached->GetGrid(*table, 1)->PreLoad();
    persistence->loaded = nullptr;
    for (int64_t key : loaded) {
      StorageItemPtr item;
      if (!cache->TryGetInstance(PlainKey(key), 1, item)) continue;
      const auto* binder = dynamic_cast<const DataTypesToBytesBinder*>(item.get());
      if (binder) decoded.emplace_back(&binder->BaseDataTypes(), persistence->rows.at(key));
    }
    // The facade reads the preloaded engine.
    Storage::Init(cached, "EN");
    for (const int16_t key : Common::Storage::GridStorageItems::PurchaseGSI::Instance()->Keys()) purchaseKeys.push_back(key);
  }
  std::shared_ptr<StorageInstance> NewEngine() const {
    return StorageInstance::Create(persistence, std::make_shared<StorageInstanceCache>(), nullptr);
  }
};

ShippedSetup& TheShippedSetup() {
  static ShippedSetup setup;
  return setup;
}

void PerRow(benchmark::State& state, size_t rows) {
  state.counters["per_row"] = benchmark::Counter(static_cast<double>(rows),
                                                 benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Real_Preload(benchmark::State& state) {
  PreloadOnOneThread(state, TheShippedSetup());
  PerRow(state, TheShippedSetup().decoded.size());
}
BENCHMARK(BM_Real_Preload)->Unit(benchmark::kMicrosecond);

void BM_Real_DecodeAlone(benchmark::State& state) {
  ShippedSetup& setup = TheShippedSetup();
  for (auto _ : state) {
    std::vector<std::vector<Orvendal::ByteParser::Object>> rows;
    rows.reserve(setup.decoded.size());
    for (const auto& [codecs, bytes] : setup.decoded) rows.push_back(Orvendal::ByteParser::Methods::ToObjects(*codecs, *bytes));
    benchmark::DoNotOptimize(rows);
    state.PauseTiming();
    rows.clear();
    state.ResumeTiming();
  }
  PerRow(state, setup.decoded.size());
}
BENCHMARK(BM_Real_DecodeAlone)->Unit(benchmark::kMicrosecond);

void BM_Real_ColumnRead(benchmark::State& state) {
  using Common::Storage::GridStorageItems::PurchaseGSI;
  ShippedSetup& setup = TheShippedSetup();
  for (auto _ : state)
    for (const int16_t key : setup.purchaseKeys) benchmark::DoNotOptimize(Storage::GetGrid<PurchaseGSI>()->Get(key)->Price());
  PerRow(state, setup.purchaseKeys.size());
}
BENCHMARK(BM_Real_ColumnRead);

void BM_Real_ColumnReadHashMap(benchmark::State& state) {
  using Common::Storage::GridStorageItems::PurchaseGSI;
  ShippedSetup& setup = TheShippedSetup();
  struct PlainPurchase {
    std::string InAppId;
    float Price = 0;
    bool Enabled = false;
  };
  std::unordered_map<int16_t, PlainPurchase> plain;
  for (const int16_t key : setup.purchaseKeys) {
    const auto row = PurchaseGSI::Instance()->Get(key);
    plain.emplace(key, PlainPurchase{row->InAppId(), row->Price(), row->Enabled()});
  }
  for (auto _ : state)
    for (const int16_t key : setup.purchaseKeys) benchmark::DoNotOptimize(plain.find(key)->second.Price);
  PerRow(state, setup.purchaseKeys.size());
}
BENCHMARK(BM_Real_ColumnReadHashMap);

// Resident memory of the process, in bytes.
size_t ResidentBytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// The resident growth of one preload of the 100 tables of 1,000 rows, kept,
// against the encoded bytes of their rows.
void PrintPreloadMemory() {
  PreloadSetup& setup = ThePreloadSetup();
  size_t encoded = 0;
  for (const auto& [key, bytes] : setup.persistence->rows) encoded += bytes ? bytes->size() : 0;
  // What earlier cases freed goes back to the system first, so the growth is the preload's own.
  malloc_trim(0);
  const size_t before = ResidentBytes();
  auto engine = setup.NewEngine();
  for (const StorageTypeInfo* table : setup.tables) engine->GetGrid(*table, 1)->PreLoad();
  const size_t after = ResidentBytes();
  std::printf("memory of the preloaded %d tables x %d rows: %.1f MB resident growth, %.1f MB of encoded rows, ratio %.2f (aim: at most 3)\n",
              kTables, kTableRows, (after - before) / 1e6, encoded / 1e6,
              static_cast<double>(after - before) / static_cast<double>(encoded));
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // The median when repeated (--benchmark_repetitions), else the one run.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || !(median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))) continue;
      // Keyed without the repetition count a case may carry in its name.
      std::string name = run.run_name.str();
      if (const size_t at = name.find("/repeats:"); at != std::string::npos)
        name.erase(at, name.find('/', at + 1) - at);
      ms_[name] = run.GetAdjustedRealTime();
      if (auto it = run.counters.find("per_row"); it != run.counters.end()) perRow_[name] = it->second.value * 1e9;
    }
  }
  void PrintRatio() const {
    auto load = ms_.find("BM_Load_Store");
    auto read = ms_.find("BM_Load_ReadAndMd5");
    if (load != ms_.end() && read != ms_.end())
      std::printf("\nload with MD5 check %.2f ms, read and MD5 alone %.2f ms, ratio %.2f (aim: at most 1.15)\n",
                  load->second, read->second, load->second / read->second);
    auto single = ms_.find("BM_Preload_SingleThread/real_time");
    auto pool = ms_.find("BM_Preload_WorkerPool/0/real_time");
    if (single != ms_.end() && pool != ms_.end())
      std::printf("preload of %d tables x %d rows: one thread %.2f ms, worker pool (%zu threads) %.2f ms, speed-up %.2f (aim: at least %.1f, 0.6 x the workers)\n",
                  kTables, kTableRows, single->second, platform::async::ThreadPool::Default().ThreadCount(), pool->second,
                  single->second / pool->second, 0.6 * static_cast<double>(platform::async::ThreadPool::Default().ThreadCount()));
    const auto ratio = [&](const char* what, const char* name, const char* base, const char* aim) {
      auto a = perRow_.find(name);
      auto b = perRow_.find(base);
      if (a != perRow_.end() && b != perRow_.end())
        std::printf("%s: %.1f ns against %.1f ns, ratio %.2f (aim: %s)\n", what, a->second, b->second, a->second / b->second, aim);
    };
    ratio("preload of the real tables per row, one thread, against decoding its bytes alone", "BM_Real_Preload",
          "BM_Real_DecodeAlone", "at most 3");
    ratio("one column of a cached row through the facade, against a plain struct in a hash map", "BM_Real_ColumnRead",
          "BM_Real_ColumnReadHashMap", "at most 5");
  }

 private:
  std::map<std::string, double> ms_;
  std::map<std::string, double> perRow_;
};

}  // namespace

int main(int argc, char** argv) {
  // The client always runs worker threads, and shared pointers count with
  // atomic operations once a process has started one: so does every case
  // here, whichever of them a filter selects.
  std::thread([] {}).join();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio();
  PrintPreloadMemory();
  benchmark::Shutdown();
  return 0;
}

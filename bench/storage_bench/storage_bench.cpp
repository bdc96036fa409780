// Loading a balance store of 50,000 rows (about 5 MB) with its MD5 check,
// against reading the same file and hashing it alone, in the same run. Prints
// both times and their ratio; the aim is a load within 1.5 times the read.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "libs/storage/binary_storage_persistence.h"
#include "platform/engine/application_paths.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/memory_preferences.h"
#include "platform/storage/preferences_holder.h"

namespace {

using namespace Orvendal::BalanceStorage;
namespace fs = std::filesystem;

constexpr int kRows = 50000;
constexpr size_t kRowBytes = 100;

struct Setup {
  fs::path root = fs::temp_directory_path() / ("storage_bench_" + std::to_string(::getpid()));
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
    fs::remove_all(root);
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
    const auto bytes = platform::storage::ReadFileIfExists(setup.file);
    std::string digest =
        BinaryStoragePersistence::Md5Sum({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
    benchmark::DoNotOptimize(digest);
  }
}
BENCHMARK(BM_Load_ReadAndMd5)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) ms_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }
  void PrintRatio() const {
    auto load = ms_.find("BM_Load_Store");
    auto read = ms_.find("BM_Load_ReadAndMd5");
    if (load == ms_.end() || read == ms_.end()) return;
    std::printf("\nload with MD5 check %.2f ms, read and MD5 alone %.2f ms, ratio %.2f (aim: at most 1.5)\n",
                load->second, read->second, load->second / read->second);
  }

 private:
  std::map<std::string, double> ms_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio();
  benchmark::Shutdown();
  return 0;
}

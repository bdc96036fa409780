// Item picture requests on an atlas already loaded beside direct lookups of
// the same sprite in that atlas, in one run: a request should cost one
// repository lookup in the loaded atlas, the rest being the task and the
// identifier. Prints the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "bench/platform_bench/ratio_reporter.h"
#include "game/services/dynamic_assets/sprite_providers.h"
#include "platform/assets/addressables.h"
#include "platform/engine/frame_driver.h"

namespace {

namespace da = game::services::dynamic_assets;
using platform::assets::Addressables;
// Calls per benchmark iteration. Both loops use the same count, so their ratio compares like with
// like, and main divides by it to get the time of one call.
constexpr int kRequests = 10'000;

// A catalogue of one currency atlas in a folder of its own, loaded once.
struct LoadedAtlas {
  // Setup runs in order: the files must exist before Initialize is given the folder, and the
  // repository must be loaded before any request is timed.
  LoadedAtlas() {
    // The process id keeps runs going on at the same time out of each other's folders.
    folder = std::filesystem::temp_directory_path() / ("assets_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before the catalogue is used.
    std::ofstream(folder / "catalog.json")
        << R"({"entries": [{"address": "Sprites/Currencies", "type": "spriteatlas", "file": "currencies.json"}]})";
    std::ofstream(folder / "currencies.json")
        << R"({"sprites": {"soft": {"width": 64, "height": 64}, "hard": {"width": 64, "height": 64}, "pearl": {"width": 64, "height": 64}}})";
    Addressables::Initialize(folder);
    auto load = loader->LoadRepositoryAsync("Sprites/Currencies");
    engine.StepUntil([&] { return load.IsCompleted(); }, 1'000'000);
    // The baseline keeps its own handle on the same atlas address, so its loop holds nothing but
    // the sprite lookup.
    atlas = Addressables::LoadAssetAsync<platform::assets::SpriteAtlas>("Sprites/Currencies").WaitForCompletion();
  }
  ~LoadedAtlas() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
  platform::engine::FrameDriver engine;
  // Declared before the provider because members are initialised in order and the provider takes
  // this loader.
  std::shared_ptr<da::LowercaseSpriteAtlasRepositoryLoader> loader = std::make_shared<da::LowercaseSpriteAtlasRepositoryLoader>();
  std::shared_ptr<da::ItemSpriteProvider> provider = std::make_shared<da::ItemSpriteProvider>(loader, nullptr, nullptr, nullptr);
  std::shared_ptr<platform::assets::SpriteAtlas> atlas;
};

LoadedAtlas& Loaded() {
  // Built on the first call and shared by both benchmarks. Each calls Loaded before its timed
  // loop, so the setup is not measured.
  static LoadedAtlas loaded;
  return loaded;
}

void BM_ItemSpriteProviderRequests(benchmark::State& state) {
  auto& loaded = Loaded();
  const da::ItemTypeItemId hard(::Common::Base::Types::Enums::ItemType::Currency, 2);
  for (auto _ : state)
    for (int i = 0; i < kRequests; ++i) {
      auto request = loaded.provider->GetAssetAsync(hard);
      // Checks that the request finished within the call, since the loop steps no frames to let a
      // suspended one go on.
      if (!request.IsCompletedSuccessfully()) state.SkipWithError("a request on a loaded atlas suspended or failed");
      benchmark::DoNotOptimize(request.Result());
    }
}
BENCHMARK(BM_ItemSpriteProviderRequests);

void BM_DirectAtlasLookups(benchmark::State& state) {
  auto& loaded = Loaded();
  for (auto _ : state)
    for (int i = 0; i < kRequests; ++i) benchmark::DoNotOptimize(loaded.atlas->GetSprite("hard"));
}
BENCHMARK(BM_DirectAtlasLookups);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The names must match the functions registered with BENCHMARK, as the times are looked up by
  // them.
  const double requests = reporter.Seconds("BM_ItemSpriteProviderRequests");
  const double lookups = reporter.Seconds("BM_DirectAtlasLookups");
  // Both times must be positive, which also keeps the division valid. A time covers one iteration
  // of 10,000 calls, so 0.001 s prints as 100 ns.
  if (requests > 0 && lookups > 0)
    std::printf("item sprite request on a loaded atlas: %.1f x a direct lookup in the atlas (%.0f ns against %.0f ns)\n",
                requests / lookups, requests * 1e9 / kRequests, lookups * 1e9 / kRequests);
  return 0;
}

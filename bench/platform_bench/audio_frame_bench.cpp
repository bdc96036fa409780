// A game frame with sound and frame-rate measuring at work: two fades
// running, five looping sources and both frame-rate windows, against the
// empty frame of the same run. Allocations are counted per frame, as the
// windows and fades must not allocate once they run.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "bench/platform_bench/allocation_count.h"
#include "game/services/audio/audio_player.h"
#include "game/services/audio/audio_system.h"
#include "game/services/performance/performance_tracker.h"
#include "libs/game_utils/coroutine_manager.h"
#include "platform/engine/frame_driver.h"

#include "bench/common/counting_allocator.h"

namespace {
using bench_common::allocations;
}  // namespace

double AudioFrameAllocations = -1;

namespace {

using namespace game::services;

std::shared_ptr<audio::AudioObject> Looping(const std::string& channel, const std::string& clip) {
  auto object = std::make_shared<audio::AudioObject>(clip);
  object->AudioChannel = channel;
  object->Loop = true;
  object->_audioClips.push_back(std::make_shared<platform::engine::AudioClip>(clip, 30.0f));
  return object;
}

void BM_FrameWithFadesLoopsAndTrackers(benchmark::State& state) {
  platform::engine::FrameDriver engine;
  auto host = std::make_shared<Quellbay::Utils::CoroutineManager>();
  auto playerObject = platform::engine::GameObject::Create("AudioPlayer");
  auto player = playerObject->AddComponent<audio::AudioPlayer>();
  auto settings = std::make_shared<audio::AudioSettings>();
  settings->audioGroups = {"Music", "Sound"};
  settings->audioChannelConfigs = {{"Ambient", "Sound"}, {"Sfx", "Sound"}, {"Music", "Music"}};
  audio::AudioSystem system(player, settings);
  system.Initialise();
  for (int i = 0; i < 4; ++i) system.AddAudioObject("music" + std::to_string(i), Looping("Music", "theme" + std::to_string(i)));
  system.AddAudioObject("surf", Looping("Ambient", "surf"));
  for (int i = 0; i < 4; ++i) system.Play("music" + std::to_string(i));
  // The fade-in starts the fifth looping source.
  system.FadeIn("surf", 1e9f);
  system.FadeOut("Music", 1e9f);
  performance::FpsTracker quality(host, 1e9f);
  performance::FpsTracker continuous(host, 1e9f);
  quality.StartTracking();
  continuous.StartTracking();
  engine.Step(3);
  const size_t before = allocations.load();
  int64_t frames = 0;
  for (auto _ : state) {
    engine.Step();
    ++frames;
  }
  AudioFrameAllocations = static_cast<double>(allocations.load() - before) / static_cast<double>(frames ? frames : 1);
  state.counters["allocations_per_frame"] = AudioFrameAllocations;
}
BENCHMARK(BM_FrameWithFadesLoopsAndTrackers);

}  // namespace

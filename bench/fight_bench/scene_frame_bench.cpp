// A whole frame of the location scene while the round is in Pulling, against
// the same scene's frame in the hub. The real client runs in this process
// against a local server of its own, as `make run --fast` does: boot, start-up
// to Play, the location scene, and rounds played by the headless player
// (radar, cast, bite, the fight by the reel button's caption). Only the
// frame's own work is timed, never the player's reading and pressing, which
// happen after each frame:
// - hub frame: the round machine waiting in the hub, the start button shown
//   and not pressed (rod, hook and line updating, no fight);
// - Pulling frame: the frames that start in Pulling (the fight's composite,
//   the fish's wander, hook, rod moving with the line, the interface, ripple,
//   reel sounds, hints), whatever the fight's phase; the frames of the rounds
//   between fights run untimed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

#include "apps/client/game_launch.h"
#include "apps/client/headless_player.h"
#include "apps/client/log_level.h"
#include "apps/client/round_watch.h"
#include "apps/client/server_address.h"
#include "apps/client/startup_watch.h"
#include "bench/fight_bench/scene_frame.h"
#include "game/fishing/hud/fishing_game_interface_controller.h"
#include "game/networking/log_client.h"
#include "game/startup/boot.h"
#include "game/startup/cancellation_service.h"
#include "game/startup/project_template.h"
#include "game/state_machine/fishing_game_state_machine.h"
#include "libs/foundation/custom_random.h"
#include "libs/foundation/runtime_helpers.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/game_utils/di_container_extensions.h"
#include "libs/protocol_client/networking_config.h"
#include "libs/storage/binary_storage_persistence.h"
#include "platform/engine/application.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/frame_driver.h"
#include "platform/engine/log_console.h"
#include "platform/storage/json_file_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/ui/widgets.h"
#include "tools/local_server/launcher/local_server_launcher.h"

namespace {

namespace fs = std::filesystem;
namespace sm = game::state_machine;
using States = sm::FishingGameStates;
using Clock = std::chrono::steady_clock;
template <class T>
using Provider = Quellbay::Utils::ICrossSceneProvider<T>;

// The player's lines go nowhere: the benchmark's report is the output.
class NullBuffer final : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// A frame-by-frame run of the real game, as the client's own loop runs it
// under --fast, with the frame and the player's turn apart.
class GameSession {
 public:
  GameSession() : folder_(MakeFolder()), out_(&null_) {
    Quellbay::Utils::DetachedObjects::Reload();
    platform::engine::Application::SetVersion(CLIENT_VERSION);
    Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
    const client::LogChoice logs = client::ChooseLogLevel("Error");
    game::networking::LogClient::Level = logs.Game;
    platform::engine::EngineLog::InstallSink(std::make_shared<client::FilteredLogSink>(logs.Console));
    platform::engine::ApplicationPaths::SetResourcesPath(ORV_CLIENT_RESOURCES);
    auto networking = client::LoadConfigurations();
    platform::engine::ApplicationPaths::SetPersistentDataPath(folder_);
    platform::storage::PreferencesHolder::Install(std::make_shared<platform::storage::JsonFilePreferences>(folder_));
    Orvendal::RuntimeHelpers::SetPlatform(Orvendal::RuntimePlatform::EngineOther);
    platform::engine::Random::InitState(7);
    Orvendal::Common::CustomRandom::Reseed(7);

    LocalServer::LaunchOptions launch;
    launch.Program = ORV_LOCAL_SERVER;
    launch.Arguments = {"--data-dir", (folder_ / "local-server").string(), "--resources", ORV_CLIENT_RESOURCES, "--seed", "7"};
    server_ = LocalServer::LocalServerProcess::Launch(launch);
    ::setenv(Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable, server_->AppKey().c_str(), 1);
    const auto address = client::ServerAddress::Parse(server_->Url());
    if (!address) Fail("the local server's address does not parse: " + server_->Url());
    client::AimAt(*address, *networking);

    platform::engine::EngineSettings::targetFrameRate = 60;
    client::PlayerLimits limits;
    // The benchmark decides how long the run lasts.
    limits.TimeoutSeconds = 1e9;
    limits.Rounds = 1 << 30;
    player_.emplace(out_, false, limits, Now());
    startup_.emplace(*player_, [this] { return Now(); }, [this]() -> std::optional<std::string> {
      if (boot_ && boot_->FailureLine()) return boot_->FailureLine();
      return game::startup::ProjectContainerFailure();
    });
    rounds_.emplace(*player_, [this] { return Now(); });
    boot_ = client::BootGame();
  }

  ~GameSession() {
    game::startup::CancellationService::CancelAtQuit();
    startup_->Leave();
    Frame();
    if (auto* project = platform::engine::ProjectContextComponent::Instance())
      platform::engine::Object::Destroy(&project->gameObject());
    Frame();
    rounds_.reset();
    startup_.reset();
    player_.reset();
    server_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // One frame of the game alone; its wall time in seconds.
  double Frame() {
    const auto start = Clock::now();
    driver_.RunFrame(platform::engine::kDefaultFrameDelta, Now());
    return std::chrono::duration<double>(Clock::now() - start).count();
  }
  // The player's turn after a frame: what it reads and presses.
  void Play() {
    startup_->Update();
    rounds_->Update();
    if (player_->Exit()) Fail("the player stopped the run (exit " + std::to_string(player_->Exit()->Code) + ")");
  }

  // The round machine's state, none before the location scene has one.
  std::optional<States> State() const {
    const auto project = game::startup::BuiltProjectContainer();
    if (!project) return std::nullopt;
    const auto machine = project->Resolve<Provider<sm::FishingGameStateMachine>>()->Instance();
    if (!machine) return std::nullopt;
    return machine->State();
  }
  // The hub with its start button usable: what the player would press next.
  bool InHub() const {
    if (State() != States::ReadyToFishing) return false;
    const auto hub = game::startup::BuiltProjectContainer()
                         ->Resolve<Provider<game::fishing::FishingGameInterfaceController>>()
                         ->Instance();
    return hub && hub->_startFishingButton->IsInteractable();
  }

  // Plays on, frame by frame, until `reached`; a run that never gets there
  // in ten minutes of wall time is a broken game, not a slow one. The check
  // comes between a frame and the player's turn: the player presses the hub's
  // start in the very turn after the frame that made it usable, so the hub is
  // seen only there. Whether any frame had to run.
  template <class Reached>
  bool PlayUntil(Reached reached) {
    const auto limit = Clock::now() + std::chrono::minutes(10);
    bool ran = false;
    while (!reached()) {
      if (Clock::now() > limit) Fail("the game did not reach the measured state in ten minutes");
      Frame();
      ran = true;
      if (reached()) break;
      Play();
    }
    return ran;
  }

 private:
  static fs::path MakeFolder() {
    std::string name = (fs::temp_directory_path() / "fight_bench_scene_XXXXXX").string();
    if (!::mkdtemp(name.data())) Fail("no temporary data folder");
    return name;
  }
  [[noreturn]] static void Fail(const std::string& why) {
    std::fprintf(stderr, "fight_bench: %s\n", why.c_str());
    std::abort();
  }
  double Now() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

  const Clock::time_point start_ = Clock::now();
  const fs::path folder_;
  NullBuffer null_;
  std::ostream out_;
  platform::engine::RealTimeDriver driver_{platform::engine::FramePacing::BackToBack};
  std::unique_ptr<LocalServer::LocalServerProcess> server_;
  std::optional<client::HeadlessPlayer> player_;
  std::optional<client::StartupWatch> startup_;
  std::optional<client::RoundWatch> rounds_;
  std::shared_ptr<game::startup::Boot> boot_;
};

// Started by the first scene case that runs, ended after the report.
std::unique_ptr<GameSession> session;
GameSession& Session() {
  if (!session) session = std::make_unique<GameSession>();
  return *session;
}

// The hub waits for the player: no press, so every timed frame is a hub frame.
void BM_SceneHubFrame(benchmark::State& state) {
  GameSession& game = Session();
  game.PlayUntil([&] { return game.InHub(); });
  for (auto _ : state) {
    state.SetIterationTime(game.Frame());
    if (!game.InHub()) {
      state.SkipWithError("the hub moved on without a press");
      return;
    }
  }
}

// Each timed frame starts in Pulling; the player fights between frames and
// plays the next round through when a fight ends.
void BM_ScenePullingFrame(benchmark::State& state) {
  GameSession& game = Session();
  int fights = 0;
  for (auto _ : state) {
    if (game.PlayUntil([&] { return game.State() == States::Pulling; }) || fights == 0) ++fights;
    state.SetIterationTime(game.Frame());
    game.Play();
  }
  // How many fights the timed frames came from.
  state.counters["fights"] = fights;
}

// Fixed frame counts: the Pulling frames span several fights with their
// openings, middles and ends.
BENCHMARK(BM_SceneHubFrame)->UseManualTime()->Iterations(3000);
BENCHMARK(BM_ScenePullingFrame)->UseManualTime()->Iterations(6000);

}  // namespace

void PrintSceneFrameRatio(const RatioReporter& reporter) {
  const double pulling = reporter.ManualSeconds("BM_ScenePullingFrame/iterations:6000/manual_time");
  const double hub = reporter.ManualSeconds("BM_SceneHubFrame/iterations:3000/manual_time");
  session.reset();
  if (pulling <= 0 || hub <= 0) return;
  std::printf("location scene, a whole Pulling frame: %.2f x the same scene's hub frame (aim: at most 3), %.4f%% of a "
              "16.67 ms frame (hub frame %.4f%%)\n",
              pulling / hub, pulling / (1.0 / 60) * 100, hub / (1.0 / 60) * 100);
}

#include "apps/client/client_run.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "apps/client/cards_menu_watch.h"
#include "apps/client/chest_flow_watch.h"
#include "apps/client/collections_watch.h"
#include "apps/client/shop_watch.h"
#include "apps/client/game_launch.h"
#include "apps/client/headless_player.h"
#include "apps/client/hub_flows.h"
#include "apps/client/log_level.h"
#include "apps/client/duel_watch.h"
#include "apps/client/duel_result_watch.h"
#include "apps/client/live_events_watch.h"
#include "apps/client/area_popups_watch.h"
#include "apps/client/ranking_rewards_watch.h"
#include "apps/client/rate_us_watch.h"
#include "apps/client/lure_wheel_watch.h"
#include "apps/client/round_watch.h"
#include "apps/client/server_address.h"
#include "apps/client/startup_watch.h"
#include "apps/client/tutorial_watch.h"
#include "game/features/chests/opening/chest_card_composition.h"
#include "game/fishing/states/pre_fishing_ceremonies_state_strategy.h"
#include "game/networking/log_client.h"
#include "game/startup/boot.h"
#include "game/startup/cancellation_service.h"
#include "game/startup/orvendal_protocol_api_installer.h"
#include "game/startup/project_template.h"
#include "libs/foundation/custom_random.h"
#include "libs/foundation/runtime_helpers.h"
#include "libs/game_utils/detached_objects.h"
#include "libs/protocol_client/calls_under_way.h"
#include "libs/protocol_client/networking_config.h"
#include "libs/protocol_client/operation_timings.h"
#include "libs/storage/binary_storage_persistence.h"
#include "platform/async/outside_work.h"
#include "platform/assets/addressables.h"
#include "platform/engine/application.h"
#include "platform/engine/application_quit.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/container_contexts.h"
#include "platform/engine/engine_random.h"
#include "platform/engine/engine_settings.h"
#include "platform/engine/log_console.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/json_file_preferences.h"
#include "platform/storage/preferences_holder.h"
#include "platform/system/device_clock.h"
#include "platform/system/exceptions.h"
#include "platform/ui/widgets.h"
#include "tools/local_server/launcher/local_server_launcher.h"

namespace client {

namespace {

namespace fs = std::filesystem;

// The embedded server's folder inside the client's data folder.
constexpr std::string_view kServerFolderName = "local-server";
// How long a finished run waits, in wall seconds, for its calls under way.
constexpr double kLandingSeconds = 3;

using Orvendal::Protocol::Http::Client::CustomNetwork::CallsUnderWay;

// Boots the game, plays the start-up to Play and then the rounds asked for,
// printing what a player would see; the exit code of the run. The time
// limits are on the wall clock, whatever the frames.
int Play(const ClientOptions& options, ClientFrames& frames, const ClientOutput& output) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto now = [start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  platform::engine::EngineSettings::targetFrameRate = 60;
  platform::engine::FrameLoop& loop = frames.Loop();
  PlayerLimits limits;
  limits.TimeoutSeconds = options.timeout;
  limits.Rounds = options.rounds;
  HeadlessPlayer player(output.out, output.terminal, limits, now());
  std::shared_ptr<game::startup::Boot> boot;
  StartupWatch watch(player, now, [&boot]() -> std::optional<std::string> {
    if (boot && boot->FailureLine()) return boot->FailureLine();
    if (auto failure = game::startup::ProjectContainerFailure()) return "The project container could not be built: " + *failure;
    return std::nullopt;
  });
  RoundWatch rounds(player, now);
  TutorialWatch tutorial(player);
  HubFlowCounts hubCounts;
  ChestFlowWatch chests(player, hubCounts);
  CollectionsWatch collections(player, hubCounts);
  CardsMenuWatch menu(player, hubCounts);
  ShopWatch shop(player, options.visitShop);
  LureWheelWatch wheel(player);
  using DuelType = ::Common::Base::Types::Enums::DuelType;
  DuelWatch duel(player, options.duel == "simple"   ? std::optional<DuelType>(DuelType::Simple)
                         : options.duel == "master" ? std::optional<DuelType>(DuelType::Master)
                                                    : std::nullopt);
  DuelResultWatch results(player);
  RankingRewardsWatch rankings(player);
  AreaPopupsWatch areas(player);
  RateUsWatch rateUs(player);
  LiveEventsWatch events(player, options.events, options.timeout);
  if (options.events) {
    player.AfterLastRound([&events](double nowSeconds) { return events.AfterLastRound(nowSeconds); });
    player.BeforeLastLine([&events, &player] { player.Line(events.Summary()); });
  }
  player.SummaryAddition([&hubCounts] { return HubFlowSummary(hubCounts); });
  // A press of the hub's start button is the start of a round. While the
  // last round is still open (its pull report under way, the hub already
  // back) the press waits and the lesson asks again: clicked now, the round
  // would start unwatched and never be aimed.
  tutorial.PressButton = [&rounds, &player](platform::ui::Button& button) {
    const auto hub = rounds.HubStartButton();
    if (!hub || hub.get() != &button) return false;
    if (rounds.RoundOpen() || rounds.StartRound()) return true;
    // A lesson that asks for a cast while the player waits in the hub
    // after its rounds (--events) gets one, watched like the others.
    if (player.Exit()) return false;
    player.PlayOneMore();
    return rounds.StartRound();
  };
  player.BeforeLastLine([&tutorial] { tutorial.Summary(); });
  // The player looks and acts in the input phase, as a finger's events reach
  // a frame before its updates: a press made later in the frame would see
  // the reel's late update clear its tap before the fight had read it.
  std::optional<double> exitAt;
  const auto turn = loop.OnInput.Add([&] {
    if (!player.Exit()) {
      watch.Update();
      wheel.Update();
      duel.Watch();
      results.Update();
      rankings.Update();
      areas.Update();
      rateUs.Update();
      events.Update(now());
      // The tutorial answers first; the round waits while it does.
      const TutorialGate gate = tutorial.Update();
      // Between rounds the hub's flows come first, the chests before the
      // collection rewards and those before the cards menu: the cast waits
      // for them. The collections hear their grants on every frame.
      TutorialGate hub = gate;
      if (!gate.Acting) hub.Acting = chests.Update(rounds.RoundOpen());
      const bool collecting = collections.Update(rounds.RoundOpen(), !gate.Acting && !hub.Acting && !rounds.RoundOpen());
      if (!gate.Acting) {
        hub.Acting = hub.Acting || collecting;
        if (!hub.Acting && !rounds.RoundOpen()) hub.Acting = menu.Update();
        if (!hub.Acting && !rounds.RoundOpen()) hub.Acting = shop.Update();
        if (!hub.Acting && !rounds.RoundOpen()) hub.Acting = duel.PressButton();
        if (!hub.Acting && !rounds.RoundOpen()) hub.Acting = events.Visit();
      }
      rounds.Update(hub);
    }
    if (const auto& exit = player.Exit()) {
      if (!exitAt) exitAt = now();
      // A player who is done lets the calls already sent land (the step the
      // last round recorded, say) before the game goes, for a bounded time.
      if (exit->Code != 0 || CallsUnderWay::Count() == 0 || now() - *exitAt > kLandingSeconds) frames.Stop();
    }
  });
  try {
    boot = BootGame();
    frames.Run();
  } catch (const std::exception& e) {
    player.Failed(std::string("the game could not start: ") + e.what());
  }
  // The application quits first: from now on no request leaves, not even
  // the resend that closing a popup still on screen asks for. Waits bound to
  // the application's lifetime end through their cancellation paths while
  // the loop still runs; then the container goes.
  loop.Quit();
  game::startup::CancellationService::CancelAtQuit();
  watch.Leave();
  frames.Frame();
  if (auto* project = platform::engine::ProjectContextComponent::Instance())
    platform::engine::Object::Destroy(&project->gameObject());
  // Destruction happens at the end of a frame.
  frames.Frame();
  turn->Dispose();
  return player.Exit() ? player.Exit()->Code : 1;
}

// The device clock of one run, the system's again after it.
class RunClock {
 public:
  explicit RunClock(std::shared_ptr<platform::IDeviceClock> clock) { platform::DeviceClock::Install(std::move(clock)); }
  ~RunClock() { platform::DeviceClock::Install(nullptr); }
  RunClock(const RunClock&) = delete;
  RunClock& operator=(const RunClock&) = delete;
};

// With --timings: the attempt timings every project container of the run
// binds, written when the run ends, on every way out of it. A file that
// cannot be written is one error line; the run's exit code stands.
class RunTimings {
 public:
  RunTimings(std::string path, std::ostream& err) : path_(std::move(path)), err_(err) {
    if (path_.empty()) return;
    timings_ = std::make_shared<game::startup::OperationTimingsSlot::Timings>();
    game::startup::OperationTimingsSlot::Set(timings_);
  }
  ~RunTimings() {
    if (!timings_) return;
    game::startup::OperationTimingsSlot::Reset();
    try {
      timings_->WriteFile(path_);
    } catch (const std::exception& e) {
      err_ << "Could not write the timings file '" << path_ << "': " << e.what() << "\n";
    }
  }
  RunTimings(const RunTimings&) = delete;
  RunTimings& operator=(const RunTimings&) = delete;

 private:
  const std::string path_;
  std::ostream& err_;
  std::shared_ptr<game::startup::OperationTimingsSlot::Timings> timings_;
};

}  // namespace

platform::engine::RealTimeDriver& RealTimeFrames::Driver() {
  if (!driver_) {
    driver_.emplace(pacing_);
    start_ = std::chrono::steady_clock::now();
  }
  return *driver_;
}

platform::engine::FrameLoop& RealTimeFrames::Loop() { return Driver(); }

void RealTimeFrames::Frame() {
  Driver().RunFrame(platform::engine::kDefaultFrameDelta,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
}

LockstepFrames::LockstepFrames(std::shared_ptr<platform::FakeDeviceClock> clock) : clock_(std::move(clock)) {
  driver_.emplace();
  platform::async::OutsideWork::SetLockstep(true);
}

LockstepFrames::~LockstepFrames() { platform::async::OutsideWork::SetLockstep(false); }

void LockstepFrames::Run() {
  while (!stop_ && !driver_->HasQuit()) Frame();
}

void LockstepFrames::Frame() {
  platform::async::OutsideWork::Settle();
  // Whole ticks, with no drift from rounding a frame's share.
  constexpr int64_t kFramesPerSecond = 60;
  const int64_t before = frames_ * platform::TimeSpan::TicksPerSecond / kFramesPerSecond;
  ++frames_;
  clock_->Advance(platform::TimeSpan{frames_ * platform::TimeSpan::TicksPerSecond / kFramesPerSecond - before});
  if (server_ && frames_ % kFramesPerSecond == 0 && ServerClock("clock advance 1") != "ok")
    throw std::runtime_error("the local server's clock did not move on");
  driver_->Step(1, platform::engine::kDefaultFrameDelta);
}

void LockstepFrames::ServerStarted(LocalServer::LocalServerProcess& server) {
  server_ = &server;
  // Stood at the second it shows, which is never before its current one.
  const std::string now = ServerClock("clock");
  if (ServerClock("clock set " + now) != "ok") throw std::runtime_error("the local server's clock could not be stood at " + now);
}

std::string LockstepFrames::ServerClock(const std::string& command) {
  auto& process = server_->Process();
  std::optional<std::string> answer;
  if (process.WriteLine(command)) answer = process.ReadLine(std::chrono::seconds(20));
  if (!answer) throw std::runtime_error("the local server gave no answer to '" + command + "': lockstep frames need its test build");
  return *answer;
}

void PrepareClientProcess(const char* version) {
  // The engine's earliest initialisation stage, before anything boots.
  Quellbay::Utils::DetachedObjects::Reload();
  // A run before in this process quit the application at its end.
  platform::engine::ApplicationQuit::Reset();
  // Nothing of a run before is kept: no asset catalogue or loaded asset (a
  // cached asset loads frames sooner), and what the game offers once per
  // application run is offered again.
  platform::assets::Addressables::Forget();
  game::fishing::PreFishingCeremoniesStateStrategy::ResetForNewRun();
  // The server URL of the networking configuration carries the version.
  platform::engine::Application::SetVersion(version);
  // The balance store trusts and records its digest only on this thread.
  Orvendal::BalanceStorage::BinaryStoragePersistence::InitializeMainThreadId();
}

int RunClient(ClientOptions options, ClientFrames& frames, std::shared_ptr<platform::IDeviceClock> clock,
              const ClientOutput& output) {
  std::ostream& out = output.out;
  const RunTimings timings(options.timings, output.err);
  const RunClock runClock(std::move(clock));
  const LogChoice logChoice = ChooseLogLevel(options.logLevel);
  game::networking::LogClient::Level = logChoice.Game;
  platform::engine::EngineLog::InstallSink(std::make_shared<FilteredLogSink>(logChoice.Console));

  // The read-only resources sit beside the programs, as the server's do.
  fs::path resources;
  std::shared_ptr<Orvendal::Protocol::Http::Client::RequestRunner::Config::NetworkingConfig> networking;
  try {
    resources = options.resourcesDir.empty() ? LocalServer::DefaultServerProgram().parent_path().parent_path() / "resources"
                                             : fs::path(options.resourcesDir);
    platform::engine::ApplicationPaths::SetResourcesPath(resources);
    networking = LoadConfigurations();
  } catch (const std::exception& e) {
    out << e.what() << "\n";
    return 1;
  }

  // One client per data folder, for the whole run; the folder is made on first use.
  std::optional<platform::storage::DataFolderLock> dataFolder;
  try {
    dataFolder.emplace(options.dataDir.empty() ? platform::storage::UserDataFolder(kDataFolderName)
                                               : fs::path(options.dataDir));
  } catch (const platform::IOException& e) {
    output.err << e.Message() << "\n";
    return 1;
  }
  options.dataDir = dataFolder->Folder().string();
  platform::engine::ApplicationPaths::SetPersistentDataPath(dataFolder->Folder());
  platform::storage::PreferencesHolder::Install(std::make_shared<platform::storage::JsonFilePreferences>(dataFolder->Folder()));

  Orvendal::RuntimeHelpers::SetPlatform(Orvendal::RuntimePlatform::EngineOther);
  if (options.seedGiven) {
    // The engine generator takes 32 bits: fold the high half in, so seeds that
    // differ only above bit 31 still give different streams.
    const auto folded = static_cast<uint32_t>(options.seed ^ (options.seed >> 32));
    platform::engine::Random::InitState(static_cast<int32_t>(folded));
    Orvendal::Common::CustomRandom::Reseed(options.seed);
    // The chest reveal draws from a stream of its own, so a seeded run deals
    // the same cards in the same order however long its fights took.
    game::features::chests::ChestRevealRandom::SetRunSeed(folded);
  }

  std::unique_ptr<LocalServer::LocalServerProcess> localServer;
  std::optional<ServerAddress> server;
  try {
    if (options.server.empty()) {
      LocalServer::LaunchOptions launch;
      launch.Program = options.serverBinary;
      launch.Arguments = {"--data-dir", (dataFolder->Folder() / kServerFolderName).string(), "--resources", resources.string()};
      if (options.seedGiven) launch.Arguments.insert(launch.Arguments.end(), {"--seed", std::to_string(options.seed)});
      // With --events, live events that start with the run and end within
      // its first minute; otherwise the tables' lengths, which no run outlasts.
      if (options.events)
        launch.Arguments.insert(launch.Arguments.end(),
                                {"--event-schedule", (resources / "LocalServer" / "short_events.json").string()});
      localServer = LocalServer::LocalServerProcess::Launch(launch);
      frames.ServerStarted(*localServer);
      // The pair's fresh key: the client signs with what the server checks.
      ::setenv(Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable, localServer->AppKey().c_str(), 1);
      options.server = localServer->Url();
    }
    server = ServerAddress::Parse(options.server);
    if (!server) {
      out << "The server address '" << options.server << "' is not an http or https URL with a host\n";
      return 1;
    }
    AimAt(*server, *networking);
  } catch (const std::exception& e) {
    out << e.what() << "\n";
    return 1;
  }

  out << "server: " << options.server << (localServer ? " (local server, started by the client)" : "") << "\n"
      << "data dir: " << options.dataDir << "\n";
  const int code = Play(options, frames, output);
  frames.End();
  // As the engine does on quit: what the game wrote and never saved itself
  // (the onboarding steps already sent among it) outlives the run.
  platform::storage::PreferencesHolder::Current().Save();
  localServer.reset();
  return code;
}

}  // namespace client

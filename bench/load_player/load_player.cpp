// Whole headless clients against one local server: first one client plays
// its rounds alone (the baseline), then N clients start together (the load).
// Each client is the client program as a player starts it, on a fresh data
// folder of its own (its own guest), writing each request attempt's time to
// a file at exit. Per phase it prints the rounds played, the rates and each
// operation's spread of attempt times, then the load's p95 and per-client
// rate against the baseline's. After each phase the server's test API counts
// the requests it received; fewer than the clients completed is a failure.
//
// Exit 1 when a client exits non-zero, the time bound stops the run, or the
// server saw fewer requests than completed; 0 otherwise. Every child is
// stopped and reaped and the run folder removed on every way out, SIGINT and
// SIGTERM included; the last line says so.
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/load_player/load_report.h"
#include "libs/protocol_client/networking_config.h"
#include "platform/storage/atomic_file.h"
#include "platform/system/child_process.h"
#include "tools/local_server/launcher/local_server_launcher.h"
#include "tools/local_server/testing/server_test_api.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t stopSignal = 0;
extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

void InstallStopHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a wait in progress returns, and the loops look at the flag.
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::sigaction(signal, &action, nullptr);
}

void Line(const std::string& text) { std::fputs((text + "\n").c_str(), stdout); }

// While it lives, this process's standard error is the file, so a child
// started meanwhile writes its errors there: the clients' log lines stay out
// of the report, and a failing client's last ones can be shown.
class StandardErrorTo {
 public:
  explicit StandardErrorTo(const fs::path& file)
      : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)),
        file_(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600)) {
    if (saved_ >= 0 && file_ >= 0) ::dup2(file_, STDERR_FILENO);
  }
  ~StandardErrorTo() {
    if (saved_ >= 0 && file_ >= 0) ::dup2(saved_, STDERR_FILENO);
    if (file_ >= 0) ::close(file_);
    if (saved_ >= 0) ::close(saved_);
  }
  StandardErrorTo(const StandardErrorTo&) = delete;
  StandardErrorTo& operator=(const StandardErrorTo&) = delete;

 private:
  const int saved_;
  const int file_;
};

// The last line of a file that is not blank; empty when there is none.
std::string LastLineOf(const fs::path& file) {
  std::string last;
  try {
    std::istringstream text(platform::storage::ReadFileIfExists(file, size_t{64} << 20).value_or(""));
    for (std::string line; std::getline(text, line);)
      if (line.find_first_not_of(" \t\r") != std::string::npos) last = line;
  } catch (const std::exception&) {
  }
  return last;
}

struct Settings {
  int Clients = 4;
  int Rounds = 3;
  int Seconds = 120;
  uint64_t Seed = 1;
};

struct Client {
  int Index = 0;
  fs::path Timings;
  fs::path Errors;
  std::unique_ptr<platform::ChildProcess> Process;
  std::optional<platform::ProcessStatus> Status;
  std::optional<int> Rounds;
  Clock::time_point Ended;
  std::deque<std::string> LastLines;
};

// The run's children and folder; whatever way the run ends, CleanUp stops
// and reaps every child and removes the folder.
class LoadRun {
 public:
  explicit LoadRun(fs::path folder) : folder_(std::move(folder)) {}
  ~LoadRun() { CleanUp(); }
  LoadRun(const LoadRun&) = delete;
  LoadRun& operator=(const LoadRun&) = delete;

  const fs::path& Folder() const { return folder_; }
  std::unique_ptr<LocalServer::LocalServerProcess>& Server() { return server_; }
  std::vector<Client>& Clients() { return clients_; }

  // Whether the folder went, and the line that ends the output; a second
  // call gives the first one's.
  std::pair<bool, std::string> CleanUp() {
    if (cleaned_) return *cleaned_;
    int stopped = 0;
    // Every client is told first, so they end side by side, not one grace after another.
    for (Client& client : clients_)
      if (client.Process && !client.Process->TryWait()) ::kill(client.Process->Pid(), SIGTERM);
    for (Client& client : clients_)
      if (client.Process) {
        client.Process->Stop(std::chrono::seconds(5));
        client.Process.reset();
        ++stopped;
      }
    bool server = false;
    if (server_) {
      // Its input's end is its way out; the handle forces it after a grace.
      server_->Process().CloseInput();
      if (!server_->Process().WaitFor(std::chrono::seconds(5))) server_->Process().Stop();
      server_.reset();
      server = true;
    }
    std::error_code error;
    fs::remove_all(folder_, error);
    const bool removed = !error && !fs::exists(folder_, error);
    std::string line = fmt::format("clean-up: every child stopped and reaped ({} client{}{}); ", stopped, stopped == 1 ? "" : "s",
                                   server ? " and the server" : ", no server");
    line += removed ? fmt::format("run folder {} removed", folder_.string())
                    : fmt::format("the run folder {} could not be removed: {}", folder_.string(), error.message());
    cleaned_.emplace(removed, std::move(line));
    return *cleaned_;
  }

 private:
  const fs::path folder_;
  std::unique_ptr<LocalServer::LocalServerProcess> server_;
  std::vector<Client> clients_;
  std::optional<std::pair<bool, std::string>> cleaned_;
};

struct PhaseOutcome {
  load_player::Phase Phase;
  std::vector<std::string> Failures;
  // Why the run stops here: the bound or a signal; empty when it finished.
  std::string Stopped;
};

std::string SignalName(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case SIGPIPE: return "SIGPIPE";
    default: return "signal " + std::to_string(signal);
  }
}

class LoadPlayer {
 public:
  LoadPlayer(const Settings& settings, LoadRun& run, Clock::time_point deadline)
      : settings_(settings), run_(run), deadline_(deadline) {}

  // Starts the clients numbered [first, first + count) together and reads
  // them line by line until each has ended, the bound passes or a signal comes.
  PhaseOutcome RunPhase(const std::string& name, int first, int count) {
    PhaseOutcome outcome;
    outcome.Phase.Name = name;
    outcome.Phase.Clients = count;
    std::vector<Client>& clients = run_.Clients();
    const size_t begin = clients.size();
    const auto start = Clock::now();
    for (int i = first; i < first + count; ++i) {
      Client client;
      client.Index = i;
      const fs::path data = run_.Folder() / fmt::format("client-{}", i);
      client.Timings = run_.Folder() / fmt::format("client-{}.json", i);
      client.Errors = run_.Folder() / fmt::format("client-{}.err", i);
      const StandardErrorTo errors(client.Errors);
      client.Process = std::make_unique<platform::ChildProcess>(platform::ChildProcess::Options{
          CLIENT_PATH,
          {"--server", run_.Server()->Url(), "--seed", std::to_string(settings_.Seed + static_cast<uint64_t>(i)), "--data-dir",
           data.string(), "--rounds", std::to_string(settings_.Rounds), "--fast", "--timings", client.Timings.string()},
          {{Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable, run_.Server()->AppKey()}}});
      clients.push_back(std::move(client));
    }
    size_t running = static_cast<size_t>(count);
    while (running > 0) {
      if (stopSignal) {
        outcome.Stopped = "interrupted by " + SignalName(stopSignal);
        break;
      }
      if (Clock::now() >= deadline_) {
        outcome.Stopped = fmt::format("the bound of {} s stopped the run in the {} phase ({} of {} clients still running)",
                                      settings_.Seconds, name, running, count);
        break;
      }
      bool progressed = false;
      for (size_t c = begin; c < clients.size(); ++c) {
        Client& client = clients[c];
        if (client.Status) continue;
        while (auto line = client.Process->ReadLine(std::chrono::milliseconds(0))) {
          progressed = true;
          Note(client, *line);
        }
        if (!client.Process->AtEnd()) continue;
        if (auto status = client.Process->TryWait()) {
          client.Status = status;
          client.Ended = Clock::now();
          --running;
          progressed = true;
        }
      }
      if (!progressed) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Clock::time_point last = start;
    for (size_t c = begin; c < clients.size(); ++c) {
      Client& client = clients[c];
      if (!client.Status) continue;
      last = std::max(last, client.Ended);
      outcome.Phase.RoundsPlayed += client.Rounds.value_or(0);
      if (!client.Status->Exited || client.Status->Code != 0) {
        std::string failure = fmt::format("client {} ({} phase): {}", client.Index, name, client.Status->ToString());
        if (!client.LastLines.empty()) failure += "; its last line: " + client.LastLines.back();
        if (const std::string error = LastLineOf(client.Errors); !error.empty()) failure += "; its last error line: " + error;
        outcome.Failures.push_back(std::move(failure));
      }
      std::string error;
      std::optional<load_player::Timings> timings;
      try {
        if (const auto text = platform::storage::ReadFileIfExists(client.Timings, size_t{64} << 20))
          timings = load_player::ParseTimings(*text, &error);
        else error = "no file";
      } catch (const std::exception& e) {
        error = e.what();
      }
      if (timings) load_player::Merge(outcome.Phase.Operations, *timings);
      else outcome.Failures.push_back(fmt::format("client {} ({} phase): timings file {}: {}", client.Index, name, client.Timings.string(), error));
    }
    outcome.Phase.WallSeconds = std::chrono::duration<double>((outcome.Stopped.empty() ? last : Clock::now()) - start).count();
    if (outcome.Stopped.empty()) CheckServerCounts(outcome);
    return outcome;
  }

 private:
  static void Note(Client& client, const std::string& line) {
    if (const auto rounds = load_player::RoundsPlayed(line)) client.Rounds = rounds;
    client.LastLines.push_back(line);
    if (client.LastLines.size() > 3) client.LastLines.pop_front();
  }

  // The server's count of each operation since the phase before, against
  // the attempts the clients completed in this one.
  void CheckServerCounts(PhaseOutcome& outcome) {
    LocalServerTesting::ServerTestApi api(*run_.Server());
    std::map<std::string, int64_t> received;
    for (const auto& [name, samples] : outcome.Phase.Operations) {
      const auto code = load_player::OperationCode(name);
      if (!code) {
        outcome.Failures.push_back(fmt::format("operation {} ({} phase): no operation code of that name", name, outcome.Phase.Name));
        continue;
      }
      const int total = api.ReceivedCount(static_cast<LocalServerTesting::ServerTestApi::Code>(*code));
      if (total < 0) {
        outcome.Failures.push_back(fmt::format("operation {} ({} phase): the server gave no count", name, outcome.Phase.Name));
        continue;
      }
      received[name] = total - counted_[name];
      counted_[name] = total;
    }
    for (const auto& shortfall : load_player::Shortfalls(outcome.Phase.Operations, received))
      if (received.contains(shortfall.Operation))
        outcome.Failures.push_back(fmt::format("operation {} ({} phase): the server received {} requests, the clients completed {}",
                                               shortfall.Operation, outcome.Phase.Name, shortfall.Received, shortfall.Completed));
  }

  const Settings settings_;
  LoadRun& run_;
  const Clock::time_point deadline_;
  // Each operation's server count at the end of the phase before.
  std::map<std::string, int64_t> counted_;
};

int Play(const Settings& settings, LoadRun& run, Clock::time_point deadline) {
  const fs::path programs = fs::path(CLIENT_PATH).parent_path();
  // The server reads its store from a copy of its own, beside its data.
  fs::copy(programs.parent_path() / "resources", run.Folder() / "resources", fs::copy_options::recursive);
  LocalServer::LaunchOptions launch;
  launch.Program = LOCAL_SERVER_TEST_PATH;
  const int threads = 2 * settings.Clients + 4;
  launch.Arguments = {"--data-dir",  (run.Folder() / "server").string(), "--resources", (run.Folder() / "resources").string(),
                      "--threads", std::to_string(threads)};
  run.Server() = LocalServer::LocalServerProcess::Launch(launch);
  Line(fmt::format("server: {} (local_server_test, {} worker threads)", run.Server()->Url(), threads));

  LoadPlayer player(settings, run, deadline);
  std::vector<std::string> failures;
  std::optional<load_player::Phase> baseline;
  for (const auto& [name, first, count] : {std::tuple{"baseline", 0, 1}, std::tuple{"load", 1, settings.Clients}}) {
    if (stopSignal) {
      failures.push_back("interrupted by " + SignalName(stopSignal));
      break;
    }
    Line(fmt::format("{}: starting {} client{}", name, count, count == 1 ? "" : "s"));
    PhaseOutcome outcome = player.RunPhase(name, first, count);
    for (const std::string& line : load_player::PhaseLines(outcome.Phase)) Line(line);
    failures.insert(failures.end(), outcome.Failures.begin(), outcome.Failures.end());
    if (!outcome.Stopped.empty()) failures.push_back(outcome.Stopped);
    // A failed baseline leaves nothing to compare the load with.
    if (!outcome.Stopped.empty() || !outcome.Failures.empty()) break;
    if (!baseline) {
      baseline = std::move(outcome.Phase);
      continue;
    }
    for (const std::string& line : load_player::RatioLines(load_player::Compare(*baseline, outcome.Phase), settings.Clients)) Line(line);
  }
  for (const std::string& failure : failures) Line("FAILED: " + failure);
  return failures.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  CLI::App app{"Whole headless clients against one local server: a baseline client alone, then N clients together."};
  Settings settings;
  app.add_option("--clients", settings.Clients, "Clients that play together in the load phase (1 to 64, default 4)")->check(CLI::Range(1, 64));
  app.add_option("--rounds", settings.Rounds, "Rounds each client plays (1 to 50, default 3)")->check(CLI::Range(1, 50));
  app.add_option("--seconds", settings.Seconds, "Wall-time bound of the whole run (10 to 600, default 120)")->check(CLI::Range(10, 600));
  app.add_option("--seed", settings.Seed, "Seed of client 0; client i plays seed + i (default 1)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 1;
  }
  InstallStopHandlers();
  const auto deadline = Clock::now() + std::chrono::seconds(settings.Seconds);

  std::error_code error;
  const fs::path folder = fs::temp_directory_path(error) / fmt::format("load_player_{}", ::getpid());
  // Made exclusively: a folder of that name left by an earlier run is not taken over.
  if (error || ::mkdir(folder.c_str(), 0700) != 0) {
    Line(fmt::format("could not make the run folder {}: {}", folder.string(), error ? error.message() : std::strerror(errno)));
    Line("clean-up: nothing was started");
    return 1;
  }
  Line(fmt::format("load_player: {} clients, {} rounds each, seed {}, bound {} s; run folder {}", settings.Clients, settings.Rounds,
                   settings.Seed, settings.Seconds, folder.string()));
  int code = 1;
  LoadRun run(folder);
  try {
    code = Play(settings, run, deadline);
  } catch (const std::exception& e) {
    Line(std::string("FAILED: ") + e.what());
    code = 1;
  }
  const auto [removed, line] = run.CleanUp();
  Line(line);
  return removed ? code : 1;
}

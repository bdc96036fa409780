// The client's start-up to Play against the local server, started once:
// ten runs on a fresh data folder each and one on a warm one, the client's
// own program as a player starts it, with --fast (frames back to back) and
// paced at 60 frames per second, alternating. Each step's share is the time
// between the lines that mark it. Beside it, in the same run, the unavoidable
// work: reading and hashing the shipped store, and a sign-in and a start-up
// sent as raw HTTP requests. Prints the ratios and the resident memory at Play.
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "libs/protocol_client/networking_config.h"
#include "libs/storage/binary_storage_persistence.h"
#include "platform/system/child_process.h"
#include "platform/testing/temp_folder.h"
#include "shared_model/byte_parser/custom_library.h"
#include "tools/local_server/launcher/local_server_launcher.h"
#include "tools/local_server/testing/raw_guest.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 10;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Kilobytes of resident memory of a process.
double ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6));
  return 0;
}

struct ClientRun {
  bool Played = false;
  double ToPlayMs = 0;
  double ResidentMbAtPlay = 0;
  // Each phase in order of its end: the container built ("client" line), then each step.
  std::vector<std::pair<std::string, double>> Phases;
};

ClientRun RunClient(const std::string& url, const std::string& key, const fs::path& data, bool fast) {
  ClientRun run;
  std::vector<std::string> arguments = {"--server", url, "--data-dir", data.string(), "--rounds", "0", "--timeout", "60"};
  if (fast) arguments.push_back("--fast");
  const auto start = Clock::now();
  platform::ChildProcess client({CLIENT_PATH, arguments,
                                 {{Orvendal::Protocol::Http::Client::RequestRunner::Config::kAppKeyVariable, key}}});
  auto last = start;
  while (auto line = client.ReadLine(std::chrono::seconds(90))) {
    const auto now = Clock::now();
    std::string phase;
    if (line->starts_with("client ")) phase = "boot and container build";
    else if (line->starts_with("step ")) phase = line->substr(5, line->find(':') - 5);
    else if (*line == "Play") phase = "Play enabled";
    if (phase.empty()) continue;
    run.Phases.emplace_back(phase, Ms(now - last));
    last = now;
    if (*line == "Play") {
      run.Played = true;
      run.ToPlayMs = Ms(now - start);
      run.ResidentMbAtPlay = ResidentKb(client.Pid()) / 1024;
    }
  }
  client.WaitFor(std::chrono::seconds(30));
  return run;
}

// The store read and its digest, as the client checks a downloaded store.
double ReadAndHash(const fs::path& store) {
  const auto start = Clock::now();
  std::ifstream in(store, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string digest = Orvendal::BalanceStorage::BinaryStoragePersistence::Md5Sum(bytes);
  const double ms = Ms(Clock::now() - start);
  if (digest.size() != 32) std::printf("unexpected digest\n");
  return ms;
}

// A new guest's sign-in and start-up as two raw requests; false when either fails.
bool RawExchanges(LocalServerTesting::RawGuestClient& client, int device, int32_t storeVersion) {
  const auto reply = client.SignIn(LocalServerTesting::GuestDevice(device), std::string(CLIENT_VERSION) + ".0");
  const std::string token = reply ? reply->AccessToken.value_or("") : "";
  return !token.empty() && client.Startup(token, storeVersion) == 200;
}

struct Pace {
  const char* Name;
  bool Fast;
  std::vector<ClientRun> Fresh = {};
  ClientRun Warm = {};
  // The data folder of the run numbered `run`.
  fs::path Folder(const fs::path& root, int run) const { return root / ((Fast ? "fast" : "paced") + std::to_string(run)); }
};

// The median time to Play and each phase's share; the median resident memory at Play.
void Report(const Pace& pace, double baseline) {
  std::vector<double> toPlay, memory;
  std::map<std::string, std::vector<double>> phases;
  std::vector<std::string> order;
  for (const ClientRun& run : pace.Fresh) {
    toPlay.push_back(run.ToPlayMs);
    memory.push_back(run.ResidentMbAtPlay);
    for (const auto& [name, ms] : run.Phases) {
      if (!phases.contains(name)) order.push_back(name);
      phases[name].push_back(ms);
    }
  }
  const double total = Median(toPlay);
  std::printf("%s: start-up to Play, median of %zu fresh runs: %.1f ms (warm folder: %.1f ms)\n", pace.Name, pace.Fresh.size(),
              total, pace.Warm.ToPlayMs);
  for (const std::string& name : order) {
    const double ms = Median(phases[name]);
    std::printf("  %-36s %8.1f ms %5.1f %%\n", name.c_str(), ms, total > 0 ? 100 * ms / total : 0);
  }
  std::printf("  ratio start-up / baseline: %.1f%s\n", baseline > 0 ? total / baseline : 0,
              pace.Fast ? " (target <= 3)" : " (paced: the game's fades and pauses take their wall time)");
  std::printf("  resident memory at Play, median: %.1f MB (target <= 64)\n", Median(memory));
}

int32_t ShippedVersion(const fs::path& versionFile) {
  std::ifstream in(versionFile, std::ios::binary);
  uint8_t b[4] = {};
  in.read(reinterpret_cast<char*>(b), 4);
  return static_cast<int32_t>(b[0] | b[1] << 8 | b[2] << 16 | uint32_t{b[3]} << 24);
}

}  // namespace

int main() {
  Common::Logic::ByteParser::CustomLibrary::Init();
  const fs::path programs = fs::path(CLIENT_PATH).parent_path();
  const fs::path resources = programs.parent_path() / "resources";
  const platform::test_data::TempFolder folder("startup_bench");
  const fs::path& root = folder.Path();
  LocalServer::LaunchOptions options;
  options.Program = programs / "local_server";
  options.Arguments = {"--data-dir", (root / "server").string(), "--resources", resources.string()};
  const auto server = LocalServer::LocalServerProcess::Launch(options);
  const int32_t version = ShippedVersion(resources / "Storage" / "prod_1_version");
  LocalServerTesting::RawGuestClient http(server->Url().substr(0, server->Url().size() - 1));

  std::vector<double> baselines;
  Pace paces[] = {{"--fast", true}, {"paced", false}};
  for (int i = 0; i < kRuns; ++i) {
    const double hashing = ReadAndHash(resources / "Storage" / "prod_1");
    const auto start = Clock::now();
    if (!RawExchanges(http, i, version)) {
      std::printf("the raw sign-in and start-up failed\n");
      return 1;
    }
    baselines.push_back(hashing + Ms(Clock::now() - start));
    for (Pace& pace : paces) {
      pace.Fresh.push_back(RunClient(server->Url(), server->AppKey(), pace.Folder(root, i), pace.Fast));
      if (!pace.Fresh.back().Played) {
        std::printf("%s run %d did not reach Play\n", pace.Name, i);
        return 1;
      }
    }
  }
  for (Pace& pace : paces) pace.Warm = RunClient(server->Url(), server->AppKey(), pace.Folder(root, kRuns - 1), pace.Fast);

  const double baseline = Median(baselines);
  std::printf("baseline (read and hash the shipped store, sign-in and start-up as raw requests): %.2f ms\n", baseline);
  for (const Pace& pace : paces) Report(pace, baseline);
  return 0;
}

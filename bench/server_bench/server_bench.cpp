// The local server under 64 and then 256 concurrent clients, each signing in
// and starting up for a fixed number of rounds, beside as many empty requests
// to a bare cpp-httplib handler in the same run: requests per second, p99
// latency and the ratio of the two rates, against their aims.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "shared_model/byte_parser/custom_library.h"
#include "tools/local_server/http_front.h"
#include "tools/local_server/launcher/local_server_launcher.h"
#include "tools/local_server/testing/raw_guest.h"
#include "tools/local_server/testing/test_stores.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kClientCounts[] = {64, 256};
constexpr int kRounds = 20;
// The aims of every client count.
constexpr double kAimRatio = 0.5;
constexpr double kAimP99Ms = 20;

struct Run {
  double Seconds = 0;
  std::vector<double> Latencies;  // milliseconds
  int Failures = 0;
  double Rate() const { return Seconds > 0 ? Latencies.size() / Seconds : 0; }
  double P99() {
    if (Latencies.empty()) return 0;
    std::sort(Latencies.begin(), Latencies.end());
    return Latencies[std::min(Latencies.size() - 1, Latencies.size() * 99 / 100)];
  }
};

// By client count.
std::map<int, Run> serverRuns;
std::map<int, Run> bareRuns;

// Every client on its own thread with its own connection; `exchange` does one round.
template <class Exchange>
Run Clients(int clients, Exchange exchange) {
  std::vector<std::vector<double>> latencies(clients);
  std::vector<int> failures(clients);
  const auto start = Clock::now();
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; ++c)
    threads.emplace_back([&, c] {
      for (int round = 0; round < kRounds; ++round) failures[c] += !exchange(c, latencies[c]);
    });
  for (std::thread& thread : threads) thread.join();
  Run run;
  run.Seconds = std::chrono::duration<double>(Clock::now() - start).count();
  for (int c = 0; c < clients; ++c) {
    run.Latencies.insert(run.Latencies.end(), latencies[c].begin(), latencies[c].end());
    run.Failures += failures[c];
  }
  return run;
}

template <class Send>
bool Timed(std::vector<double>& latencies, Send send) {
  const auto start = Clock::now();
  const bool ok = send();
  latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  return ok;
}

void LocalServer(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  Run& serverRun = serverRuns[clients];
  Common::Logic::ByteParser::CustomLibrary::Init();
  LocalServerTesting::TempFolder folder("server_bench");
  LocalServerTesting::WriteStore(folder.Path() / "resources", LocalServerTesting::StoreDescription(3));
  LocalServer::LaunchOptions options;
  // Another build of the server (an earlier one, to compare in the same sitting) when named.
  const char* program = std::getenv("SERVER_BENCH_PROGRAM");
  options.Program = program && *program ? program : LOCAL_SERVER_PATH;
  options.Arguments = {"--resources", (folder.Path() / "resources").string(), "--data-dir", (folder.Path() / "data").string()};
  const auto server = LocalServer::LocalServerProcess::Launch(options);
  const std::string host = server->Url().substr(0, server->Url().size() - 1);
  std::vector<std::unique_ptr<LocalServerTesting::RawGuestClient>> connections;
  for (int c = 0; c < clients; ++c) connections.push_back(std::make_unique<LocalServerTesting::RawGuestClient>(host));

  for (auto _ : state) {
    serverRun = Clients(clients, [&](int c, std::vector<double>& latencies) {
      LocalServerTesting::RawGuestClient& client = *connections[c];
      const std::string device = LocalServerTesting::GuestDevice(c);
      std::string token;
      const bool signedIn = Timed(latencies, [&] {
        const auto reply = client.SignIn(device, "9.9.9.0");
        token = reply ? reply->AccessToken.value_or("") : "";
        return !token.empty();
      });
      if (!signedIn) return false;
      return Timed(latencies, [&] { return client.Startup(token, 3) == 200; });
    });
    if (serverRun.Failures)
      state.SkipWithError((std::to_string(serverRun.Failures) + " of " + std::to_string(clients * kRounds) + " rounds failed").c_str());
  }
  state.counters["requests"] = static_cast<double>(serverRun.Latencies.size());
  state.counters["requests/s"] = serverRun.Rate();
  state.counters["p99 ms"] = serverRun.P99();
}

void BareHttplib(benchmark::State& state) {
  const int clients = static_cast<int>(state.range(0));
  Run& bareRun = bareRuns[clients];
  httplib::Server bare;
  bare.Post(".*", [](const httplib::Request&, httplib::Response& response) { response.status = 200; });
  const int port = LocalServer::BindListening(bare, "127.0.0.1", 0);
  std::thread listener([&] { bare.listen_after_bind(); });
  while (!bare.is_running()) std::this_thread::yield();
  std::vector<std::unique_ptr<httplib::Client>> connections;
  for (int c = 0; c < clients; ++c) connections.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
  for (auto _ : state) {
    // As many requests as the server run made: two per round.
    bareRun = Clients(clients, [&](int c, std::vector<double>& latencies) {
      return Timed(latencies, [&] { return connections[c]->Post("/", "", "application/octet-stream") != nullptr; }) &&
             Timed(latencies, [&] { return connections[c]->Post("/", "", "application/octet-stream") != nullptr; });
    });
  }
  bare.stop();
  listener.join();
  if (bareRun.Failures) state.SkipWithError((std::to_string(bareRun.Failures) + " bare rounds failed").c_str());
  state.counters["requests/s"] = bareRun.Rate();
  state.counters["p99 ms"] = bareRun.P99();
}

// Each client count's bare run just before its server run, so the two meet the same machine.
BENCHMARK(BareHttplib)->Arg(64)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LocalServer)->Arg(64)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareHttplib)->Arg(256)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LocalServer)->Arg(256)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const int clients : kClientCounts) {
    if (!serverRuns.count(clients) || !bareRuns.count(clients)) continue;
    Run& server = serverRuns[clients];
    Run& bare = bareRuns[clients];
    if (server.Rate() <= 0 || bare.Rate() <= 0) continue;
    const double ratio = server.Rate() / bare.Rate();
    const double p99 = server.P99();
    const bool met = ratio >= kAimRatio && p99 <= kAimP99Ms && server.Failures == 0;
    std::printf(
        "rate ratio (local server sign-in and start-up / bare cpp-httplib, %d clients x %d rounds): %.2f (aim: at least %.1f); "
        "p99 %.2f ms (aim: at most %.0f ms) vs %.2f ms bare; %d rounds failed (aim: none): %s\n",
        clients, kRounds, ratio, kAimRatio, p99, kAimP99Ms, bare.P99(), server.Failures, met ? "met" : "NOT met");
  }
  return 0;
}
